#pragma once
// Upper-case hexadecimal, written the one way the product's files, reports and logs use it: numbers with a
// minimum digit count, binary data as digit pairs, and CAN identifiers as every screen shows them.
#include <cstdint>
#include <string>
#include <string_view>

namespace zz {

// Upper-case hexadecimal of `value`, left-padded with zeros to at least `minDigits` digits.
std::string hexUpper(std::uint64_t value, int minDigits);
// The same, appended (no allocation of its own, for logs written line by line).
void appendHexUpper(std::string& out, std::uint64_t value, int minDigits);
// Two upper-case hexadecimal digits per byte, in order.
std::string hexDigitsOf(std::string_view bytes);
// A CAN identifier as the data map, the import and the replay show it: "0x" and at least three digits for a
// standard frame, eight for an extended one ("0x181", "0x18FF1020").
std::string canIdentifierHex(std::uint32_t identifier, bool extended);

} // namespace zz
