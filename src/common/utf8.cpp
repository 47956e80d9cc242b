/*
 * Decodes one UTF-8 sequence and advances the caller's position past it.
 */
#include "common/utf8.h"

namespace zz {

std::optional<char32_t> decodeUtf8At(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t extra = 0;
    char32_t c = 0;
    // The smallest code point each length may encode; a smaller result is overlong, for example C0
    // 80 giving 0.
    char32_t min = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, min = 0x10000;
    } else {
        ++pos;
        return std::nullopt;
    }
    // The last continuation byte must be a valid index. For example, a three-byte lead at pos 5
    // needs a size of at least 8.
    if (pos + extra >= text.size()) {
        ++pos;
        return std::nullopt;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[pos + k]);
        if ((b & 0xC0) != 0x80) {
            // Each failure moves exactly one byte on, so a caller's loop resumes at the next byte.
            ++pos;
            return std::nullopt;
        }
        c = (c << 6) | (b & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return std::nullopt;
    }
    pos += extra + 1;
    return c;
}

} // namespace zz
