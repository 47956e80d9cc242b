/*
 * Tests readTabText, which splits tab-separated clipboard text into rows of cells, and
 * writeTabText, which joins rows back so that both it and a spreadsheet can read them. isTabBlock
 * tells a block apart from plain text.
 */
#include "editing/tab_text.h"

#include <gtest/gtest.h>

namespace zz {
namespace {

TEST(TabText, ReadsASpreadsheetsClipboard) {
    // Two rows as a spreadsheet puts them on the clipboard: CR LF after every row, the last one too; a
    // quoted cell holding a line end, a tab and doubled quotes; empty cells kept in place.
    const std::string clipboard = "Y\t0x181\t2.0A (11 bits)\t\t8\r\n"
                                  "N\t\"two\r\nlines\"\t\"say \"\"hi\"\"\tthere\"\t\t\r\n";
    const TextBlock expected = {{"Y", "0x181", "2.0A (11 bits)", "", "8"},
                                {"N", "two\r\nlines", "say \"hi\"\tthere", "", ""}};
    // The quoted cell keeps its CR LF and tab, and its doubled quotes become single ones. The
    // final CR LF ends the last row without adding an empty row.
    EXPECT_EQ(readTabText(clipboard), expected);
}

TEST(TabText, LineEndsEmptyCellsAndStrayQuotes) {
    struct Case {
        const char* name;
        const char* text;
        TextBlock block;
    };
    const Case cases[] = {
        {"nothing", "", {}},
        {"one cell", "abc", {{"abc"}}},
        {"one cell and its line end", "abc\r\n", {{"abc"}}},
        {"only the last line end is dropped", "a\n\n", {{"a"}, {""}}},
        {"LF rows", "a\tb\nc\td", {{"a", "b"}, {"c", "d"}}},
        {"lone CR rows", "a\rb\r", {{"a"}, {"b"}}},
        {"ragged rows and blank edges", "\ta\t\nb", {{"", "a", ""}, {"b"}}},
        {"a quote inside a cell is a character", "ab\"c\td", {{"ab\"c", "d"}}},
        {"text after the closing quote stays in the cell", "\"ab\"c\td", {{"abc", "d"}}},
        {"a quote never closed is a character", "\"abc\tdef\nx", {{"\"abc", "def"}, {"x"}}},
        {"an empty quoted cell", "\"\"\tx", {{"", "x"}}},
    };
    // CR LF, a lone LF and a lone CR each end a row, and only the very last line end is dropped. A
    // quote opens a quoted cell only at the start of a cell and only if it is closed.
    for (const auto& c : cases)
        EXPECT_EQ(readTabText(c.text), c.block) << c.name;
}

TEST(TabText, WritesWhatItAndSpreadsheetsReadBack) {
    // Rows are joined with a tab and LF, with no line end after the last row.
    EXPECT_EQ(writeTabText({{"Y", "0x181"}, {"N", ""}}), "Y\t0x181\nN\t");
    EXPECT_EQ(writeTabText({{"one cell"}}), "one cell") << "a single cell is its plain text";

    const TextBlock awkward = {{"tab\there", "line\nend", "\"quoted\"", "in\"side"},
                               {"", "cr\rlf\r\n", "", ""}};
    EXPECT_EQ(writeTabText(awkward).find("\"in"), std::string::npos) << "a quote inside a cell is left alone";
    // Cells holding a tab, a line end or a leading quote are quoted, so the whole block reads back
    // unchanged.
    EXPECT_EQ(readTabText(writeTabText(awkward)), awkward);
}

TEST(TabText, ABlockHoldsATabOrALineEnd) {
    // A tab, a CR or an LF anywhere makes a block; quotes alone do not, and empty text is not one.
    EXPECT_TRUE(isTabBlock("a\tb"));
    EXPECT_TRUE(isTabBlock("a\r\n"));
    EXPECT_TRUE(isTabBlock("\n"));
    EXPECT_FALSE(isTabBlock("plain text, \"quoted\""));
    EXPECT_FALSE(isTabBlock(""));
}

} // namespace
} // namespace zz
