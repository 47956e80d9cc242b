#pragma once
// Turns the bytes of a text file into UTF-8 and splits it into lines, as language files need: a UTF-8 or
// UTF-16 byte-order mark decides the encoding; without one the bytes are UTF-8 when they are valid
// UTF-8, otherwise Windows-1252.
#include <string>
#include <string_view>

namespace zz {

// The text as UTF-8: a view of `bytes` themselves (after any byte-order mark) when they are UTF-8
// already, otherwise of `converted`, which receives the decoded text.
std::string_view decodeTextFile(std::string_view bytes, std::string& converted);
bool isValidUtf8(std::string_view bytes);
// Calls `line` with each line of `text`, split at CR LF, LF or CR.
template <class Line> void forEachLine(std::string_view text, Line line) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        line(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) line(text.substr(start));
}

} // namespace zz
