#pragma once
// One row of a rule file as the device takes it, which is not the editor's reading: every row of the
// file counts (not only the list), a row is taken unless its Enable attribute says otherwise, numbers
// that are not numbers take the device's fallbacks, and frame bytes beyond the data length are unused
// whatever the file holds for them. The compile lays these values into the CAN table; the data map
// shows where they put each byte.
#include "common/xml_access.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zz {

// A frame byte that goes nowhere: "None", empty, not a number, or beyond the data length.
inline constexpr std::uint16_t kCanUnusedPosition = 0xFFFF;

struct CanDeviceRule {
    bool taken = false;
    std::string_view cobId; // as typed; lives as long as the document
    std::uint32_t identifier = 0;
    bool extended = false; // 29-bit frame format
    std::uint8_t dataLength = 0;
    std::uint32_t timeout = 0;    // receive rules
    bool onChange = false;        // send rules
    bool onCommand = false;       // send rules
    bool onTimer = false;         // send rules
    std::uint32_t sendPeriod = 0; // send rules
    std::array<std::uint16_t, 8> positions{kCanUnusedPosition, kCanUnusedPosition, kCanUnusedPosition,
                                           kCanUnusedPosition, kCanUnusedPosition, kCanUnusedPosition,
                                           kCanUnusedPosition, kCanUnusedPosition};
};

// A row that is not taken is read no further. Read through the row's attributes, so that a reader that
// also wants an attribute the device does not take (the Mnemonic) reads on from where the rule ended.
CanDeviceRule receiveDeviceRule(RowAttributes& row);
CanDeviceRule sendDeviceRule(RowAttributes& row);

} // namespace zz
