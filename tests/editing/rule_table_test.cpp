/*
 * Tests row editing on rule tables of both kinds: insert and delete shift rows, copy and paste go
 * through a RowClipboard guarded by the table's own copied flag, and Enter moves between cells.
 * Row 0 is the header and column 0 holds row numbers that never move. The second argument of
 * insertRow and deleteRow decides whether the new or freed row starts ticked.
 */
#include "catalog/entries.h"
#include "editing/rule_table.h"

#include <gtest/gtest.h>

namespace zz {
namespace {

constexpr RuleTableKind kBothKinds[] = {RuleTableKind::CheckBox, RuleTableKind::Column};

// Five data rows, two data columns; column 2 holds the letter of the row.
RuleTable lettersTable(RuleTableKind kind) {
    // Six rows and three columns: the header plus rows 1 to 5, and the number column plus columns
    // 1 and 2.
    RuleTable t(kind, 6, 3);
    for (int r = 1; r <= 5; ++r)
        t.setText(r, 2, std::string(1, static_cast<char>('A' + r - 1)));
    return t;
}

// Prints a blank cell as "_" so a shift shows in the string.
std::string column2(const RuleTable& t) {
    std::string s;
    for (int r = 1; r < t.rowCount(); ++r)
        s += t.text(r, 2).empty() ? "_" : t.text(r, 2);
    return s;
}

struct MoveCase {
    const char* name;
    bool insert;
    int row;
    const char* expected;
};

TEST(RuleTable, InsertAndDeleteMoveRowsTheSameWayInBothKinds) {
    const MoveCase cases[] = {
        {"insert at 2 loses E", true, 2, "A_BCD"},
        {"delete at 2 blanks the last", false, 2, "ACDE_"},
        {"insert at the last row only clears it", true, 5, "ABCD_"},
        {"delete at the last row only clears it", false, 5, "ABCD_"},
        {"insert at 1", true, 1, "_ABCD"},
        {"header row is refused", false, 0, "ABCDE"},
        {"row beyond the table is refused", true, 6, "ABCDE"},
    };
    for (const auto kind : kBothKinds)
        for (const auto& c : cases) {
            RuleTable t = lettersTable(kind);
            if (c.insert)
                t.insertRow(c.row, false);
            else
                t.deleteRow(c.row, false);
            // Insert at 2 moves B, C and D down one row and drops E off the bottom. Delete at 2
            // moves C, D and E up and blanks row 5. Rows 0 and 6 are outside the data rows and
            // leave the table as it was.
            EXPECT_EQ(column2(t), c.expected) << c.name << " kind " << static_cast<int>(kind);
            EXPECT_EQ(t.text(3, 0), "3") << "row numbers never move";
        }
}

TEST(RuleTable, HiddenColumnsMoveWithTheirRow) {
    for (const auto kind : kBothKinds) {
        RuleTable t(kind, 4, 3);
        t.setColumnHidden(1, true);
        t.setText(1, 1, "secret");
        t.insertRow(1, false);
        EXPECT_EQ(t.text(2, 1), "secret");
        t.deleteRow(1, false);
        EXPECT_EQ(t.text(1, 1), "secret");
    }
}

TEST(RuleTable, ColumnTableInsertPutsYInColumnOneOnlyWithTheTickFlag) {
    RuleTable t(RuleTableKind::Column, 4, 3);
    t.setCheckBoxColumn(1, true);
    t.setText(1, 1, "N");
    t.setText(1, 2, "x");
    // With the tick flag, a column table writes "Y" into its check-box column, and the new row's
    // other cells start blank.
    t.insertRow(1, true);
    EXPECT_EQ(t.text(1, 1), "Y");
    EXPECT_EQ(t.text(1, 2), "");
    EXPECT_TRUE(t.isTicked(1, 1));
    t.insertRow(1, false);
    EXPECT_EQ(t.text(1, 1), "");
    EXPECT_FALSE(t.isTicked(1, 1));
    // Delete clears every cell of the last row, Enable included.
    t.setText(3, 1, "Y");
    // Rows 1 and 2 move up, so row 3 is the freed row; it is cleared even though the tick flag is
    // set.
    t.deleteRow(1, true);
    EXPECT_EQ(t.text(3, 1), "");
}

// A check-box table like the variable editor's: column 1 is a check box, column 2 a text.
RuleTable boxTable() {
    RuleTable t(RuleTableKind::CheckBox, 4, 3);
    for (int r = 1; r < 4; ++r) {
        t.cell(r, 1).checkBox = true;
        t.cell(r, 2).text = "v" + std::to_string(r);
    }
    t.cell(2, 1).ticked = true;
    t.cell(2, 2).readOnly = true;
    return t;
}

TEST(RuleTable, CheckBoxTableMovesTickAndReadOnlyFlags) {
    RuleTable t = boxTable();
    // Row 2 moves up to row 1 with its tick and read-only flag. In a check-box table the freed
    // last row then comes back ticked, read-only in every cell, and blank.
    t.deleteRow(1, true);
    EXPECT_TRUE(t.cell(1, 1).ticked);
    EXPECT_TRUE(t.cell(1, 2).readOnly);
    EXPECT_EQ(t.text(1, 2), "v2");
    // The new last row: read-only everywhere, column-1 box ticked.
    EXPECT_TRUE(t.cell(3, 1).ticked);
    EXPECT_TRUE(t.cell(3, 1).readOnly);
    EXPECT_TRUE(t.cell(3, 2).readOnly);
    EXPECT_EQ(t.text(3, 2), "");

    RuleTable u = boxTable();
    // The inserted row is ticked because of the flag, and it is editable and blank, while the old
    // row 2, now row 3, keeps its flags.
    u.insertRow(2, true);
    EXPECT_TRUE(u.cell(2, 1).ticked);
    EXPECT_FALSE(u.cell(2, 1).readOnly);
    EXPECT_FALSE(u.cell(2, 2).readOnly);
    EXPECT_EQ(u.text(2, 2), "");
    EXPECT_TRUE(u.cell(3, 2).readOnly) << "the moved row keeps its read-only flag";
    EXPECT_TRUE(u.cell(3, 1).ticked);

    RuleTable v = boxTable();
    v.insertRow(1, false);
    EXPECT_FALSE(v.cell(1, 1).ticked);
}

TEST(RuleTable, CopyKeepsTicksAsYAndNWithTheirFlags) {
    RowClipboard clip;
    RuleTable t = boxTable();
    // The clipboard takes data columns 1 and 2 only, with a tick written as "Y". copyRow also sets
    // the table's copied flag.
    t.copyRow(2, clip);
    EXPECT_TRUE(t.copied());
    EXPECT_EQ(clip.texts, (std::vector<std::string>{"Y", "v2"}));
    EXPECT_EQ(clip.checkBox, (std::vector<bool>{true, false}));

    RuleTable col(RuleTableKind::Column, 3, 3);
    col.setCheckBoxColumn(1, true);
    col.setText(1, 1, "Y");
    col.setText(1, 2, "  x ");
    col.copyRow(1, clip);
    // Text in a column table is copied as it stands, blanks included.
    EXPECT_EQ(clip.texts, (std::vector<std::string>{"Y", "  x "}));
}

TEST(RuleTable, PasteWritesTicksFromYAndKeepsReadOnlyFlags) {
    RowClipboard clip;
    RuleTable t = boxTable();
    t.copyRow(2, clip);
    t.cell(3, 2).text.clear();
    ASSERT_FALSE(t.planPaste(3, clip).error);
    // The target's read-only flag is kept: row 3 stays editable even though the copied row 2 was
    // read-only.
    t.pasteRow(3, clip);
    EXPECT_TRUE(t.cell(3, 1).ticked);
    EXPECT_EQ(t.text(3, 2), "v2");
    EXPECT_FALSE(t.cell(3, 2).readOnly);
}

struct PasteCase {
    const char* name;
    RuleTableKind kind;
    bool copyFirst;
    int clipboardTexts;     // -1: as copied
    const char* targetText; // column 2 of the target row
    bool targetTicked;
    std::optional<CatalogEntry> expectedError;
    bool expectedQuestion;
};

TEST(RuleTable, PastePlanFollowsTheCopiedFlagTheClipboardAndTheRowInUse) {
    const PasteCase cases[] = {
        {"nothing copied in this table", RuleTableKind::Column, false, -1, "", false, kEntryNothingCopied,
         false},
        {"clipboard of another width", RuleTableKind::Column, true, 3, "", false, kEntryBadCopy, false},
        {"empty clipboard", RuleTableKind::CheckBox, true, 0, "", false, kEntryBadCopy, false},
        {"free row", RuleTableKind::Column, true, -1, "", false, {}, false},
        {"only a ticked box is free (column)", RuleTableKind::Column, true, -1, "", true, {}, false},
        {"only a ticked box is free (check-box)", RuleTableKind::CheckBox, true, -1, "", true, {}, false},
        {"blanks count in a check-box table", RuleTableKind::CheckBox, true, -1, "  ", false, {}, true},
        {"blanks do not count in a column table", RuleTableKind::Column, true, -1, "  ", false, {}, false},
        {"a text is in use", RuleTableKind::Column, true, -1, "x", false, {}, true},
    };
    for (const auto& c : cases) {
        RuleTable t(c.kind, 4, 3);
        t.setCheckBoxColumn(1, true);
        for (int r = 1; r < 4; ++r)
            t.cell(r, 1).checkBox = true;
        t.setText(1, 2, "source");
        RowClipboard clip;
        if (c.copyFirst) t.copyRow(1, clip);
        // The width is 2 data columns, so 3 texts or 0 texts make a bad copy.
        if (c.clipboardTexts >= 0) clip.texts.resize(static_cast<std::size_t>(c.clipboardTexts));
        t.setText(2, 2, c.targetText);
        t.setTicked(2, 1, c.targetTicked);
        const RuleTable before = t;
        // Errors come first: nothing copied in this table, then a clipboard of the wrong width.
        // Otherwise the target row is in use only if its column-2 text is non-blank. In a
        // check-box table blanks also count, and a ticked box alone never counts.
        const PastePlan plan = t.planPaste(2, clip);
        EXPECT_EQ(plan.error ? plan.error->parts().front().entry : std::nullopt, c.expectedError) << c.name;
        EXPECT_EQ(plan.question == Message::entry(kEntryRowInUse), c.expectedQuestion) << c.name;
        if (plan.error) {
            t.pasteRow(2, clip);
            EXPECT_EQ(t.text(2, 2), before.text(2, 2)) << c.name << ": a refused paste changes nothing";
        }
    }
}

TEST(RuleTable, CopiedFlagBelongsToEachTable) {
    RowClipboard shared;
    RuleTable first(RuleTableKind::Column, 3, 3);
    RuleTable second(RuleTableKind::Column, 3, 3);
    first.setText(1, 2, "x");
    first.copyRow(1, shared);
    // Both tables share the clipboard, yet only the table that copied may paste.
    EXPECT_EQ(second.planPaste(1, shared).error, Message::entry(kEntryNothingCopied));
    EXPECT_FALSE(first.planPaste(2, shared).error);
}

struct JumpCase {
    const char* name;
    CellPos from;
    std::optional<CellPos> to;
};

TEST(RuleTable, EnterJumpSkipsHiddenColumnsAndWrapsToTheFirstRow) {
    // Rows 1..3; columns 1..4 with column 3 hidden.
    RuleTable t(RuleTableKind::Column, 4, 5);
    t.setColumnHidden(3, true);
    const JumpCase cases[] = {
        {"next column", {1, 1}, CellPos{1, 2}},
        {"over a hidden column", {1, 2}, CellPos{1, 4}},
        {"last visible column to the next row", {2, 4}, CellPos{3, 1}},
        {"last row wraps to row 1", {3, 4}, CellPos{1, 1}},
        {"number column is not a data cell", {2, 0}, std::nullopt},
        {"header row is not a data cell", {0, 2}, std::nullopt},
        {"outside the table", {9, 1}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.enterJump(c.from), c.to) << c.name;

    RuleTable lastHidden(RuleTableKind::Column, 3, 4);
    lastHidden.setColumnHidden(3, true);
    // Column 3 is the last data column and is hidden, so from the last visible cell of the last
    // row the jump wraps to (1,1).
    EXPECT_EQ(lastHidden.enterJump({2, 2}), (CellPos{1, 1}));
}

} // namespace
} // namespace zz
