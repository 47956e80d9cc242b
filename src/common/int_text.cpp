#include "common/int_text.h"

#include "common/text.h"

#include <cstdio>

namespace zz {
namespace {

int digitValue(char c, bool hex) {
    const unsigned decimal = static_cast<unsigned char>(c) - unsigned{'0'};
    if (decimal <= 9) return static_cast<int>(decimal);
    return hex ? hexDigitValue(static_cast<unsigned char>(c)) : -1;
}

// The reading over any text whose end `atEnd` recognises: the end of a view, or the zero byte that
// ends an attribute's text (project files hold thousands of numbers, so they are not measured first).
template <class AtEnd>
bool readDigits(const char* p, AtEnd atEnd, std::int64_t min, std::int64_t max, std::int64_t& value) {
    while (!atEnd(p) && (*p == ' ' || *p == '\t')) ++p;
    bool negative = false;
    if (!atEnd(p) && (*p == '+' || *p == '-')) negative = *p++ == '-';
    bool hex = false;
    if (!atEnd(p) && *p == '$') {
        hex = true;
        ++p;
    } else if (!atEnd(p) && p[0] == '0' && !atEnd(p + 1) && (p[1] == 'x' || p[1] == 'X')) {
        hex = true;
        p += 2;
    } else if (!atEnd(p) && (*p == 'x' || *p == 'X')) {
        hex = true;
        ++p;
    }
    if (atEnd(p)) return false;
    const std::uint64_t base = hex ? 16 : 10;
    const char* const digits = p;
    std::uint64_t magnitude = 0;
    for (; !atEnd(p); ++p) {
        const int d = digitValue(*p, hex);
        if (d < 0) return false;
        magnitude = magnitude * base + static_cast<std::uint64_t>(d);
    }
    // So many digits always fit in 64 bits; a longer run is read again, watching for overflow.
    const std::ptrdiff_t safeDigits = hex ? 15 : 19;
    if (p - digits > safeDigits) {
        magnitude = 0;
        for (const char* q = digits; q != p; ++q)
            if (__builtin_mul_overflow(magnitude, base, &magnitude) ||
                __builtin_add_overflow(magnitude, static_cast<std::uint64_t>(digitValue(*q, hex)), &magnitude))
                return false; // past 64 bits is past every range
    }
    if (negative) {
        const std::uint64_t minMagnitude = static_cast<std::uint64_t>(-(min + 1)) + 1;
        if (magnitude > minMagnitude) return false;
        value = magnitude == minMagnitude ? min : -static_cast<std::int64_t>(magnitude);
        return true;
    }
    if (magnitude > static_cast<std::uint64_t>(max)) return false;
    value = static_cast<std::int64_t>(magnitude);
    return true;
}

} // namespace

bool readInteger(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& value) {
    const char* const end = text.data() + text.size();
    return readDigits(text.data(), [end](const char* p) { return p == end; }, min, max, value);
}

bool readIntegerText(const char* text, std::int64_t min, std::int64_t max, std::int64_t& value) {
    return text && readDigits(text, [](const char* p) { return *p == '\0'; }, min, max, value);
}

namespace {

// The hexadecimal prefix of `text` as typed ("$", "0x", "X", ...), empty for the decimal form.
std::string_view hexadecimalPrefix(std::string_view text) {
    std::string_view s = text;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) s.remove_prefix(1);
    if (!s.empty() && s.front() == '$') return s.substr(0, 1);
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) return s.substr(0, 2);
    if (!s.empty() && (s.front() == 'x' || s.front() == 'X')) return s.substr(0, 1);
    return {};
}

} // namespace

bool isHexadecimalText(std::string_view text) { return !hexadecimalPrefix(text).empty(); }

std::string integerTextLike(std::int64_t value, std::string_view typed) {
    const std::string_view prefix = hexadecimalPrefix(typed);
    if (prefix.empty()) return std::to_string(value);
    const std::string_view digits = typed.substr(static_cast<std::size_t>(prefix.data() - typed.data()) + prefix.size());
    bool lower = false;
    for (const char c : digits) {
        if (c >= 'a' && c <= 'f') lower = true;
        if ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')) break;
    }
    const std::uint64_t magnitude =
        value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1 : static_cast<std::uint64_t>(value);
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, lower ? "%llx" : "%llX", static_cast<unsigned long long>(magnitude));
    return (value < 0 ? "-" : "") + std::string(prefix) + buffer;
}

} // namespace zz
