#pragma once
// The instants at which CAN table entries fall due, earliest first: a receive entry's timeout, a send
// entry's next timed send. Send entries of one period fall due together, so an instant holds many entries
// and a round of them is filed under its next instant with one look-up (a heap of single entries, re-sorted
// for every one of the largest project's 5 million timed sends, was most of a replay's time). The
// entries of one instant are taken in table order.
#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace zz {

struct DueEntry {
    std::int64_t timeUs;
    int entry;
};

class DueTimes {
  public:
    void clear() { instants_.clear(); }
    void add(std::int64_t timeUs, int entry) { instants_[timeUs].push_back(entry); }
    // Adds a round of entries at once; those due at the same instant follow one another.
    void add(std::span<const DueEntry> round);
    // Takes out the earliest instant when it is at or before `timeUs`: its time into `at` and its
    // entries, in table order, into `entries`. False when nothing is due by then.
    bool takeDue(std::int64_t timeUs, std::int64_t& at, std::vector<int>& entries);

  private:
    std::map<std::int64_t, std::vector<int>> instants_;
};

} // namespace zz
