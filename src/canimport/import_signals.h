#pragma once
// How an import lays one message's signals into variables of its direction: a lone byte-aligned value
// exact in a variable of its type, a run of one-bit flags of one byte as Bools at their own bits, and
// everything else as the frame bytes covering it in an Array, with a decode entry per signal.
#include "candb/can_database.h"
#include "canimport/import_plan.h"
#include "canimport/import_rules.h"
#include "ethercat/layout.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

namespace zz {

// Names in use in one direction's variable list, so that each new one is unique there.
class NameBook {
  public:
    // `more`: how many names are likely to be taken, so that the book is sized once.
    NameBook(const VariableTable& table, int rows, std::size_t more);
    // `wanted` when it is free, else the message's name before it, numbered until free.
    std::string take(const std::string& wanted, const std::string& messageName);

  private:
    std::unordered_set<std::string> used_;
};

// One direction's variable list as it grows: the layout goes on from the project's own rows.
struct DirectionState {
    DirectionState(const VariableTable& table, int rows, std::size_t moreNames);
    // Counts a placed variable into the block's extent.
    void take(const LayoutPlace& at, bool enabled, std::string_view type, std::string_view length);
    NameBook names;
    VariableLayout layout;
    int slots;
    std::int64_t end = 0; // first byte after the last variable
};

// A signal's decode entry and its place in the frame, as the database defines them.
SignalDecode fileDecode(const CanSignal& s);
FramePlace framePlace(const CanSignal& s);

// Plans one message's signals into variables; `positions` receives the data-block position of each
// frame byte that goes somewhere.
void planSignals(const CanMessage& m, PlannedMessage& p, DirectionState& dir, BytePositions& positions);

} // namespace zz
