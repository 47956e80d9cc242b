#pragma once
// The EtherCAT area of bank 2: the header, the variable records of both directions, the group-name
// addresses and counts, the empty string, the string heap of names and the initial values.
#include "common/message.h"
#include "image/bank2_layout.h"
#include "image/general_block.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <vector>

namespace zz {

struct VariableRecord {
    std::uint8_t dataType = 0;
    std::uint8_t length = 0;
    std::uint8_t access = 0;
    std::uint8_t bitAddress = 0;
    std::uint32_t position = 0;
    std::uint32_t subindex = 0;
    std::uint32_t entryIndex = 0;
    std::uint32_t groupIndex = bank2::kNoGroup;
    std::uint32_t initValueAddress = 0;
    std::uint32_t nameLength = 0;
    std::uint32_t nameAddress = 0;
    bool operator==(const VariableRecord&) const = default;
};

struct EtherCatArea {
    ParGenHeaderValues parGen;
    std::vector<VariableRecord> in;               // slave to master, at most 256
    std::vector<VariableRecord> out;              // master to slave, at most 256
    std::vector<std::uint32_t> groupInAddresses;  // at most 16
    std::vector<std::uint32_t> groupOutAddresses; // at most 16
    std::vector<std::uint8_t> heap;               // names, each followed by a zero byte
    std::vector<std::uint8_t> initialValues;

    std::size_t serialisedSize() const { return bank2::kHeap + heap.size() + initialValues.size(); }
};

// A project file the compile has loaded: its path (for messages) and its root (null when missing).
struct SourceFile {
    std::filesystem::path path;
    pugi::xml_node root;
};

// The named groups of one direction in file order; a row with an empty name is not a group.
struct NamedGroup {
    std::string name;
    std::int64_t boundary; // running total of variables up to and including this group
};

// Both directions of the group file, with the file's path for messages.
struct GroupLists {
    std::filesystem::path path;
    std::vector<NamedGroup> slaveToMaster;
    std::vector<NamedGroup> masterToSlave;
};
GroupLists groupLists(const SourceFile& groups);

// Builds the area for the device address `areaAddress`; fails, naming the file, when a direction has
// more than 256 enabled variables or more than 16 named groups.
std::optional<Message> buildEtherCatArea(const GroupLists& groups, const SourceFile& variables,
                                         const ParGenHeaderValues& parGen, std::uint32_t areaAddress,
                                         char decimalSeparator, EtherCatArea& area);

// Appends the area, addresses as built, to `out`.
void serialiseEtherCatArea(const EtherCatArea& area, std::uint32_t areaAddress,
                           std::vector<std::uint8_t>& out);

void putVariableRecord(const VariableRecord& record, std::span<std::uint8_t> bytes32);
VariableRecord getVariableRecord(std::span<const std::uint8_t> bytes32);

} // namespace zz
