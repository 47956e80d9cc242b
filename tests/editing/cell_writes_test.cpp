#include "catalog/entries.h"
#include "editing/cell_writes.h"

#include <gtest/gtest.h>

namespace zz {
namespace {

// Three data rows laid out as a variable list: 1 Enable check box, 2 Type drop-down, 3 Length (locked
// in row 1, holding "2"), 4 hidden, 5 Name.
RuleTable variableLikeTable() {
    RuleTable t(RuleTableKind::CheckBox, 4, 6);
    for (int r = 1; r < 4; ++r)
        t.cell(r, 1).checkBox = true;
    t.setText(1, 3, "2");
    t.cell(1, 3).readOnly = true;
    t.setColumnHidden(4, true);
    return t;
}

const ColumnChoices kTypeChoices = {{}, {}, {"Int16", "String"}};

struct Stored {
    CellPos at;
    std::string previous;
    bool operator==(const Stored&) const = default;
};

TEST(CellWrites, EachCellTakesOnlyWhatSuitsIt) {
    struct Case {
        const char* name;
        CellPos at;
        const char* text;
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"free text as it is", {2, 5}, " any text ", " any text "},
        {"check box Y", {2, 1}, "Y", "Y"},
        {"check box any case", {2, 1}, "tRuE", "Y"},
        {"check box 0", {2, 1}, "0", "N"},
        {"check box false", {2, 1}, "FALSE", "N"},
        {"check box lower n", {2, 1}, "n", "N"},
        {"check box other word", {2, 1}, "yes", std::nullopt},
        {"check box blank", {2, 1}, "", std::nullopt},
        {"a listed choice", {2, 2}, "Int16", "Int16"},
        {"a choice in another case", {2, 2}, "int16", std::nullopt},
        {"an unlisted choice", {2, 2}, "Int17", std::nullopt},
        {"a blank choice leaves the cell unused", {2, 2}, "", ""},
        {"unlocked Length", {2, 3}, "7", "7"},
        {"locked Length", {1, 3}, "7", std::nullopt},
        {"locked Length already showing it", {1, 3}, "2", "2"},
        {"hidden column", {2, 4}, "x", std::nullopt},
        {"row number", {2, 0}, "x", std::nullopt},
        {"header row", {0, 5}, "x", std::nullopt},
        {"past the last row", {4, 5}, "x", std::nullopt},
        {"past the last column", {2, 6}, "x", std::nullopt},
        {"before the table", {-1, -1}, "x", std::nullopt},
    };
    const RuleTable t = variableLikeTable();
    for (const auto& c : cases)
        EXPECT_EQ(cellValueFor(t, c.at, c.text, kTypeChoices), c.value) << c.name;
}

TEST(CellWrites, APastedBlockSkipsAndCountsWhatCannotTakeItsText) {
    RuleTable t = variableLikeTable();
    t.cell(2, 1).ticked = true;
    t.setText(2, 5, "old");
    const TextBlock block = {{"1", "Int16", "7", "h", "speed", "past the edge"},
                             {"FALSE", "int16", "8", "h", "load"},
                             {"maybe", "", "9"},
                             {"Y"}};
    std::vector<Stored> stored;
    const CellWriteCount count =
        writeCells(t, pasteWrites({1, 1}, block), kTypeChoices, [&](CellPos p, const std::string& previous) {
            stored.push_back({p, previous});
        });

    // Row 1: locked Length, hidden column, past the last column. Row 2: the Type's case, the hidden
    // column. Row 3: the check box. Row 4: past the last row.
    EXPECT_EQ(count, (CellWriteCount{8, 7}));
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
    const auto typeRule = [&](CellPos p, const std::string&) {
        if (p.column != 2) return;
        const bool fixed = t.text(p.row, 2) == "Int16";
        t.cell(p.row, 3).readOnly = fixed;
        if (fixed) t.setText(p.row, 3, "2");
    };
    const auto freed = writeCells(t, pasteWrites({1, 2}, {{"String", "40"}}), kTypeChoices, typeRule);
    EXPECT_EQ(freed, (CellWriteCount{2, 0}));
    EXPECT_EQ(t.text(1, 3), "40");

    const auto locked = writeCells(t, pasteWrites({2, 2}, {{"Int16", "40"}}), kTypeChoices, typeRule);
    EXPECT_EQ(locked, (CellWriteCount{1, 1}));
    EXPECT_EQ(t.text(2, 3), "2");
}

TEST(CellWrites, OneMessageCountsTheSkippedCells) {
    EXPECT_EQ(skippedCellsMessage(kEntryCellsPasted, {5, 0}), std::nullopt);
    EXPECT_EQ(skippedCellsMessage(kEntryCellsFilled, {5, 2}), Message::entry(kEntryCellsFilled)
                                                                  .then("5")
                                                                  .then(kEntryCellsTaken)
                                                                  .then("2")
                                                                  .then(kEntryCellsSkipped));
}

} // namespace
} // namespace zz
