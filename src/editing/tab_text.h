#pragma once
// Blocks of cells as spreadsheets put them on the clipboard: cells separated by tabs, rows by line ends
// (CR LF, LF or a lone CR). A cell that starts with a double quote is quoted: it runs to the closing
// quote, holds tabs and line ends as they are and "" for one quote. A line end after the last row ends
// that row rather than starting an empty one.
#include <string>
#include <string_view>
#include <vector>

namespace zz {

// Rows of cell texts; rows may differ in length.
using TextBlock = std::vector<std::vector<std::string>>;

// Never fails: a quote that is never closed is read as an ordinary character of its cell. The empty
// text is no row at all.
TextBlock readTabText(std::string_view text);
// Rows joined by LF, with no line end after the last, so that one cell is the plain text of that cell;
// a cell holding a tab or a line end, or starting with a quote, is quoted.
std::string writeTabText(const TextBlock& block);
// Whether a text is a block rather than a text for one cell: it holds a tab or a line end.
bool isTabBlock(std::string_view text);

} // namespace zz
