#include "common/int_text.h"

#include <limits>

namespace zz {
namespace {

int digitValue(char c, bool hex) {
    if (c >= '0' && c <= '9') return c - '0';
    if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the text into a magnitude and a sign; the magnitude is capped just above `limit` so that
// long digit runs cannot overflow.
std::optional<std::int64_t> parseBounded(std::string_view s, std::int64_t min, std::int64_t max) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < s.size() && s[i] == '$') {
        hex = true;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    } else if (i < s.size() && (s[i] == 'x' || s[i] == 'X')) {
        hex = true;
        ++i;
    }
    if (i == s.size()) return std::nullopt;
    const std::uint64_t base = hex ? 16 : 10;
    // One more than the largest magnitude either sign may reach.
    const std::uint64_t cap = static_cast<std::uint64_t>(max) + 2;
    std::uint64_t magnitude = 0;
    for (; i < s.size(); ++i) {
        const int d = digitValue(s[i], hex);
        if (d < 0) return std::nullopt;
        if (magnitude > cap / base) {
            magnitude = cap;
            continue;
        }
        magnitude = magnitude * base + static_cast<std::uint64_t>(d);
        if (magnitude > cap) magnitude = cap;
    }
    if (negative) {
        const std::uint64_t minMagnitude = static_cast<std::uint64_t>(-(min + 1)) + 1;
        if (magnitude > minMagnitude) return std::nullopt;
        if (magnitude == minMagnitude) return min;
        return -static_cast<std::int64_t>(magnitude);
    }
    if (magnitude > static_cast<std::uint64_t>(max)) return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
}

} // namespace

std::optional<std::int32_t> parseInt32(std::string_view text) {
    const auto v = parseBounded(text, std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::max());
    if (!v) return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

std::optional<std::int64_t> parseInt64(std::string_view text) {
    return parseBounded(text, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
}

} // namespace zz
