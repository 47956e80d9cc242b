#include "common/log_time.h"

namespace zz {
namespace {

// Beyond any clock a log is written by, and far from overflowing once in microseconds.
constexpr std::size_t kMostSecondDigits = 12;
constexpr std::size_t kMostFractionDigits = 9;

} // namespace

bool readLogTime(std::string_view text, std::int64_t& timeUs) {
    const std::size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view fraction =
        dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
    if (whole.empty() || whole.size() > kMostSecondDigits ||
        (dot != std::string_view::npos && fraction.empty()) || fraction.size() > kMostFractionDigits)
        return false;
    std::int64_t seconds = 0, micro = 0;
    for (const char c : whole) {
        if (c < '0' || c > '9') return false;
        seconds = seconds * 10 + (c - '0');
    }
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        const char c = fraction[i];
        if (c < '0' || c > '9') return false;
        if (i < 6) micro = micro * 10 + (c - '0');
    }
    for (std::size_t d = fraction.size(); d < 6; ++d)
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
