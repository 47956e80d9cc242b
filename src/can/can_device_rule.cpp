#include "can/can_device_rule.h"

#include "can/can_rules.h"
#include "common/int_text.h"
#include "common/text.h"
#include "common/xml_access.h"

namespace zz {
namespace {

constexpr char kByteNames[kCanFrameBytes][6] = {"Byte1", "Byte2", "Byte3", "Byte4",
                                                "Byte5", "Byte6", "Byte7", "Byte8"};

// A missing attribute reads as the fallback, like any text that is not a number.
std::uint32_t low32(const char* text, std::int32_t fallback) {
    return static_cast<std::uint32_t>(toInt32(text, fallback));
}

// Attributes are read in the order the editors write them, which makes each lookup cheap.
template <class Fill> CanDeviceRule deviceRule(pugi::xml_node node, Fill fill) {
    RowAttributes row(node);
    CanDeviceRule r;
    const char* enable = row.find("Enable");
    r.taken = !enable || sameText(enable, "Y");
    if (!r.taken) return r;
    const char* cobId = row.find("COBID");
    r.cobId = cobId ? std::string_view(cobId) : std::string_view();
    r.identifier = low32(cobId, 0);
    r.extended = trimView(row.text("CAN_Type", "")) == kCanTypeExtended;
    r.dataLength = static_cast<std::uint8_t>(low32(row.find("Dim"), kCanFrameBytes));
    fill(row, r);
    for (std::size_t k = 0; k < kCanFrameBytes && k < r.dataLength; ++k)
        r.positions[k] = static_cast<std::uint16_t>(low32(row.find(kByteNames[k]), kCanUnusedPosition));
    return r;
}

} // namespace

CanDeviceRule receiveDeviceRule(pugi::xml_node row) {
    return deviceRule(row,
                      [](RowAttributes& a, CanDeviceRule& r) { r.timeout = low32(a.find("TimeOut"), 0); });
}

CanDeviceRule sendDeviceRule(pugi::xml_node row) {
    return deviceRule(row, [](RowAttributes& a, CanDeviceRule& r) {
        r.onChange = sameText(a.find("OnChange"), "Y");
        r.onCommand = sameText(a.find("OnCMD"), "Y");
        r.onTimer = sameText(a.find("OnTimer"), "Y");
        r.sendPeriod = low32(a.find("Time"), 0);
    });
}

} // namespace zz
