#pragma once
// The imported signals on the map: where each one lies now, and whether its bytes still reach its
// variable as the import wrote them.
#include "canimport/signal_file.h"
#include "datamap/data_map.h"

#include <cstdint>
#include <vector>

namespace zz {

// Each direction's signals of the file, those carried exact or decoded, in the direction of their
// message; found later by placeSignals.
void addSignals(CanSignals file, DataMap& map);

// Finds each signal's rule (by identifier and frame type, the row the import wrote first), its variable
// (by Name) and the block positions it occupies; the direction's frames and variables are read.
void placeSignals(DirectionMap& direction);

// How a signal's bytes fail to reach its variable as the import wrote them.
struct SignalFault {
    enum class Kind { None, RuleGone, VariableGone, ByteMoved };
    Kind kind = Kind::None;
    int frameByte = -1;                  // ByteMoved: the first frame byte (0-based) that lands elsewhere
    std::int64_t landsAt = -1;           // ... and where its rule maps it now (-1: nowhere)
    std::vector<std::int64_t> positions; // where the import put the bytes concerned, ascending
};
SignalFault signalFault(const DirectionMap& direction, const MapSignal& signal);

} // namespace zz
