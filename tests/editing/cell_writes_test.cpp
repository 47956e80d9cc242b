/*
 * Tests how typed or pasted text becomes a cell value. cellValueFor judges one cell and gives
 * either the text to store or the reason for skipping it; fitChoice matches text to a drop-down
 * choice; positionCellText reads byte positions. writeCells applies a batch of writes, judging
 * each cell in turn and running a follow-up after each change, and skippedCellsMessage turns its
 * count into one message.
 */
#include "catalog/entries.h"
#include "editing/cell_writes.h"

#include <gtest/gtest.h>

namespace zz {
namespace {

// Three data rows laid out as a variable list: 1 Enable check box, 2 Type drop-down, 3 Length (locked
// in row 1, holding "2"), 4 hidden, 5 Name.
RuleTable variableLikeTable() {
    // The check boxes are set cell by cell here, whereas the column-kind fill table marks a whole
    // column with setCheckBoxColumn.
    RuleTable t(RuleTableKind::CheckBox, 4, 6);
    for (int r = 1; r < 4; ++r)
        t.cell(r, 1).checkBox = true;
    t.setText(1, 3, "2");
    // Only row 1's Length is locked, so rows 2 and 3 give the unlocked case.
    t.cell(1, 3).readOnly = true;
    t.setColumnHidden(4, true);
    return t;
}

// Column 2 is a drop-down of three types.
const ColumnChoices kTypeChoices = {{}, {}, {{"Int16", "Int32", "String"}}};

// One follow-up call: the cell that changed and the text it held before the write, so both the
// order of calls and the earlier values can be compared.
struct Stored {
    CellPos at;
    std::string previous;
    bool operator==(const Stored&) const = default;
};

TEST(CellWrites, EachCellTakesOnlyWhatSuitsIt) {
    using enum SkipReason;
    struct Case {
        const char* name;
        CellPos at;
        const char* text;
        std::optional<std::string> value;
        // Cases that expect a skip but name no reason default to OutsideTable: the row-number
        // column, the header row and every cell past an edge.
        SkipReason why = OutsideTable; // when skipped
    };
    const Case cases[] = {
        {"free text as it is", {2, 5}, " any text ", " any text "},
        {"check box Y", {2, 1}, "Y", "Y"},
        {"check box any case", {2, 1}, "tRuE", "Y"},
        {"check box 0", {2, 1}, "0", "N"},
        {"check box false", {2, 1}, "FALSE", "N"},
        {"check box lower n", {2, 1}, "n", "N"},
        {"check box other word", {2, 1}, "yes", std::nullopt, NotYesNo},
        {"check box blank", {2, 1}, "", std::nullopt, NotYesNo},
        {"a listed choice", {2, 2}, "Int16", "Int16"},
        {"a choice in another case", {2, 2}, "INT16", "Int16"},
        {"a unique beginning", {2, 2}, "str", "String"},
        {"a beginning of two choices", {2, 2}, "int", std::nullopt, SeveralChoices},
        {"an unlisted choice", {2, 2}, "Int17", std::nullopt, NotAChoice},
        {"a blank choice leaves the cell unused", {2, 2}, "", ""},
        {"unlocked Length", {2, 3}, "7", "7"},
        {"locked Length", {1, 3}, "7", std::nullopt, Locked},
        {"locked Length already showing it", {1, 3}, "2", "2"},
        {"hidden column", {2, 4}, "x", std::nullopt, Hidden},
        {"row number", {2, 0}, "x", std::nullopt},
        {"header row", {0, 5}, "x", std::nullopt},
        {"past the last row", {4, 5}, "x", std::nullopt},
        {"past the last column", {2, 6}, "x", std::nullopt},
        {"before the table", {-1, -1}, "x", std::nullopt},
    };
    const RuleTable t = variableLikeTable();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A check box takes Y, N, true, false and 0 in any case and stores Y or N, but refuses
        // words such as "yes" and a blank. A locked cell still takes text equal to what it already
        // shows.
        const CellValue value = cellValueFor(t, c.at, c.text, kTypeChoices);
        EXPECT_EQ(value.text, c.value);
        // The reason is checked only where the case expects a skip.
        if (!c.value) {
            EXPECT_EQ(value.why, c.why);
        }
    }
}

// A typed or pasted text stands for the choice it equals, then the one it equals in another case, then
// the one choice it begins; a text that fits two choices stands for none.
TEST(CellWrites, ATextStandsForTheOneChoiceItNamesOrBegins) {
    // These two CAN types share the beginning "2.0", so "2.0" fits both while "2.0a" fits only
    // one, in either case.
    const std::vector<std::string> canTypes = {"2.0A (11 bits)", "2.0B (29 bits)"};
    // "INT16x" and "int16x" differ only in case, and "Int16" begins both, so these choices
    // exercise every matching rule against one another.
    const std::vector<std::string> types = {"Bool", "Int8", "Int16", "UInt16", "INT16x", "int16x"};
    struct Case {
        const char* name;
        const std::vector<std::string>& choices;
        const char* text;
        std::optional<std::string> choice;
        bool ambiguous;
    };
    const Case cases[] = {
        {"exactly", types, "Int16", "Int16", false},
        {"in capitals", types, "INT16", "Int16", false},
        {"blanks around", types, "  bool ", "Bool", false},
        {"a unique beginning", types, "ui", "UInt16", false},
        {"the CAN type by its name", canTypes, "2.0a", "2.0A (11 bits)", false},
        {"a beginning of both CAN types", canTypes, "2.0", std::nullopt, true},
        {"a beginning of three types", types, "int", std::nullopt, true},
        {"an exact choice beside a longer one", types, "Int16", "Int16", false},
        {"exactly, beside a choice equal but for case", types, "int16x", "int16x", false},
        {"two choices equal but for case", types, "Int16X", std::nullopt, true},
        {"no choice", types, "Float", std::nullopt, false},
        {"more than a choice", types, "Bool8", std::nullopt, false},
        {"blank", types, "  ", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An exact match wins first, then a case-blind one, then a unique beginning. The ambiguous
        // flag is set only when two or more choices tie at that first rule, so "Int16X" fits both
        // case-blind twins and gets none. A blank or unmatched text gives no choice and no
        // ambiguity.
        const ChoiceFit fit = fitChoice(c.choices, c.text);
        EXPECT_EQ(fit.choice, c.choice);
        EXPECT_EQ(fit.ambiguous, c.ambiguous);
    }
}

// A byte-position cell never changes a number from what was typed or pasted, except to write a position
// in decimal: a number past the limit stays for OK's check to refuse with the limit named.
TEST(CellWrites, AByteCellTakesAPositionNoneOrAnyNumberAsWritten) {
    // The limit given is 100. Numbers are trimmed, and a hexadecimal or dollar form is rewritten
    // in decimal ("$63" becomes "99"), while 100, 2500 and -1 are kept as typed. "n" in any case
    // stands for None, but a longer word such as "Nonesuch" is refused.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"5", "5"},
        {" 0x10 ", "16"},
        {"$63", "99"},
        {"100", "100"},
        {"2500", "2500"},
        {"-1", "-1"},
        {"n", "None"},
        {" NONE", "None"},
        {"Nonesuch", std::nullopt},
        {"five", std::nullopt},
        {"0x", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(positionCellText(text, 100), expected) << text;

    const RuleTable t = variableLikeTable();
    // Only column 5 gets an entry past the empty ones: no choices and the 100 of the position
    // reads above. The results show it is then read as a byte-position cell.
    const ColumnChoices positions = {{}, {}, {}, {}, {}, {{}, 100}};
    EXPECT_EQ(cellValueFor(t, {2, 5}, "2500", positions).text, "2500");
    const CellValue word = cellValueFor(t, {2, 5}, "five", positions);
    EXPECT_EQ(word.text, std::nullopt);
    EXPECT_EQ(word.why, SkipReason::NotAPosition);
}

TEST(CellWrites, APastedBlockSkipsAndCountsWhatCannotTakeItsText) {
    RuleTable t = variableLikeTable();
    t.cell(2, 1).ticked = true;
    t.setText(2, 5, "old");
    const TextBlock block = {{"1", "Int16", "7", "h", "speed", "past the edge"},
                             {"FALSE", "int", "8", "h", "load"},
                             {"maybe", "", "9"},
                             {"Y"}};
    std::vector<Stored> stored;
    const CellWriteCount count =
        writeCells(t, pasteWrites({1, 1}, block), kTypeChoices, [&](CellPos p, const std::string& previous) {
            stored.push_back({p, previous});
        });

    // Row 1: locked Length, hidden column, past the last column. Row 2: a Type that begins two, the
    // hidden column. Row 3: the check box. Row 4: past the last row. The first three are named.
    using enum SkipReason;
    // Only the first three skips carry a position and reason; the other four are only counted.
    EXPECT_EQ(count, (CellWriteCount{8, 7, {{{1, 3}, Locked}, {{1, 4}, Hidden}, {{1, 6}, OutsideTable}}}));
    EXPECT_TRUE(t.isTicked(1, 1));
    EXPECT_EQ(t.text(1, 2), "Int16");
    EXPECT_EQ(t.text(1, 3), "2");
    EXPECT_EQ(t.text(1, 4), "");
    EXPECT_EQ(t.text(1, 5), "speed");
    EXPECT_FALSE(t.isTicked(2, 1));
    EXPECT_EQ(t.text(2, 2), "");
    EXPECT_EQ(t.text(2, 3), "8");
    EXPECT_EQ(t.text(2, 5), "load");
    EXPECT_FALSE(t.isTicked(3, 1));
    EXPECT_EQ(t.text(3, 3), "9");
    // The follow-up runs for each cell that changed, in reading order; the blank Type of row 3 changed
    // nothing.
    const std::vector<Stored> expected = {{{1, 1}, ""}, {{1, 2}, ""},    {{1, 5}, ""}, {{2, 1}, ""},
                                          {{2, 3}, ""}, {{2, 5}, "old"}, {{3, 3}, ""}};
    EXPECT_EQ(stored, expected);
}

TEST(CellWrites, ALaterCellIsJudgedAfterTheFollowUpOfAnEarlierOne) {
    // The follow-up of a Type fixes the Length and locks it, as the variable editor does for Int16, and
    // frees it again for String.
    RuleTable t = variableLikeTable();
    // The rule captures the same table that writeCells edits, so whatever it changes is visible to
    // the cells judged after it.
    const auto typeRule = [&](CellPos p, const std::string&) {
        if (p.column != 2) return;
        const bool fixed = t.text(p.row, 2) == "Int16";
        t.cell(p.row, 3).readOnly = fixed;
        if (fixed) t.setText(p.row, 3, "2");
    };
    // Row 1's Length starts out locked, but the String follow-up unlocks it before "40" reaches
    // column 3, so both cells are taken.
    const auto freed = writeCells(t, pasteWrites({1, 2}, {{"String", "40"}}), kTypeChoices, typeRule);
    EXPECT_EQ(freed, (CellWriteCount{2, 0, {}}));
    EXPECT_EQ(t.text(1, 3), "40");

    const auto locked = writeCells(t, pasteWrites({2, 2}, {{"Int16", "40"}}), kTypeChoices, typeRule);
    // Here the Int16 follow-up locks row 2's Length and writes "2", so the "40" that follows no
    // longer matches and is skipped as locked.
    EXPECT_EQ(locked, (CellWriteCount{1, 1, {{{2, 3}, SkipReason::Locked}}}));
    EXPECT_EQ(t.text(2, 3), "2");
}

// The message names the first skipped cells by column title and row, each with why, and counts the
// rest, every count in the singular or the plural.
TEST(CellWrites, OneMessageNamesTheFirstSkippedCellsAndCountsTheRest) {
    RuleTable t = variableLikeTable();
    t.setHeader(1, "Enable");
    t.setHeader(2, "Type");
    t.setHeader(3, "Length");
    using enum SkipReason;
    const CellWriteCount threeOfFive{
        1, 5, {{{2, 3}, Locked}, {{3, 2}, SeveralChoices}, {{1, 6}, OutsideTable}}};
    // Nothing skipped gives no message, however many cells were taken.
    EXPECT_EQ(skippedCellsMessage(kEntryCellsPasted, {5, 0, {}}, t), std::nullopt);
    // A count of 1 takes the singular entry and 5 the plural. Each named cell is shown as its
    // column title, the in-row entry, the row number and its reason. The outside cell at column 6
    // has no title, so it is named by its row alone. The closing count is 5 skipped minus 3 named,
    // which is 2.
    EXPECT_EQ(skippedCellsMessage(kEntryCellsFilled, threeOfFive, t), Message::entry(kEntryCellsFilled)
                                                                          .then("1")
                                                                          .then(kEntryCellTaken)
                                                                          .then("5")
                                                                          .then(kEntryCellsSkipped)
                                                                          .then(": ")
                                                                          .then("Length")
                                                                          .then(kEntrySkippedInRow)
                                                                          .then("2")
                                                                          .then(kEntrySkippedLocked)
                                                                          .then(", ")
                                                                          .then("Type")
                                                                          .then(kEntrySkippedInRow)
                                                                          .then("3")
                                                                          .then(kEntrySkippedSeveralChoices)
                                                                          .then(", ")
                                                                          .then(kEntrySkippedRow)
                                                                          .then("1")
                                                                          .then(kEntrySkippedOutsideTable)
                                                                          .then(kEntrySkippedAnd)
                                                                          .then("2")
                                                                          .then(kEntrySkippedMore)
                                                                          .then("."));
    const CellWriteCount one{2, 1, {{{2, 1}, NotYesNo}}};
    // When every skip is named, the "and more" part is left out.
    EXPECT_EQ(skippedCellsMessage(kEntryCellsPasted, one, t), Message::entry(kEntryCellsPasted)
                                                                  .then("2")
                                                                  .then(kEntryCellsTaken)
                                                                  .then("1")
                                                                  .then(kEntryCellSkipped)
                                                                  .then(": ")
                                                                  .then("Enable")
                                                                  .then(kEntrySkippedInRow)
                                                                  .then("2")
                                                                  .then(kEntrySkippedNotYesNo)
                                                                  .then("."));
}

} // namespace
} // namespace zz
