/*
 * Builds the typed literals of generated Structured Text by joining a type prefix, a '#' and the
 * value's text: signed and unsigned integers use decimal text, an LWORD gets the base-16 marker
 * before text from hexUpper, and a real uses the shortest round-trip text of the double, reshaped
 * so it always carries a fraction and an upper-case exponent.
 */
#include "plc/iec_literals.h"

#include "common/hex_text.h"

#include <charconv>

namespace zz {

std::string lwordLiteral(std::uint64_t value) {
    return "LWORD#16#" + hexUpper(value, 1);
}

std::string integerLiteral(std::string_view type, std::int64_t value) {
    return std::string(type) + "#" + std::to_string(value);
}

std::string unsignedLiteral(std::string_view type, std::uint64_t value) {
    return std::string(type) + "#" + std::to_string(value);
}

std::string realLiteral(std::string_view type, double value) {
    char buffer[64];
    // With no format argument to_chars writes the shortest text that reads back as the same
    // double, in fixed or scientific form, whichever is shorter, so an exponent may or may not
    // appear.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string digits(buffer, end);
    // A real literal has a fraction and an upper-case exponent: 1e-05 becomes 1.0E-05, 5 becomes 5.0.
    std::size_t exponent = digits.find('e');
    std::string mantissa = digits.substr(0, exponent);
    if (mantissa.find('.') == std::string::npos) mantissa += ".0";
    std::string out = std::string(type) + "#" + mantissa;
    if (exponent != std::string::npos) out += "E" + digits.substr(exponent + 1);
    return out;
}

} // namespace zz
