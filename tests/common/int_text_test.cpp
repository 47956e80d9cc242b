/*
 * Checks the one reading and writing of integer text. parseInt32 and parseInt64 accept leading
 * blanks, a sign, decimal digits, or hex after 0x, 0X, x, X or $. They refuse empty text, trailing
 * text and values out of their range. readInteger applies the same rule within a caller's bounds
 * and leaves its output untouched on failure. toInt32 and toInt64 fall back to a caller's default.
 * integerForm records how a value was typed, and writeInteger writes another value that way, which
 * parseInt64 must read back.
 */
#include "common/int_text.h"

#include <gtest/gtest.h>
#include <tuple>

namespace zz {
namespace {

// What the 32-bit and the 64-bit reader each give for one text; nullopt means that reader refuses
// it. For example "2147483648" is one past the int32 maximum, so only the 64-bit reader takes it.
struct Case {
    const char* text;
    std::optional<std::int64_t> as32;
    std::optional<std::int64_t> as64;
};

TEST(IntText, ReadsTheProductsIntegerText) {
    // Hex texts are values, not bit patterns: "0xFFFFFFFF" is 4294967295, too large for 32 bits
    // rather than -1. "-9223372036854775808" reaches the int64 minimum while its positive
    // counterpart overflows.
    const Case cases[] = {
        {"0", 0, 0},
        {"192", 192, 192},
        {"  42", 42, 42},
        {"\t7", 7, 7},
        {"+5", 5, 5},
        {"-3", -3, -3},
        {"0x1F", 31, 31},
        {"0X1f", 31, 31},
        {"$ff", 255, 255},
        {"x10", 16, 16},
        {"X10", 16, 16},
        {"-$10", -16, -16},
        {"07", 7, 7},
        {"12345678", 12345678, 12345678},
        {"123456789", 123456789, 123456789},
        {"0000000000012", 12, 12},
        {"2147483647", 2147483647, 2147483647},
        {"-2147483648", -2147483648LL, -2147483648LL},
        {"2147483648", std::nullopt, 2147483648LL},
        {"4294967295", std::nullopt, 4294967295LL},
        {"0xFFFFFFFF", std::nullopt, 4294967295LL},
        {"9223372036854775807", std::nullopt, 9223372036854775807LL},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"-9223372036854775808", std::nullopt, std::numeric_limits<std::int64_t>::min()},
        {"-9223372036854775809", std::nullopt, std::nullopt},
        {"18446744073709551615", std::nullopt, std::nullopt},
        {"18446744073709551616", std::nullopt, std::nullopt},
        {"99999999999999999999999999", std::nullopt, std::nullopt},
        {"99999999999999999999999999z", std::nullopt, std::nullopt},
        {"0xFFFFFFFFFFFFFFFFFFFF", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"12 ", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"0x", std::nullopt, std::nullopt},
        {"$", std::nullopt, std::nullopt},
        {"+", std::nullopt, std::nullopt},
        {"- 1", std::nullopt, std::nullopt},
        {"0b1", std::nullopt, std::nullopt},
        {"None", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto v32 = parseInt32(c.text);
        // ASSERT rather than EXPECT stops the case when acceptance differs, so *c.as32 below is
        // never taken from an empty optional.
        ASSERT_EQ(v32.has_value(), c.as32.has_value());
        if (v32) {
            EXPECT_EQ(*v32, *c.as32);
        }
        const auto v64 = parseInt64(c.text);
        ASSERT_EQ(v64.has_value(), c.as64.has_value());
        if (v64) {
            EXPECT_EQ(*v64, *c.as64);
        }
        // Attribute texts of a parsed file are read without measuring them first: the same rule.
        std::int64_t fromAttribute = 0;
        // With the int32 limits as bounds, this call must accept exactly the texts parseInt32
        // accepts, with the same value.
        ASSERT_EQ(readInteger(c.text, std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max(), fromAttribute),
                  c.as32.has_value());
        if (c.as32) {
            EXPECT_EQ(fromAttribute, *c.as32);
        }
    }
    // A null text is refused, and the output keeps its earlier value, 5 here.
    std::int64_t untouched = 5;
    EXPECT_FALSE(readInteger(static_cast<const char*>(nullptr), 0, 10, untouched));
    EXPECT_EQ(untouched, 5);
}

TEST(IntText, RangesThatLeaveOutZero) {
    struct Case {
        const char* text;
        std::int64_t min;
        std::int64_t max;
        bool read;
    };
    // "-0" is refused for 1..64 because it reads as zero. The int64 minimum is accepted when it is
    // itself the lower bound.
    const Case cases[] = {
        {"0", 1, 64, false},
        {"1", 1, 64, true},
        {"64", 1, 64, true},
        {"65", 1, 64, false},
        {"-5", 1, 64, false},
        {"-0", 1, 64, false},
        {"-10", -10, -1, true},
        {"-11", -10, -1, false},
        {"0", -10, -1, false},
        {"5", -10, -1, false},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min(), -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.min) + ".." + std::to_string(c.max));
        std::int64_t value = 0;
        // The same text as a string_view and as a zero-ended char pointer must get the same
        // answer.
        EXPECT_EQ(readInteger(std::string_view(c.text), c.min, c.max, value), c.read);
        EXPECT_EQ(readInteger(c.text, c.min, c.max, value), c.read) << "as a text ended by a zero byte";
    }
}

