#include "catalog/version.h"

#include <gtest/gtest.h>

namespace zz {
namespace {

struct VersionCase {
    const char* text;
    int expected;
};

TEST(ConvVersion, ReadsTheDigitsAroundThePoint) {
    const VersionCase cases[] = {
        {"1.003", 1003},
        {"VER. 1.010", 1010},
        {"ver. 1.004", 1004},
        {"VER.   2.000  ", 2000},  // blanks after the first one are trimmed
        {"VER. 1.004 beta", 1004}, // only the first five characters count
        {"VER. 0.000", 0},
        {"VER. 2.5", -1}, // too short
        {"VER. ", -1},
        {"", -1},
        {"VER. x.abc", -1}, // not decimal, even though it reads as hexadecimal elsewhere
        {"VER. +.100", -1},
        {"VER. 1,003", 1003}, // the point itself is not checked
    };
    for (const auto& c : cases)
        EXPECT_EQ(Conv_Version(c.text), c.expected) << '"' << c.text << '"';
}

struct ReplyCase {
    const char* reply;
    bool newer;
};

TEST(VersionReply, OnlyAHigherVersionThanOursIsNewer) {
    const ReplyCase cases[] = {
        {"VER. 0.000", false},        {"ver. 0.000", false}, {"ver. 1.004", true}, {"VER. 1.003", false},
        {"VER. 1.002", false},        {"VER. 2.5", false},   {"", false},          {"  \r\n", false},
        {"\r\nVER. 9.999\r\n", true}, {"<html>", false},     {"VER. 1.00", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(announcesNewerVersion(c.reply), c.newer) << '"' << c.reply << '"';
}

} // namespace
} // namespace zz
