/*
 * Reads and writes log times as whole microseconds: readLogTime parses the seconds and an optional
 * fraction in one pass, and appendLogTime writes them back with exactly six decimals, which
 * logTimeText puts into a new string.
 */
#include "common/log_time.h"

namespace zz {
namespace {

// Beyond any clock a log is written by, and far from overflowing once in microseconds.
constexpr std::size_t kMostSecondDigits = 12;
constexpr std::size_t kMostFractionDigits = 9;

} // namespace

// One pass: the seconds' digits, then after a point the fraction's.
bool readLogTime(std::string_view text, std::int64_t& timeUs) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const std::size_t size = text.size();
    std::size_t i = 0;
    std::int64_t seconds = 0, micro = 0;
    for (; i < size && isDigit(text[i]); ++i) {
        // A thirteenth digit of seconds rejects the text; twelve digits times a million stays well
        // inside int64.
        if (i == kMostSecondDigits) return false;
        seconds = seconds * 10 + (text[i] - '0');
    }
    if (i == 0) return false;
    std::size_t fraction = 0;
    if (i < size) {
        if (text[i] != '.') return false;
        for (++i; i < size && isDigit(text[i]); ++i, ++fraction) {
            if (fraction == kMostFractionDigits) return false;
            // Digits past the sixth are counted against the limit but not added, so "1.1234567"
            // keeps 123456.
            if (fraction < 6) micro = micro * 10 + (text[i] - '0');
        }
        if (i < size || fraction == 0) return false;
    }
    // Scales a short fraction up to microseconds: "12.25" gives micro 25, then 250000, and
    // 12250000 in all.
    for (std::size_t d = fraction; d < 6; ++d)
        micro *= 10;
    timeUs = seconds * 1000000 + micro;
    return true;
}

void appendLogTime(std::string& out, std::int64_t timeUs) {
    out += std::to_string(timeUs / 1000000);
    out += '.';
    char digits[6];
    std::int64_t micro = timeUs % 1000000;
    for (int i = 5; i >= 0; --i, micro /= 10)
        digits[i] = static_cast<char>('0' + micro % 10);
    out.append(digits, 6);
}

std::string logTimeText(std::int64_t timeUs) {
    std::string out;
    appendLogTime(out, timeUs);
    return out;
}

} // namespace zz
