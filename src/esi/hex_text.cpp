/*
 * Renders numbers and bytes as upper-case hexadecimal, one table digit per four bits.
 */
#include "esi/hex_text.h"

namespace zz {
namespace {
constexpr char kDigits[] = "0123456789ABCDEF";
}

std::string hexUpper(std::uint64_t value, int minDigits) {
    std::string reversed;
    // The do-while gives 0 the digit "0"; digits gather lowest first, so 0x1A with minDigits 4
    // becomes "A1", then "A100", and is reversed to "001A".
    do {
        reversed.push_back(kDigits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    while (static_cast<int>(reversed.size()) < minDigits)
        reversed.push_back('0');
    return {reversed.rbegin(), reversed.rend()};
}

std::string hexDigitsOf(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0xF]);
    }
    return out;
}

} // namespace zz
