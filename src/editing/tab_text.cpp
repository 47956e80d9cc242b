#include "editing/tab_text.h"

namespace zz {
namespace {

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Reads a quoted cell starting at text[at] (the opening quote). On success `at` is just past the
// closing quote; false when the quote is never closed.
bool readQuoted(std::string_view text, std::size_t& at, std::string& cell) {
    std::string value;
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] != '"') {
            value += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '"') {
            value += '"';
            ++i;
            continue;
        }
        cell = std::move(value);
        at = i + 1;
        return true;
    }
    return false;
}

} // namespace

TextBlock readTabText(std::string_view text) {
    TextBlock block;
    if (text.empty()) return block;
    block.emplace_back().emplace_back();
    std::size_t at = 0;
    bool cellStart = true;
    while (at < text.size()) {
        const char c = text[at];
        if (cellStart && c == '"' && readQuoted(text, at, block.back().back())) {
            cellStart = false;
            continue; // what follows the closing quote up to the next separator stays in the cell
        }
        cellStart = false;
        if (c == '\t') {
            block.back().emplace_back();
            cellStart = true;
            ++at;
        } else if (isLineEnd(c)) {
            at += c == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
            if (at == text.size()) break; // the line end of the last row
            block.emplace_back().emplace_back();
            cellStart = true;
        } else {
            block.back().back() += c;
            ++at;
        }
    }
    return block;
}

std::string writeTabText(const TextBlock& block) {
    std::string out;
    for (std::size_t r = 0; r < block.size(); ++r) {
        if (r > 0) out += '\n';
        for (std::size_t c = 0; c < block[r].size(); ++c) {
            if (c > 0) out += '\t';
            const std::string& cell = block[r][c];
            if (!isTabBlock(cell) && (cell.empty() || cell.front() != '"')) {
                out += cell;
                continue;
            }
            out += '"';
            for (const char ch : cell) {
                if (ch == '"') out += '"';
                out += ch;
            }
            out += '"';
        }
    }
    return out;
}

bool isTabBlock(std::string_view text) {
    return text.find_first_of("\t\r\n") != std::string_view::npos;
}

} // namespace zz
