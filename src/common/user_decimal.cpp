#include "common/user_decimal.h"

#include "common/text.h"

#include <charconv>
#include <cmath>
#include <locale>
#include <stdexcept>
#include <string>

namespace zz {

char userDecimalSeparator() {
    // Read once: making the user's locale costs more than checking a whole variable table, and the
    // variable check asks for it on every check.
    static const char separator = [] {
        try {
            return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
        } catch (const std::runtime_error&) {
            return '.'; // the environment names a locale this system does not have
        }
    }();
    return separator;
}

std::optional<float> parseUserDecimal(std::string_view text, char separator) {
    std::string_view s = trimView(text);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    // Rebuild the number in the one form from_chars reads, checking the grammar on the way.
    std::string plain;
    std::size_t i = 0;
    std::size_t digits = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits)
        plain += s[i];
    if (i < s.size() && s[i] == separator) {
        plain += '.';
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits)
            plain += s[i];
    }
    if (digits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
        std::size_t exponentDigits = 0;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++exponentDigits)
            plain += s[i];
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    float value = 0;
    const auto r = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (r.ec != std::errc() || r.ptr != plain.data() + plain.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace zz
