/*
 * Holds the master's writes with a cursor to the next one. set() replaces the list and starts at
 * its first write. writeDue() stops at the first write not yet due, so it relies on the list being
 * in time order.
 */
#include "simulation/master_write_queue.h"

#include "catalog/entries.h"

#include <algorithm>

namespace zz {

void MasterWriteQueue::set(std::vector<MasterWrite> writes) {
    writes_ = std::move(writes);
    next_ = 0;
}

void MasterWriteQueue::writeDue(ReplayModel& model, std::int64_t originUs, std::int64_t timeUs, bool all,
                                std::int64_t& now, ReplayStep& step) {
    while (next_ < writes_.size() && (all || originUs + writes_[next_].timeUs <= timeUs)) {
        const MasterWrite& w = writes_[next_++];
        const std::int64_t at = originUs + w.timeUs;
        now = std::max(now, at);
        const int v = model.masterVariable(w.variable);
        // A name with no Master-to-Slave variable becomes an event and is skipped; the cursor has
        // already passed it, so it is never tried again.
        if (v < 0) {
            step.events.push_back({at, ReplayEventKind::UnreadableWrite,
                                   Message::entry(kEntryReplayNoVariable).then(w.variable)});
            continue;
        }
        model.write(v, w.value, at, step);
    }
}

std::optional<std::int64_t> MasterWriteQueue::nextTime(std::int64_t originUs) const {
    if (next_ >= writes_.size()) return std::nullopt;
    return originUs + writes_[next_].timeUs;
}

} // namespace zz
