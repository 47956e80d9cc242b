#pragma once
// The CAN table of bank 2, built from the enabled receive rules and then the enabled send rules.
#include "image/bank2_layout.h"

#include <array>
#include <cstdint>
#include <pugixml.hpp>
#include <span>
#include <vector>

namespace zz {

struct CanEntry {
    std::uint32_t identifier = 0;
    std::uint32_t sendPeriod = 0;
    std::uint32_t timeout = 0;
    std::uint8_t flags = 0;
    std::uint8_t dataLength = 0;
    std::array<std::uint16_t, bank2::kCanDataBytes> positions{
        bank2::kUnusedPosition, bank2::kUnusedPosition, bank2::kUnusedPosition, bank2::kUnusedPosition,
        bank2::kUnusedPosition, bank2::kUnusedPosition, bank2::kUnusedPosition, bank2::kUnusedPosition};
    bool operator==(const CanEntry&) const = default;
};

// The rows a rule file contributes, in file order (a null root contributes nothing). `restoreOnTimeout`
// marks receive rules only.
std::vector<CanEntry> receiveEntries(pugi::xml_node root, bool restoreOnTimeout);
std::vector<CanEntry> sendEntries(pugi::xml_node root);

// Appends the 1024 entries to `out`: the given rules first, vacant entries after them. The caller
// keeps `rules` within the table.
void serialiseCanTable(std::span<const CanEntry> rules, std::vector<std::uint8_t>& out);

void putCanEntry(const CanEntry& entry, std::span<std::uint8_t> bytes32);
CanEntry getCanEntry(std::span<const std::uint8_t> bytes32);
// The bytes of a vacant entry, spare bytes included: most of the table is these, so they are laid once.
const std::array<std::uint8_t, bank2::kCanEntrySize>& vacantCanEntryBytes();

} // namespace zz
