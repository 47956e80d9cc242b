#pragma once
// The replay core on a live bus: each frame goes through the model as it is received, at its time on the
// wall clock, and the clock's ticks between frames run the timers and timeouts. The instant the run
// starts is the origin the master's writes count from. Every frame received and every frame the model
// sends can be recorded as candump -l lines, the converter's own frames marked "T", so that the record
// replays to the same values; the record is written in pieces, with bounded memory, and made whole by
// finish(). Nothing here touches the bus: the caller feeds it what it receives and sends what it sends.
#include "common/load_status.h"
#include "simulation/bus_overview.h"
#include "simulation/master_write_queue.h"
#include "simulation/replay_model.h"

#include <filesystem>
#include <memory>
#include <string>

namespace zz {

class AtomicFileWriter;

class LiveRun {
  public:
    explicit LiveRun(ReplayModel model);
    ~LiveRun();
    LiveRun(LiveRun&&) noexcept;
    LiveRun& operator=(LiveRun&&) noexcept;

    void setMasterWrites(std::vector<MasterWrite> writes);
    // Records into `path` from now on, each line naming `interfaceName`.
    void recordTo(const std::filesystem::path& path, std::string interfaceName);
    bool recording() const { return record_ != nullptr; }

    // The first instant; the master's writes due at once are written.
    void start(std::int64_t nowUs, ReplayStep& step);
    // A frame received at its time (a clock that went back counts as standing still).
    void receive(CanFrame frame, ReplayStep& step);
    // An error frame received, with the error class bits of its identifier: counted and recorded.
    void errorFrame(std::int64_t timeUs, std::uint32_t errorClass, ReplayStep& step);
    // The clock reached `nowUs`: the writes, timers and timeouts due up to it.
    void tick(std::int64_t nowUs, ReplayStep& step);
    // A Master-to-Slave value typed now.
    bool write(int variable, std::string_view value, ReplayStep& step);

    // Ends the record (its last lines written, the file made whole): what that gave. Nothing to do
    // without a record; a second call does nothing.
    SaveResult finish();

    const ReplayModel& model() const { return model_; }
    const BusOverview& overview() const { return overview_; }
    std::int64_t origin() const { return origin_; }
    std::int64_t now() const { return now_; }

  private:
    std::int64_t at(std::int64_t timeUs);
    // The frames the model sent into `step` from `from` on, recorded.
    void recordSent(const ReplayStep& step, std::size_t from);
    void recordLine(const CanFrame& frame, FrameDirection direction);

    ReplayModel model_;
    BusOverview overview_;
    MasterWriteQueue writes_;
    std::unique_ptr<AtomicFileWriter> record_;
    std::string interface_;
    std::string pending_; // record lines not yet written
    std::int64_t origin_ = 0, now_ = 0;
    bool started_ = false;
};

} // namespace zz
