// The one reading and writing of log times, shared by the CAN log and the master's writes.
#include "common/log_time.h"

#include <gtest/gtest.h>
#include <optional>

namespace zz {
namespace {

TEST(LogTime, ReadsSecondsWithAFractionOfUpToNineDigits) {
    const struct {
        const char* text;
        std::optional<std::int64_t> us;
    } cases[] = {
        {"12", 12000000},
        {"12.25", 12250000},
        {"1700000000.010000", 1700000000010000},
        {"0.123456789", 123456}, // past the sixth digit dropped
        {"999999999999.5", 999999999999500000},
        {"1234567890123.0", std::nullopt}, // more seconds than any clock writes
        {"1.1234567890", std::nullopt},
        {"12.", std::nullopt},
        {".5", std::nullopt},
        {"", std::nullopt},
        {"1a", std::nullopt},
        {"-1.0", std::nullopt},
        {"1.2.3", std::nullopt},
    };
    for (const auto& c : cases) {
        std::int64_t us = -1;
        const bool read = readLogTime(c.text, us);
        EXPECT_EQ(read, c.us.has_value()) << c.text;
        if (c.us) {
            EXPECT_EQ(us, *c.us) << c.text;
        }
    }
}

TEST(LogTime, WritesSixDecimalsThatReadBackTheSame) {
    for (const std::int64_t us :
         {std::int64_t{0}, std::int64_t{5}, std::int64_t{12250000}, std::int64_t{1700000000010000}}) {
        const std::string text = logTimeText(us);
        EXPECT_EQ(text.size() - text.find('.'), 7u) << text;
        std::int64_t back = -1;
        EXPECT_TRUE(readLogTime(text, back)) << text;
        EXPECT_EQ(back, us);
    }
    EXPECT_EQ(logTimeText(5), "0.000005");
    std::string out = "(";
    appendLogTime(out, 1700000000010000);
    EXPECT_EQ(out, "(1700000000.010000");
}

} // namespace
} // namespace zz
