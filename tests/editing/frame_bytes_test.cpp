// Frame bytes from variables: the positions a frame rule takes so that it carries given variables.
#include "editing/frame_bytes.h"

#include <gtest/gtest.h>

namespace zz {
namespace {

// The last flag is set only here, and the reversed cases show that the bytes of such a variable
// are flipped; bit sets the flag before it instead.
BlockVariable number(std::int64_t position, std::int64_t bytes) {
    return {"n", "Int", position, 0, bytes, false, true};
}
BlockVariable bit(std::int64_t position, int startBit) {
    return {"b", "Bool", position, startBit, 1, true, false};
}
// Sets neither flag, so its bytes keep their order even when reversing is asked for.
BlockVariable text(std::int64_t position, std::int64_t bytes) {
    return {"s", "String", position, 0, bytes, false, false};
}

TEST(FrameBytes, VariablesFillTheFrameInListOrder) {
    using Positions = std::vector<std::int64_t>;
    struct Case {
        const char* name;
        std::vector<BlockVariable> variables;
        std::size_t first;
        int count;
        bool reverse;
        Positions expected;
        // This is the index of the variable after the last one that gave any byte. A variable cut
        // short still counts as used: with a Dimension of 3, bytes 0, 1 and 2 come from the first
        // two Int16 variables and next is 2.
        std::size_t next; // where the next frame goes on
    };
    const std::vector<BlockVariable> ints = {number(0, 2), number(2, 2), number(4, 4), number(8, 1)};
    // Reversed numbers flip each variable's bytes on its own, giving 1,0 then 3,2 then 7,6,5,4.
    // The Bools at byte 3 give that byte once. number(10,4) reversed is 13,12,11,10, and a
    // Dimension of 2 keeps 13,12. In the last case bit(8,0) no longer fits the eight bytes, so
    // next is 3.
    const Case cases[] = {
        {"one byte", {number(7, 1)}, 0, 8, false, {7}, 1},
        {"two Int16 and a UInt32", ints, 0, 8, false, {0, 1, 2, 3, 4, 5, 6, 7}, 3},
        {"from the second", ints, 1, 8, false, {2, 3, 4, 5, 6, 7, 8}, 4},
        {"the Dimension stops it", ints, 0, 3, false, {0, 1, 2}, 2},
        {"reversed numbers", ints, 0, 8, true, {1, 0, 3, 2, 7, 6, 5, 4}, 3},
        {"a one-byte number reversed is itself", {number(9, 1)}, 0, 8, true, {9}, 1},
        {"a reversed number cut by the Dimension keeps its high bytes first",
         {number(10, 4)},
         0,
         2,
         true,
         {13, 12},
         1},
        {"a Bool run gives its byte once",
         {bit(3, 0), bit(3, 1), bit(3, 2), bit(4, 0), number(5, 2)},
         0,
         8,
         false,
         {3, 4, 5, 6},
         5},
        {"starting inside a Bool run", {bit(3, 0), bit(3, 1), bit(4, 0)}, 1, 8, false, {3, 4}, 3},
        {"a String is not reversed and goes on in the next frame",
         {text(20, 11)},
         0,
         8,
         true,
         {20, 21, 22, 23, 24, 25, 26, 27},
         1},
        {"past the last variable", ints, 4, 8, false, {}, 4},
        {"no bytes wanted", ints, 0, 0, false, {}, 0},
        {"the Bools sharing the last byte go with it",
         {number(0, 7), bit(7, 0), bit(7, 1), bit(8, 0)},
         0,
         8,
         false,
         {0, 1, 2, 3, 4, 5, 6, 7},
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frameBytesFromVariables(c.variables, c.first, c.count, c.reverse),
                  (FrameBytes{c.expected, c.next}));
    }
}

} // namespace
} // namespace zz
