#pragma once
// Integer text: the one reading of numbers typed into cells, fields and project files.
// Leading blanks, an optional sign, then decimal digits or hexadecimal digits after "$", "0x" or "x"
// (either case). Anything else - the empty text, trailing characters, a value outside the range - is
// not a number.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace zz {

// Reads `text` into `value` when it is a number within [min, max]; leaves `value` alone otherwise.
// A compile reads thousands of numbers, so the result is a plain flag rather than an optional.
bool readInteger(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& value);
// The same for a text ended by a zero byte, as an attribute of a parsed file holds it; null is no number.
bool readIntegerText(const char* text, std::int64_t min, std::int64_t max, std::int64_t& value);
inline bool readInteger(const char* text, std::int64_t min, std::int64_t max, std::int64_t& value) {
    // Nearly every number in a project file is a few plain decimal digits: read those right here, and
    // leave blanks, signs, hexadecimal and long runs to the full reading.
    if (text && text[0] >= '0' && text[0] <= '9') {
        std::int64_t v = text[0] - '0';
        for (int i = 1; i < 9; ++i) {
            const unsigned d = static_cast<unsigned char>(text[i]) - unsigned{'0'};
            if (d > 9) {
                if (text[i] != '\0' || v > max || v < min) break;
                value = v;
                return true;
            }
            v = v * 10 + d;
        }
    }
    return readIntegerText(text, min, max, value);
}

// The reading at one width: the caller's default for anything that is not a number of that width.
template <class Int, class Text> Int toInt(Text text, Int fallback) {
    std::int64_t value = fallback;
    readInteger(text, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max(), value);
    return static_cast<Int>(value);
}
template <class Int> std::optional<Int> parseInt(std::string_view text) {
    std::int64_t value = 0;
    if (!readInteger(text, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max(), value))
        return std::nullopt;
    return static_cast<Int>(value);
}

// How an integer was typed, so that other values can be written the same way (a series filled down a
// column): its hexadecimal prefix as typed ("$", "0x", "0X", "x", "X"; none for decimal), the case of its
// hexadecimal letters (upper when it has none) and, when it was typed with leading zeros, its digit
// count (otherwise 1: no padding).
struct IntegerForm {
    std::string prefix;
    bool upperDigits = true;
    int width = 1;
    bool operator==(const IntegerForm&) const = default;
};
// The form of `text`, or nullopt when it is not a 64-bit number.
std::optional<IntegerForm> integerForm(std::string_view text);
// `value` in `form`: a minus sign when negative, the prefix, then the digits padded with zeros to the width.
std::string writeInteger(std::int64_t value, const IntegerForm& form);

inline std::int32_t toInt32(std::string_view text, std::int32_t fallback) {
    return toInt(text, fallback);
}
inline std::int32_t toInt32(const char* text, std::int32_t fallback) {
    return toInt(text, fallback);
}
inline std::int64_t toInt64(std::string_view text, std::int64_t fallback) {
    return toInt(text, fallback);
}
inline std::optional<std::int32_t> parseInt32(std::string_view text) {
    return parseInt<std::int32_t>(text);
}
inline std::optional<std::int64_t> parseInt64(std::string_view text) {
    return parseInt<std::int64_t>(text);
}

} // namespace zz
