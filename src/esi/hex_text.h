#pragma once
// Hexadecimal forms of the slave description file: numbers with a minimum digit count and binary
// data as digit pairs, always upper case.
#include <cstdint>
#include <string>
#include <string_view>

namespace zz {

// Upper-case hexadecimal of `value`, left-padded with zeros to at least `minDigits` digits.
std::string hexUpper(std::uint64_t value, int minDigits);
// Two upper-case hexadecimal digits per byte, in order.
std::string hexDigitsOf(std::string_view bytes);

} // namespace zz
