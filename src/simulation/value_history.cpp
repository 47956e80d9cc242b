#include "simulation/value_history.h"

#include <algorithm>

namespace zz {

void ValueHistory::reset(std::size_t rows, std::int64_t firstUs, std::int64_t lastUs, int slots) {
    series_.assign(rows, {});
    firstUs_ = firstUs;
    slotUs_ = std::max<std::int64_t>(1, (lastUs - firstUs) / std::max(1, slots) + 1);
}

void ValueHistory::record(std::size_t row, std::int64_t timeUs, double value) {
    Series& s = series_[row];
    const double t = seconds(timeUs);
    if (s.points.empty()) {
        s.points.push_back({t, value});
        s.slot = (timeUs - firstUs_) / slotUs_;
        return;
    }
    const double before = s.points.back().value;
    if (before == value) return;
    const std::int64_t slot = (timeUs - firstUs_) / slotUs_;
    // A slot holds its first step and its last: a later step within it takes the place of the last,
    // drawn from the value the first step left.
    if (slot == s.slot && s.points.size() - s.slotBegin >= 4) {
        const double from = s.points[s.points.size() - 3].value;
        s.points[s.points.size() - 2] = {t, from};
        s.points.back() = {t, value};
        return;
    }
    if (slot != s.slot) {
        s.slot = slot;
        s.slotBegin = s.points.size();
    }
    if (s.points.back().seconds != t) s.points.push_back({t, before});
    s.points.push_back({t, value});
}

} // namespace zz
