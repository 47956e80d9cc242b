/*
 * Tests fill-down and fill-series. Each one plans its edits as a list of cell writes for a
 * selection and does not change the table itself. A selection is given as its top-left and
 * bottom-right cell. The top row of the selection is the source, and only the rows below it are
 * written.
 */
#include "catalog/entries.h"
#include "editing/cell_fill.h"

#include <gtest/gtest.h>

namespace zz {
namespace {

// Six data rows: 1 check box column, 2 and 3 free text, 4 hidden.
RuleTable fillTable() {
    RuleTable t(RuleTableKind::Column, 7, 5);
    t.setCheckBoxColumn(1, true);
    t.setColumnHidden(4, true);
    return t;
}

// Keeps only the written texts, in the order returned, so the series cases compare values alone;
// where the first write lands is checked on its own.
std::vector<std::string> textsBelowTop(const std::vector<CellWrite>& writes) {
    std::vector<std::string> texts;
    for (const CellWrite& w : writes)
        texts.push_back(w.text);
    return texts;
}

TEST(CellFill, FillDownCopiesEachColumnsTopCellLeavingNumbersAndHiddenColumnsAlone) {
    RuleTable t = fillTable();
    t.setText(2, 1, "Y");
    t.setText(2, 2, "0x100");
    t.setText(2, 4, "hidden");
    t.setText(3, 2, "old");
    // Whole rows 2 to 4, as selected from the row numbers.
    const std::vector<CellWrite> expected = {{{3, 1}, "Y"},     {{4, 1}, "Y"}, {{3, 2}, "0x100"},
                                             {{4, 2}, "0x100"}, {{3, 3}, ""},  {{4, 3}, ""}};
    // Column by column, the top row 2 is copied into rows 3 and 4. The row-number column 0 and
    // hidden column 4 get no writes, "0x100" is copied as it stands rather than stepped, "old" is
    // overwritten, and the blank top of column 3 copies a blank.
    EXPECT_EQ(fillDownWrites(t, {{2, 0}, {4, 4}}), expected);
    EXPECT_TRUE(fillDownWrites(t, {{2, 2}, {2, 2}}).empty()) << "one row: nothing below the top";
    t.setText(2, 1, "");
    EXPECT_EQ(fillDownWrites(t, {{2, 1}, {3, 1}}), (std::vector<CellWrite>{{{3, 1}, "N"}}))
        << "an empty check box is unticked";
}

TEST(CellFill, FillSeriesContinuesInTheFormTheTopCellWasTyped) {
    struct Case {
        const char* name;
        const char* top;
        const char* second;
        std::vector<std::string> below;
    };
    const Case cases[] = {
        {"hexadecimal by one", "0x100", "", {"0x101", "0x102", "0x103"}},
        {"dollar, upper case", "$18", "", {"$19", "$1A", "$1B"}},
        {"lower case and leading zeros kept", "0x00fe", "", {"0x00ff", "0x0100", "0x0101"}},
        {"no padding without leading zeros", "0x10", "0xf", {"0xF", "0xE", "0xD"}},
        {"x prefix", "X7E", "", {"X7F", "X80", "X81"}},
        {"step of the first two", "10", "20", {"20", "30", "40"}},
        {"step down", "10", "7", {"7", "4", "1"}},
        {"hexadecimal step from a decimal second", "0x10", "32", {"0x20", "0x30", "0x40"}},
        {"a second that is no number steps by one", "5", "abc", {"6", "7", "8"}},
        {"through zero", "-2", "", {"-1", "0", "1"}},
        {"decimal width kept", "007", "", {"008", "009", "010"}},
    };
    for (const auto& c : cases) {
        RuleTable t = fillTable();
        t.setText(1, 2, c.top);
        t.setText(2, 2, c.second);
        // Row 1 is the top and row 2 sets the step: 10 then 7 steps by -3 to 7, 4, 1. The writes
        // begin at row 2, so the second cell is rewritten too. The form follows the top: "0x10"
        // has neither letters nor a leading zero, so stepping down by one writes "0xF".
        const SeriesPlan plan = fillSeriesWrites(t, {{1, 2}, {4, 2}});
        EXPECT_FALSE(plan.refusal) << c.name;
        EXPECT_EQ(textsBelowTop(plan.writes), c.below) << c.name;
        EXPECT_EQ(plan.writes.front().at, (CellPos{2, 2})) << c.name;
    }
}

TEST(CellFill, FillSeriesRefusesATopCellThatHoldsNoNumber) {
    for (const char* top : {"speed", "", "1.5", "0x"}) {
        RuleTable t = fillTable();
        t.setText(1, 2, "1");
        t.setText(1, 3, top);
        // Column 2 has a valid top of "1", but the bad top of column 3 refuses the whole
        // selection.
        const SeriesPlan plan = fillSeriesWrites(t, {{1, 2}, {3, 3}});
        EXPECT_EQ(plan.refusal, Message::entry(kEntryFillSeriesNoNumber)) << top;
        EXPECT_TRUE(plan.writes.empty()) << "column 2 is not filled either: " << top;
    }
}

TEST(CellFill, FillSeriesEndsWhereTheNumbersWouldLeaveSixtyFourBits) {
    RuleTable t = fillTable();
    t.setText(1, 2, "9223372036854775806");
    const SeriesPlan plan = fillSeriesWrites(t, {{1, 2}, {4, 2}});
    // The top is one below the largest signed 64-bit value, so only that largest value is written
    // and the two rows after it stay untouched.
    EXPECT_EQ(plan.writes, (std::vector<CellWrite>{{{2, 2}, "9223372036854775807"}}));
}

} // namespace
} // namespace zz
