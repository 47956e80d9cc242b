/*
 * Tests three things. listCut finds a blank key row that cuts rules off a list, and
 * listCutQuestion phrases the question about it. TableHistory records table states for undo and
 * redo and remembers the state last shown. takeData copies one table's contents into another. The
 * helpers build single-column key tables whose rows are spelled by a string.
 */
#include "catalog/entries.h"
#include "editing/rule_table.h"
#include "editing/table_history.h"

#include <gtest/gtest.h>

namespace zz {
namespace {

// A column table of `keys.size()` data rows whose column 1 holds the key of each row ('_' is blank,
// '.' is blanks only) and column 2 a note.
RuleTable keyedTable(std::string_view keys) {
    // One row more than the keys, for the header row 0; column 0 holds the row numbers.
    RuleTable t(RuleTableKind::Column, static_cast<int>(keys.size()) + 1, 3);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        if (keys[i] == '.')
            t.setText(r, 1, "  ");
        else if (keys[i] != '_')
            t.setText(r, 1, std::string(1, keys[i]));
        t.setText(r, 2, "note");
    }
    return t;
}

TEST(ListCut, NamesTheFirstBlankKeyAndCountsTheKeyedRowsBelowIt) {
    struct Case {
        const char* keys;
        std::optional<ListCut> expected;
    };
    const Case cases[] = {
        {"ABC__", std::nullopt},  // the list simply ends
        {"_____", std::nullopt},  // no list at all
        {"ABCDE", std::nullopt},  // full table: no blank row
        {"AB_CD", ListCut{3, 2}}, // an inserted row cuts two rules off
        {"_ABCD", ListCut{1, 4}}, // inserted at the top: everything is below the cut
        {"A_B_C", ListCut{2, 2}}, // a second gap counts the rows after it too
        {"A.B__", ListCut{2, 1}}, // blanks only are blank, as the file's list rule reads them
    };
    // The first blank key is the cut only when a keyed row follows it. "A_B_C" cuts at row 2, and
    // B and C below it make 2, although row 4 is blank as well.
    for (const auto& c : cases)
        EXPECT_EQ(keyedTable(c.keys).listCut(1), c.expected) << c.keys;
    EXPECT_EQ(keyedTable("AB_CD").listCut(2), std::nullopt) << "notes in every row: no cut";
    EXPECT_EQ(keyedTable("AB_CD").listCut(0), std::nullopt) << "the number column is never a key";
    EXPECT_EQ(keyedTable("AB_CD").listCut(3), std::nullopt) << "beyond the table";
}

TEST(ListCut, QuestionNamesTheRowThenTheCount) {
    EXPECT_EQ(
        listCutQuestion({3, 2}),
        Message::entry(kEntryCutRow).then("3").then(kEntryCutRowsBelow).then("2").then(kEntryCutSaveAnyway));
}

// Wraps one table as a whole set of tables, which is what the history records.
TableHistory::Tables one(std::string_view keys) {
    return {keyedTable(keys)};
}

// Undo and redo return a null state when there is nothing left to step to; that prints "none".
std::string keysOf(const TableHistory::Tables* state) {
    if (!state) return "none";
    std::string s;
    const RuleTable& t = state->front();
    for (int r = 1; r < t.rowCount(); ++r)
        s += t.text(r, 1).empty() ? "_" : t.text(r, 1);
    return s;
}

TEST(TableHistory, UndoAndRedoWalkTheRecordedStatesAndANewEditDropsTheRedo) {
    TableHistory h;
    h.reset(one("A__"));
    EXPECT_FALSE(h.canUndo());
    // record returns false and stores nothing when the tables equal the latest recorded state.
    EXPECT_FALSE(h.record(one("A__"))) << "nothing changed: nothing recorded";
    EXPECT_TRUE(h.record(one("AB_")));
    EXPECT_TRUE(h.record(one("ABC")));
    EXPECT_EQ(keysOf(h.undo()), "AB_");
    EXPECT_EQ(keysOf(h.undo()), "A__");
    // After stepping back to the reset state, a further undo has nothing older.
    EXPECT_EQ(keysOf(h.undo()), "none");
    EXPECT_EQ(keysOf(h.redo()), "AB_");
    EXPECT_TRUE(h.record(one("AX_")));
    EXPECT_EQ(keysOf(h.redo()), "none") << "a new edit after an undo drops what could be redone";
    EXPECT_EQ(keysOf(h.undo()), "AB_");
}

TEST(TableHistory, ChangedSinceShownComparesContentNotTheCopiedFlag) {
    TableHistory h;
    h.reset(one("A__"));
    auto copied = one("A__");
    copied.front().setCopied(true);
    // Only the copied flag differs from the shown state, and that flag is ignored.
    EXPECT_FALSE(h.changedSinceShown(copied));
    EXPECT_TRUE(h.changedSinceShown(one("AB_")));
    auto locked = one("A__");
    locked.front().cell(1, 1).readOnly = true;
    EXPECT_TRUE(h.changedSinceShown(locked)) << "a lock is part of what the table shows";
}

TEST(TableHistory, KeepsTheLimitOfUndoesAndStillKnowsTheShownState) {
    // Holds at most 2 undo steps.
    TableHistory h(2);
    h.reset(one("___"));
    for (const char* keys : {"A__", "AB_", "ABC"})
        h.record(one(keys));
    EXPECT_EQ(keysOf(h.undo()), "AB_");
    EXPECT_EQ(keysOf(h.undo()), "A__");
    EXPECT_EQ(keysOf(h.undo()), "none") << "the oldest state was dropped";
    EXPECT_TRUE(h.changedSinceShown(one("A__")));
    // The reset state "___" was dropped from the undo steps but is still what changedSinceShown
    // compares against.
    EXPECT_FALSE(h.changedSinceShown(one("___")));
}

TEST(RuleTable, TakeDataKeepsHeadersFlagsAndTheCopiedFlag) {
    RuleTable t = keyedTable("AB");
    t.setHeader(1, "Key");
    t.setCopied(true);
    RuleTable other = keyedTable("XY");
    other.setHeader(1, "Other");
    other.cell(2, 2).readOnly = true;
    // Cell texts and read-only flags come from other, while t keeps its own header and copied
    // flag.
    t.takeData(other);
    EXPECT_TRUE(t.sameData(other));
    EXPECT_EQ(t.text(0, 1), "Key");
    EXPECT_TRUE(t.copied());
    EXPECT_TRUE(t.cell(2, 2).readOnly);
    RuleTable small = keyedTable("Q");
    t.takeData(small);
    // The one-row table differs in size, so row 1 still holds "X" from the earlier take.
    EXPECT_EQ(t.text(1, 1), "X") << "a table of another size is refused";
}

} // namespace
} // namespace zz
