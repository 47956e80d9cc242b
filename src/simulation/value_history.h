#pragma once
// The values of the replay's variables and signals over the log's time, for the plot. A log of any
// length keeps a bounded number of points: the time is cut into a fixed number of slots, and a slot keeps
// its first change and its last one. Each change is a step: the old value, then the new one, both at the
// time of the change, so that a line through the points draws the value as the master holds it.
#include <cstdint>
#include <vector>

namespace zz {

class ValueHistory {
  public:
    struct Point {
        double seconds; // since the start of the log
        double value;
        bool operator==(const Point&) const = default;
    };

    // `rows` empty series over the log's time from `firstUs` to `lastUs`.
    void reset(std::size_t rows, std::int64_t firstUs, std::int64_t lastUs, int slots = 1000);
    // Row `row` holds `value` from `timeUs` on (its first value starts its series).
    void record(std::size_t row, std::int64_t timeUs, double value);
    const std::vector<Point>& points(std::size_t row) const { return series_[row].points; }
    double seconds(std::int64_t timeUs) const { return static_cast<double>(timeUs - firstUs_) / 1e6; }

  private:
    struct Series {
        std::vector<Point> points;
        std::size_t slotBegin = 0; // the first point of the latest slot
        std::int64_t slot = -1;
    };
    std::vector<Series> series_;
    std::int64_t firstUs_ = 0;
    std::int64_t slotUs_ = 1;
};

} // namespace zz
