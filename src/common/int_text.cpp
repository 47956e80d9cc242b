#include "common/int_text.h"

#include "common/text.h"

#include <algorithm>
#include <limits>

namespace zz {
namespace {

int digitValue(char c, bool hex) {
    const unsigned decimal = static_cast<unsigned char>(c) - unsigned{'0'};
    if (decimal <= 9) return static_cast<int>(decimal);
    return hex ? hexDigitValue(static_cast<unsigned char>(c)) : -1;
}

// The length of the hexadecimal prefix at `p` ("$", "0x", "0X", "x", "X"), 0 when there is none.
template <class AtEnd> int hexPrefixLength(const char* p, AtEnd atEnd) {
    if (atEnd(p)) return 0;
    if (*p == '$' || *p == 'x' || *p == 'X') return 1;
    return p[0] == '0' && !atEnd(p + 1) && (p[1] == 'x' || p[1] == 'X') ? 2 : 0;
}

// The reading over any text whose end `atEnd` recognises: the end of a view, or the zero byte that
// ends an attribute's text (project files hold thousands of numbers, so they are not measured first).
template <class AtEnd>
bool readDigits(const char* p, AtEnd atEnd, std::int64_t min, std::int64_t max, std::int64_t& value) {
    while (!atEnd(p) && (*p == ' ' || *p == '\t'))
        ++p;
    bool negative = false;
    if (!atEnd(p) && (*p == '+' || *p == '-')) negative = *p++ == '-';
    const int prefix = hexPrefixLength(p, atEnd);
    const bool hex = prefix > 0;
    p += prefix;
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
                __builtin_add_overflow(magnitude, static_cast<std::uint64_t>(digitValue(*q, hex)),
                                       &magnitude))
                return false; // past 64 bits is past every range
    }
    // The magnitude of the lowest 64-bit number, which has no positive counterpart.
    constexpr std::uint64_t lowestMagnitude = std::uint64_t{1} << 63;
    if (magnitude > (negative ? lowestMagnitude : lowestMagnitude - 1)) return false;
    const std::int64_t v = !negative                      ? static_cast<std::int64_t>(magnitude)
                           : magnitude == lowestMagnitude ? std::numeric_limits<std::int64_t>::min()
                                                          : -static_cast<std::int64_t>(magnitude);
    if (v < min || v > max) return false;
    value = v;
    return true;
}

} // namespace

bool readInteger(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& value) {
    const char* const end = text.data() + text.size();
    return readDigits(
        text.data(), [end](const char* p) { return p == end; }, min, max, value);
}

bool readIntegerText(const char* text, std::int64_t min, std::int64_t max, std::int64_t& value) {
    return text && readDigits(
                       text, [](const char* p) { return *p == '\0'; }, min, max, value);
}

std::optional<IntegerForm> integerForm(std::string_view text) {
    std::int64_t value = 0;
    if (!readInteger(text, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                     value))
        return std::nullopt;
    text.remove_prefix(std::min(text.find_first_not_of(" \t+-"), text.size()));
    const char* const end = text.data() + text.size();
    const auto prefix =
        static_cast<std::size_t>(hexPrefixLength(text.data(), [end](const char* p) { return p == end; }));
    IntegerForm form;
    form.prefix = std::string(text.substr(0, prefix));
    const std::string_view digits = text.substr(prefix);
    if (digits.size() > 1 && digits.front() == '0') form.width = static_cast<int>(digits.size());
    form.upperDigits = digits.find_first_of("abcdef") == std::string_view::npos;
    return form;
}

std::string writeInteger(std::int64_t value, const IntegerForm& form) {
    const bool hex = !form.prefix.empty();
    // The magnitude as unsigned, so that the most negative value has one too.
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const char* const letters = form.upperDigits ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string digits;
    do {
        digits.insert(digits.begin(), letters[magnitude % (hex ? 16 : 10)]);
        magnitude /= hex ? 16 : 10;
    } while (magnitude > 0);
    if (static_cast<int>(digits.size()) < form.width)
        digits.insert(0, static_cast<std::size_t>(form.width) - digits.size(), '0');
    return (value < 0 ? "-" : "") + form.prefix + digits;
}

} // namespace zz
