#include "common/xml_text.h"

#include "common/utf8.h"

#include <cstdint>

namespace zz {
namespace {

// Characters XML 1.0 allows in a document at all.
bool xmlAllows(char32_t c) {
    if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
    return c != 0xFFFE && c != 0xFFFF;
}

} // namespace

std::string xmlText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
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
        default:
            // Tab and line breaks as references too: a name stays on its own line and keeps them when
            // read back.
            if (c >= 0x20 && c < 0x80)
                out.push_back(static_cast<char>(c));
            else
                out += "&#" + std::to_string(static_cast<std::uint32_t>(c)) + ";";
        }
    }
    return out;
}

} // namespace zz