// The default is returned only for text that is no number: "300" with default 0 still gives 300,
// and "3000000000" fits toInt64 though it exceeds int32.
TEST(IntText, CallerDefaultAppliesToAnythingThatIsNotANumber) {
    EXPECT_EQ(toInt32("abc", 9), 9);
    EXPECT_EQ(toInt32("", -1), -1);
    EXPECT_EQ(toInt32("300", 0), 300);
    EXPECT_EQ(toInt64("3000000000", 0), 3000000000LL);
}

TEST(IntText, WritesAValueInTheFormAnotherWasTyped) {
    struct FormCase {
        const char* typed;
        std::optional<IntegerForm> form;
    };
    // A form is the prefix as typed, whether the digits are upper case, and the number of digits
    // typed. "0X1f" keeps "0X" with lower-case digits. The sign is not part of the form, so "-$10"
    // gives "$". Text with no letters, such as "0", counts as upper case.
    const FormCase forms[] = {
        {"0x1F", IntegerForm{"0x", true, 1}},
        {"0X1f", IntegerForm{"0X", false, 1}},
        {"$ff", IntegerForm{"$", false, 1}},
        {"x0100", IntegerForm{"x", true, 4}},
        {"-$10", IntegerForm{"$", true, 1}},
        {"  42", IntegerForm{"", true, 1}},
        {"+007", IntegerForm{"", true, 3}},
        {"0", IntegerForm{"", true, 1}},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"12 ", std::nullopt},
    };
    for (const auto& c : forms) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(integerForm(c.typed), c.form);
    }

    struct WriteCase {
        std::int64_t value;
        IntegerForm form;
        const char* written;
    };
    // The digit count is a minimum that zeros fill and a larger value exceeds. A negative value
    // puts its sign before the prefix, as in "-x10", and both int64 extremes still write.
    const WriteCase writes[] = {
        {27, {"$", true, 2}, "$1B"},
        {256, {"0x", false, 2}, "0x100"},  // wider than typed when the value needs it
        {255, {"0x", false, 4}, "0x00ff"}, // leading zeros kept
        {-16, {"x", true, 1}, "-x10"},
        {8, {"", true, 3}, "008"},
        {0, {"", true, 1}, "0"},
        {std::numeric_limits<std::int64_t>::min(), {"", true, 1}, "-9223372036854775808"},
        {std::numeric_limits<std::int64_t>::max(), {"0X", true, 1}, "0X7FFFFFFFFFFFFFFF"},
    };
    for (const auto& c : writes) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(writeInteger(c.value, c.form), c.written);
        // Reading each written text back proves the writer never makes a text the reader refuses.
        EXPECT_EQ(parseInt64(c.written), c.value) << "read back by the one reading";
    }
}

} // namespace
} // namespace zz
