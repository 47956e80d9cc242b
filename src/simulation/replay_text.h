#pragma once
// The replay's summary and events in words (catalog messages), for the dialog and the command line.
#include "common/message.h"
#include "simulation/replay_model.h"

#include <vector>

namespace zz {

// "0x181" or "0x00000181 (extended)".
std::string identifierText(std::uint32_t identifier, bool extended);
// "entry 3 (0x181)": a CAN table entry by its place, counted from 0 as the inspect command shows it.
Message entryLabel(const ReplayEntry& entry);

// The summary as lines: the counts, then one line per list that is not empty.
std::vector<Message> summaryLines(const ReplaySummary& summary, const ReplayModel& model);

} // namespace zz
