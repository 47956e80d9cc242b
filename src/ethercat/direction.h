#pragma once
// The two blocks of EtherCAT process data. Every table, file section and layout keeps them apart,
// Slave to Master (the data the converter sends; the master's inputs) first.
#include <array>
#include <string_view>

namespace zz {

enum class Direction { SlaveToMaster, MasterToSlave };

inline constexpr std::array<Direction, 2> kDirections = {Direction::SlaveToMaster, Direction::MasterToSlave};

// The short tag the command-line tool prints: "S2M" or "M2S".
constexpr std::string_view directionTag(Direction d) {
    return d == Direction::SlaveToMaster ? "S2M" : "M2S";
}

} // namespace zz
