#pragma once
// The undo history of one showing of an editor: the editor's tables (one per tab) as they stood after
// each edit. Restoring a whole state brings back everything an edit touched, including what the editor
// computed from it (locks, positions, groups), and one state of a 512-row table is one copy of its cells.
// The table as shown is kept apart, so Cancel can tell whether anything changed even when the oldest
// states have been dropped.
#include "editing/rule_table.h"

#include <cstddef>
#include <deque>
#include <vector>

namespace zz {

class TableHistory {
  public:
    using Tables = std::vector<RuleTable>;

    // How many edits can be undone at most.
    static constexpr std::size_t kDefaultLimit = 100;
    explicit TableHistory(std::size_t limit = kDefaultLimit) : limit_(limit == 0 ? 1 : limit) {}

    // Starts a new history from the tables as shown.
    void reset(const Tables& shown);
    // Records the tables after an edit, dropping what could be redone; nothing when they equal the
    // current state. True when recorded.
    bool record(const Tables& now);
    // The state to show after an undo or a redo; nullptr when there is nothing to undo or redo.
    const Tables* undo();
    const Tables* redo();
    bool canUndo() const { return current_ > 0; }
    bool canRedo() const { return current_ + 1 < states_.size(); }
    // Whether `now` differs from the tables as shown (an edit undone back to them counts as no change).
    bool changedSinceShown(const Tables& now) const { return !same(now, shown_); }

    static bool same(const Tables& a, const Tables& b);

  private:
    std::deque<Tables> states_;
    std::size_t current_ = 0;
    Tables shown_;
    std::size_t limit_;
};

} // namespace zz
