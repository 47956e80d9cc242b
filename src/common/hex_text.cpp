/*
 * Writes upper-case hexadecimal. Every public function goes through appendHexUpper, which collects
 * digits lowest first in a 16-character buffer (enough for any 64-bit value), pads with zeros,
 * then appends the digits in reverse.
 */
#include "common/hex_text.h"

namespace zz {
namespace {
constexpr char kDigits[] = "0123456789ABCDEF";
}

void appendHexUpper(std::string& out, std::uint64_t value, int minDigits) {
    char reversed[16];
    int n = 0;
    // The do-while writes at least one digit, so zero gives "0".
    do {
        reversed[n++] = kDigits[value & 0xF];
        value >>= 4;
    } while (value != 0);
    // Pads only up to minDigits, e.g. 0x1A with 3 gives "01A"; a smaller minDigits adds nothing.
    for (int pad = n; pad < minDigits; ++pad)
        out += '0';
    while (n > 0)
        out += reversed[--n];
}

std::string hexUpper(std::uint64_t value, int minDigits) {
    std::string out;
    appendHexUpper(out, value, minDigits);
    return out;
}

std::string hexDigitsOf(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes)
        appendHexUpper(out, b, 2);
    return out;
}

std::string canIdentifierHex(std::uint32_t identifier, bool extended) {
    std::string out = "0x";
    appendHexUpper(out, identifier, extended ? 8 : 3);
    return out;
}

} // namespace zz
