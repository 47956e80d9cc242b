/*
 * Keeps a linear undo list of whole table sets: reset seeds it with the tables as shown, record
 * appends a state after dropping any redo tail and trims the oldest states beyond the limit, and
 * undo and redo move the current_ cursor through it. States compare by data cells only, through
 * sameData.
 */
#include "editing/table_history.h"

#include <algorithm>

namespace zz {

bool TableHistory::same(const Tables& a, const Tables& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](const RuleTable& x, const RuleTable& y) { return x.sameData(y); });
}

void TableHistory::reset(const Tables& shown) {
    shown_ = shown;
    states_.assign(1, shown);
    current_ = 0;
}

bool TableHistory::record(const Tables& now) {
    // An edit that leaves every table's data as it was records nothing, so no empty undo step
    // appears.
    if (!states_.empty() && same(now, states_[current_])) return false;
    if (!states_.empty())
        states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(current_) + 1, states_.end());
    states_.push_back(now);
    // The list keeps limit_ + 1 states: with a limit of 100, 101 states allow 100 undos before the
    // oldest is gone.
    while (states_.size() > limit_ + 1)
        states_.pop_front();
    current_ = states_.size() - 1;
    return true;
}

const TableHistory::Tables* TableHistory::undo() {
    if (!canUndo()) return nullptr;
    return &states_[--current_];
}

const TableHistory::Tables* TableHistory::redo() {
    if (!canRedo()) return nullptr;
    return &states_[++current_];
}

} // namespace zz
