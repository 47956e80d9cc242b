#pragma once
// The master's writes replayed beside the frames, in time order: each is written into the model once
// the replay reaches its time, which counts from the replay's origin. A log's replay and a live bus
// share it.
#include "simulation/master_writes.h"
#include "simulation/replay_model.h"

#include <optional>
#include <vector>

namespace zz {

class MasterWriteQueue {
  public:
    void set(std::vector<MasterWrite> writes);
    // Back to the first write.
    void rewind() { next_ = 0; }
    // Writes those due up to `timeUs` (with `all`, every one left), their times after `originUs`; `now`
    // moves up to the latest of them. A write naming no Master-to-Slave variable is an event.
    void writeDue(ReplayModel& model, std::int64_t originUs, std::int64_t timeUs, bool all, std::int64_t& now,
                  ReplayStep& step);
    // When the next write is due; none when all were written.
    std::optional<std::int64_t> nextTime(std::int64_t originUs) const;

  private:
    std::vector<MasterWrite> writes_;
    std::size_t next_ = 0;
};

} // namespace zz
