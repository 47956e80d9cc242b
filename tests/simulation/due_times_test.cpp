// The entries due at each instant: earliest instant first, and within one instant table order, however
// the entries came (rounds of timed sends, timeouts, frames seen again), as the device's table order is.
#include "simulation/due_times.h"

#include <gtest/gtest.h>

namespace zz {
namespace {

TEST(DueTimes, EarliestInstantFirstEachInTableOrder) {
    DueTimes due;
    due.add(5000, 3);
    const DueEntry round[] = {{7000, 4}, {5000, 1}, {5000, 2}, {9000, 0}};
    due.add(round);
    due.add(5000, 0); // a frame seen again, late in table order's terms

    std::int64_t at = 0;
    std::vector<int> entries{99}; // whatever it held before
    EXPECT_FALSE(due.takeDue(4999, at, entries));
    ASSERT_TRUE(due.takeDue(8000, at, entries));
    EXPECT_EQ(at, 5000);
    EXPECT_EQ(entries, (std::vector<int>{0, 1, 2, 3}));
    ASSERT_TRUE(due.takeDue(8000, at, entries));
    EXPECT_EQ(at, 7000);
    EXPECT_EQ(entries, std::vector<int>{4});
    EXPECT_FALSE(due.takeDue(8000, at, entries)) << "9000 is not due by 8000";
    due.clear();
    EXPECT_FALSE(due.takeDue(1'000'000, at, entries));
}

} // namespace
} // namespace zz
