#include "common/xml_text.h"

#include "common/utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace zz {
namespace {

// Characters XML 1.0 allows in a document at all.
bool xmlAllows(char32_t c) {
    if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
    return c != 0xFFFE && c != 0xFFFF;
}

// The bytes that stand for themselves: ASCII from the blank up, but for the four that XML reserves here.
constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> plain{};
    for (int b = 0x20; b < 0x80; ++b)
        plain[static_cast<std::size_t>(b)] = b != '&' && b != '<' && b != '>' && b != '"';
    return plain;
}();

} // namespace

void appendXmlText(std::string& out, std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        // Names are mostly plain ASCII: each run of it goes over in one piece, found by the standard
        // library's search rather than a loop of our own, which the fuzz builds would trace byte by byte.
        const std::size_t run = pos;
        pos = static_cast<std::size_t>(
            std::find_if_not(text.begin() + static_cast<std::ptrdiff_t>(pos), text.end(),
                             [](char c) { return kPlain[static_cast<unsigned char>(c)]; }) -
            text.begin());
        out.append(text, run, pos - run);
        if (pos == text.size()) break;
        char32_t c = decodeUtf8At(text, pos).value_or(kReplacementCharacter);
        if (!xmlAllows(c)) c = kReplacementCharacter;
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default: {
            // Everything else as a numeric reference, tab and line breaks too: a name stays on its own
            // line and keeps them when read back.
            char number[16];
            const auto end = std::to_chars(number, number + sizeof number, static_cast<std::uint32_t>(c)).ptr;
            out += "&#";
            out.append(number, end);
            out += ';';
        }
        }
    }
}

std::string xmlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendXmlText(out, text);
    return out;
}

} // namespace zz
