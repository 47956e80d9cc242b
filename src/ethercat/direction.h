#pragma once
// The two blocks of EtherCAT process data. Every table, file section and layout keeps them apart,
// Slave to Master (the data the converter sends; the master's inputs) first.
#include <array>
#include <cstddef>
#include <string_view>

namespace zz {

enum class Direction { SlaveToMaster, MasterToSlave };

inline constexpr std::array<Direction, 2> kDirections = {Direction::SlaveToMaster, Direction::MasterToSlave};

// The tab, table or array slot of a direction, in the order of kDirections.
constexpr std::size_t directionIndex(Direction d) {
    return d == Direction::SlaveToMaster ? 0 : 1;
}

constexpr Direction otherDirection(Direction d) {
    return d == Direction::SlaveToMaster ? Direction::MasterToSlave : Direction::SlaveToMaster;
}

// The short tag the command-line tool prints: "S2M" or "M2S".
constexpr std::string_view directionTag(Direction d) {
    return d == Direction::SlaveToMaster ? "S2M" : "M2S";
}

} // namespace zz
