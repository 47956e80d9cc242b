#include "simulation/due_times.h"

#include <algorithm>

namespace zz {

void DueTimes::add(std::span<const DueEntry> round) {
    auto at = instants_.end();
    for (const DueEntry& d : round) {
        if (at == instants_.end() || at->first != d.timeUs) at = instants_.try_emplace(d.timeUs).first;
        at->second.push_back(d.entry);
    }
}

bool DueTimes::takeDue(std::int64_t timeUs, std::int64_t& at, std::vector<int>& entries) {
    if (instants_.empty() || instants_.begin()->first > timeUs) return false;
    auto node = instants_.extract(instants_.begin());
    at = node.key();
    entries.swap(node.mapped());
    // One instant may gather entries from several rounds and from frames seen again.
    if (!std::is_sorted(entries.begin(), entries.end())) std::sort(entries.begin(), entries.end());
    return true;
}

} // namespace zz
