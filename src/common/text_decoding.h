#pragma once
// Turns the bytes of a text file into UTF-8 and splits it into lines, as language files and CAN databases
// need: a UTF-8 or UTF-16 byte-order mark decides the encoding; without one the bytes are UTF-8 when they
// are valid UTF-8, otherwise Windows-1252.
#include <algorithm>
#include <string>
#include <string_view>

namespace zz {

// The text as UTF-8: a view of `bytes` themselves (after any byte-order mark) when they are UTF-8
// already, otherwise of `converted`, which receives the decoded text.
std::string_view decodeTextFile(std::string_view bytes, std::string& converted);
bool isValidUtf8(std::string_view bytes);
// Calls `line` with each line of `text`, split at CR LF, LF or CR.
template <class Line> void forEachLine(std::string_view text, Line line) {
    // The next CR and the next LF, each looked for again only once a line has passed it.
    std::size_t cr = text.find('\r');
    std::size_t lf = text.find('\n');
    for (std::size_t start = 0; start < text.size();) {
        if (cr < start) cr = text.find('\r', start);
        if (lf < start) lf = text.find('\n', start);
        const std::size_t end = std::min(cr, lf);
        if (end == std::string_view::npos) {
            line(text.substr(start));
            return;
        }
        line(text.substr(start, end - start));
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
}

} // namespace zz
