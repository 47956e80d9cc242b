#pragma once
// Integer text: the one reading of numbers typed into cells, fields and project files.
// Leading blanks, an optional sign, then decimal digits or hexadecimal digits after "$", "0x" or "x"
// (either case). Anything else - the empty text, trailing characters, a value outside the range - is
// not a number.
#include <cstdint>
#include <optional>
#include <string_view>

namespace zz {

std::optional<std::int32_t> parseInt32(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);

inline std::int32_t toInt32(std::string_view text, std::int32_t fallback) {
    return parseInt32(text).value_or(fallback);
}
inline std::int64_t toInt64(std::string_view text, std::int64_t fallback) {
    return parseInt64(text).value_or(fallback);
}

} // namespace zz
