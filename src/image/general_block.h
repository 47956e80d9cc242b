#pragma once
// Bank 1, the general-parameter block, and the read pass of ParGen.xml that fills it. The same pass
// yields the values of bank 2's EtherCAT header and the restore-on-timeout flag of the CAN receive
// rules. This reader has defaults of its own for missing elements, which differ from the editor's.
#include "image/bank1_layout.h"

#include <array>
#include <cstdint>
#include <pugixml.hpp>
#include <span>
#include <string_view>

namespace zz {

inline constexpr std::size_t kEepromConfigSize = 14;

struct ParGenHeaderValues {
    std::array<std::uint8_t, kEepromConfigSize> eepromConfig{};
    std::uint32_t revisionNumber = 0;
    std::uint16_t nodeAddress = 0;
    std::uint8_t clearData = 0;
    bool restoreOnTimeout = false;
};

// The EEPROM configuration text read two characters at a time as hexadecimal bytes; a piece that is
// not a byte is skipped, and pieces beyond the 14 bytes of the field are dropped.
std::array<std::uint8_t, kEepromConfigSize> eepromConfigBytes(std::string_view text);

class GeneralBlock {
  public:
    // Every byte at its preset.
    GeneralBlock();

    // Lays ParGen.xml's values into the block; `root` is the file's root element (null when the file
    // does not exist, which keeps every preset and leaves the version field zero).
    ParGenHeaderValues readGeneralParameters(pugi::xml_node root);

    // The three values the compile sets: where bank 2's two areas lie in the device and how many
    // CAN rules the CAN table holds.
    void setCompileFields(std::uint32_t canTableAddress, std::uint32_t etherCatAreaAddress,
                          std::uint32_t canRuleCount);

    // Stores the checksum and returns the 2048 bytes.
    const std::array<std::uint8_t, bank1::kSize>& seal();

  private:
    std::array<std::uint8_t, bank1::kSize> bytes_{};
};

// The sum of the bytes before the checksum field, as sealing stores it.
std::uint32_t bank1Checksum(std::span<const std::uint8_t> bytes);

} // namespace zz
