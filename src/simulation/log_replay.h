#pragma once
// A replay of one CAN log through the model, with the master's writes merged in by time: what the
// configurator's dialog plays (a frame at a time, or up to a time) and the command line runs to the end.
// Seeking back starts again from the log's first line.
//
// The log's first line with a time is the replay's origin: the times of the master's writes count from
// it. A value the user types is the master's value from then on: it is written again at the origin
// whenever the replay starts again, until the user types another.
#include "simulation/can_log.h"
#include "simulation/master_write_queue.h"
#include "simulation/replay_model.h"

#include <filesystem>
#include <fstream>
#include <istream>
#include <memory>
#include <optional>

namespace zz {

class LogReplay {
  public:
    explicit LogReplay(ReplayModel model);

    // Reads the log from a file (restart() can go back) or from a stream the caller keeps open
    // (standard input: no going back). A file that cannot be opened is the failure.
    std::optional<Message> openFile(const std::filesystem::path& log);
    void openStream(std::istream& log);
    // The master's writes, replayed in time order beside the log, their times in seconds after the origin.
    void setMasterWrites(std::vector<MasterWrite> writes);

    // One log line (and the writes due before it): false at the end of the log, after the writes left.
    bool step(ReplayStep& step);
    // Lines until the next frame lies after `timeUs`, then the timers up to it; false at the end.
    bool advanceTo(std::int64_t timeUs, ReplayStep& step);
    // The time of what replays next (the next line, or a master's write due before it), without replaying
    // it; the present for a line without a time; none at the end.
    std::optional<std::int64_t> nextTime();
    // Back to the first line with the model at its start and the typed values written again at the
    // origin (`step` gets what that changed and sent); false when the log cannot go back.
    bool restart(ReplayStep& step);
    // True once the last line was read.
    bool atEnd() const { return atEnd_; }

    // Writes one Master-to-Slave value now (the time of the last line read, the origin before the first);
    // a value taken is the master's value from then on, through seeks and restarts.
    bool write(int variable, std::string_view value, ReplayStep& step);
    // The values typed, by variable name, in the order typed; a new replay of the same project keeps them.
    using Typed = std::vector<std::pair<std::string, std::string>>;
    const Typed& typed() const { return typed_; }
    void setTyped(Typed typed) { typed_ = std::move(typed); }

    const ReplayModel& model() const { return model_; }
    std::int64_t now() const { return now_; }
    // The time of the log's first line with one, on the log's clock; none before it is read (a stream).
    std::optional<std::int64_t> origin() const { return origin_; }

  private:
    void writesDue(std::int64_t timeUs, bool through, ReplayStep& step);
    void startAt(std::optional<std::int64_t> origin);
    std::optional<std::int64_t> firstTime();

    ReplayModel model_;
    std::unique_ptr<std::ifstream> file_;
    std::unique_ptr<CanLogReader> reader_;
    MasterWriteQueue writes_;
    Typed typed_;
    std::optional<std::int64_t> origin_;
    LogLine line_;
    bool pending_ = false; // line_ is read but not yet replayed (advanceTo looked ahead)
    bool atEnd_ = false;
    std::int64_t now_ = 0;
};

} // namespace zz
