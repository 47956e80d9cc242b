// The one writing of upper-case hexadecimal: the ESI file's numbers, the bank inspector's addresses, the
// report's colours, the candump lines and every CAN identifier on screen go through it.
#include "common/hex_text.h"

#include <gtest/gtest.h>

namespace zz {
namespace {

TEST(HexText, PadsToTheMinimumAndNeverCutsAValue) {
    const struct {
        std::uint64_t value;
        int minDigits;
        const char* text;
    } cases[] = {
        {0, 1, "0"},           {0, 4, "0000"},         {0xAB, 2, "AB"},
        {0xABC, 2, "ABC"},     {0x1A0, 8, "000001A0"}, {0xFFFFFFFFFFFFFFFF, 1, "FFFFFFFFFFFFFFFF"},
        {0x12345, 5, "12345"}, {0x7, 0, "7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hexUpper(c.value, c.minDigits), c.text) << c.value;
        std::string appended = "x";
        appendHexUpper(appended, c.value, c.minDigits);
        EXPECT_EQ(appended, std::string("x") + c.text);
    }
    EXPECT_EQ(hexDigitsOf(std::string("\x00\x0F\xA0\xFF", 4)), "000FA0FF");
}

TEST(HexText, CanIdentifiersShowThreeOrEightDigits) {
    EXPECT_EQ(canIdentifierHex(0x181, false), "0x181");
    EXPECT_EQ(canIdentifierHex(0x5, false), "0x005");
    EXPECT_EQ(canIdentifierHex(0x181, true), "0x00000181");
    EXPECT_EQ(canIdentifierHex(0x18FF1020, true), "0x18FF1020");
}

} // namespace
} // namespace zz
