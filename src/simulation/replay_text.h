#pragma once
// The replay's summary and events in words (catalog messages), for the dialog and the command line.
#include "common/message.h"
#include "simulation/replay_model.h"

#include <vector>

namespace zz {

// "receive rule row 2 (0x181)": a CAN table entry by the rule row it came from, as the editors number it.
Message entryLabel(const ReplayEntry& entry);
// A time of the replay as it is shown: seconds after the log's first frame (`originUs`), six decimals.
std::string replayTimeText(std::int64_t timeUs, std::int64_t originUs);

// How much of the log the summary covers.
enum class LogRead { SoFar, Whole };
// Where the frames came from, which says what the times count from: a recorded log (its first frame, on
// the log's clock) or a live interface (the first frame received, on this computer's clock).
enum class FrameSource { Log, LiveBus };
// The summary as lines: the times (from the first frame, whose own time is stated once), the counts, then
// one line per list that is not empty. What never happened (receive entries whose frame never came,
// variables no frame fed) is known only once the whole log is read; so far, every entry not yet reached
// would be listed.
std::vector<Message> summaryLines(const ReplaySummary& summary, const ReplayModel& model, LogRead read,
                                  FrameSource source);

} // namespace zz
