#include "common/int_text.h"

#include "common/text.h"

#include <limits>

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
    // The magnitude of the lowest 64-bit number, which has no positive counterpart.
    constexpr std::uint64_t lowestMagnitude = std::uint64_t{1} << 63;
    if (magnitude > (negative ? lowestMagnitude : lowestMagnitude - 1)) return false;
    const std::int64_t v = !negative ? static_cast<std::int64_t>(magnitude)
                           : magnitude == lowestMagnitude ? std::numeric_limits<std::int64_t>::min()
                                                         : -static_cast<std::int64_t>(magnitude);
    if (v < min || v > max) return false;
    value = v;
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

} // namespace zz
