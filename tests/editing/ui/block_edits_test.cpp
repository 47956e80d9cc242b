// Copy, paste and fill of cell blocks through the keys and the context menu every table editor shares,
// on a small dialog holding one rule table and its EditorTables.
#include "catalog/entries.h"
#include "editing/ui/choice_delegate.h"
#include "editing/ui/editor_tables.h"
#include "editing/ui/rule_table_model.h"
#include "editing/ui/rule_table_view.h"
#include "support/qt_warnings.h"
#include "support/test_workspace.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

using namespace zz;

namespace {

// Four data rows; columns: 1 check box "Y"/"N", 2 free text, 3 hidden, 4 drop-down, 5 free text.
RuleTable blockTable() {
    // Row 0 holds the headers set below and column 0 the row numbers, so rows 1 to 4 and columns 1
    // to 5 are the data cells the tests address.
    RuleTable t(RuleTableKind::Column, 5, 6);
    t.setCheckBoxColumn(1, true);
    t.setColumnHidden(3, true);
    const char* const titles[] = {"#", "On", "Text", "Hidden", "Kind", "Note"};
    for (int c = 0; c < 6; ++c)
        t.setHeader(c, titles[c]);
    for (int r = 1; r < 5; ++r) {
        t.setText(r, 1, r % 2 ? "Y" : "N");
        t.setText(r, 2, "t" + std::to_string(r));
        t.setText(r, 3, "hidden");
        t.setText(r, 5, "m" + std::to_string(r));
    }
    // A tab inside a cell: copying row 1 must quote this text so that the tab is not read as a
    // column break.
    t.setText(1, 2, "with\ttab");
    return t;
}

struct TableDialog {
    explicit TableDialog(test::TestWorkspace& ws) {
        // Model, view, delegate and EditorTables are all QObject children of the dialog member,
        // which deletes them when a TableDialog goes out of scope.
        model = new RuleTableModel(blockTable(), &dialog);
        view = new RuleTableView(ws.state, &dialog);
        view->setRuleModel(model);
        // Only two choices: a pasted "extended" becomes "Extended", while "Other" is refused and
        // counted as skipped.
        view->setItemDelegateForColumn(4, new ChoiceDelegate({"Standard", "Extended"}, view));
        (new QVBoxLayout(&dialog))->addWidget(view);
        tables = new EditorTables(&dialog, ws.ctx, {view}, nullptr);
        dialog.show();
        // Called after show(); tests that change the table through editTable call it again before
        // they measure undo.
        tables->startShowing();
    }
    void press(const QKeySequence& keys) {
        // Shortcuts need the dialog to be the active window. A failing QVERIFY here returns only
        // from press, not from the calling test.
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        view->setFocus();
        QTest::keySequence(view, keys);
    }
    void select(CellPos first, CellPos last) {
        // The first corner also becomes the current cell, which is where a paste of a single
        // selected cell starts.
        view->setCurrentCell(first);
        view->selectBlock({first, last});
    }
    // Clicks a row's number, which selects the whole row and makes that row the current one.
    void clickRowNumber(int row) {
        // Column 0 is the row number; the click lands in the middle of that cell's rectangle in
        // the viewport.
        const QModelIndex number = model->indexOf({row, 0});
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(number).center());
    }
    // Reads the stored text, so check box cells give "Y" or "N" rather than a check state.
    std::string text(int row, int column) const { return model->table().text(row, column); }

    QDialog dialog;
    RuleTableModel* model;
    RuleTableView* view;
    EditorTables* tables;
};

// The system clipboard is shared by every test, so each paste test sets it first.
void setClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}
QString clipboard() {
    return QGuiApplication::clipboard()->text();
}

} // namespace

// Each slot builds its own workspace and dialog; only the clipboard carries over from one test to
// the next.
class BlockEdits : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void copyGivesTheSelectionAsTabTextWithoutHiddenColumnsOrRowNumbers() {
        test::TestWorkspace ws;
        TableDialog t(ws);
        t.select({1, 1}, {2, 5});
        t.press(QKeySequence::Copy);
        // Rows 1-2 over columns 1-5 minus hidden column 3 give four cells per row, for example Y,
        // "with\ttab" quoted, an empty Kind and m1, joined by tabs. The rows are joined by a
        // newline, with none after the last row.
        QCOMPARE(clipboard(), QString("Y\t\"with\ttab\"\t\tm1\nN\tt2\t\tm2"));

        // A click on the row number selects the whole row: every visible column is copied.
        t.clickRowNumber(3);
        t.press(QKeySequence::Copy);
        // Row 3 is odd, so its check box reads "Y".
        QCOMPARE(clipboard(), QString("Y\tt3\t\tm3"));
        QCOMPARE(t.view->currentTableRow(), 3); // the row the row buttons act on
    }

    void aSpreadsheetsRowsPasteAsOneUndoStepSkippingWhatCannotTakeTheirText() {
        test::TestWorkspace ws;
        TableDialog t(ws);
        const RuleTable before = t.model->table();
        // Two rows, CR LF ended: the hidden column and an unlisted choice are skipped, the third row's
        // cells lie past the table's last row. A choice is taken in any case.
        setClipboard("false\tnew\tx\textended\tp\r\n1\tnext\tx\tOther\tq\r\ntrue\tpast\r\n");
        t.select({3, 1}, {3, 1});
        t.press(QKeySequence::Paste);
        QCOMPARE(t.text(3, 1), std::string("N"));
        QCOMPARE(t.text(3, 2), std::string("new"));
        QCOMPARE(t.text(3, 3), std::string("hidden"));
        QCOMPARE(t.text(3, 4), std::string("Extended"));
        QCOMPARE(t.text(4, 1), std::string("Y"));
        QCOMPARE(t.text(4, 4), std::string());
        QCOMPARE(t.text(4, 5), std::string("q"));
        QCOMPARE(ws.prompter.lastKind(), QString("warning"));
        QCOMPARE(ws.prompter.lastText(), QString("Pasted 7 cells; 5 cells could not take the value and were "
                                                 "skipped: Hidden in row 3 (hidden column), Hidden in row 4 "
                                                 "(hidden column), Kind in row 4 (not one of the choices), "
                                                 "and 2 more."));
        // The selection grows to the pasted block, whose far corner is (4,5).
        QVERIFY(t.view->selectionModel()->isSelected(t.model->indexOf({4, 5})));

        // One Undo brings back the whole table from before the paste, and Ctrl+Y redoes it.
        t.press(QKeySequence::Undo);
        QVERIFY(t.model->table().sameData(before));
        t.press(QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(t.text(4, 5), std::string("q"));

        // With whole rows selected the block starts at the first visible column.
        const std::size_t shown = ws.prompter.shown.size();
        // Whole row 1 selected: "Y" lands in column 1, "row one" in column 2, and "x" meets hidden
        // column 3 and raises one warning.
        setClipboard("Y\trow one\tx");
        t.clickRowNumber(1);
        t.press(QKeySequence::Paste);
        QCOMPARE(t.text(1, 2), std::string("row one"));
        QCOMPARE(ws.prompter.shown.size(), shown + 1); // the hidden column's cell is counted
    }

    void pasteInACellEditorTakesABlockAtThatCellButPlainTextIntoTheEditor() {
        test::TestWorkspace ws;
        TableDialog t(ws);
        // Collects Qt warnings for the whole test; the last line checks that closing the editor
        // through a block paste emitted none.
        test::QtWarnings warnings;
        t.view->setCurrentCell({2, 5});
        t.view->edit(t.view->currentIndex());
        auto* line = qobject_cast<QLineEdit*>(t.view->indexWidget(t.view->currentIndex()));
        QVERIFY(line);
        line->setText("typed ");
        setClipboard("plain");
        // Single-line text goes into the line edit at its cursor, as in any text field.
        QTest::keySequence(line, QKeySequence::Paste);
        QCOMPARE(line->text(), QString("typed plain"));

        setClipboard("first\r\nsecond\r\n");
        QTest::keySequence(line, QKeySequence::Paste);
        // The editor is closed later, not during the key press, so the check waits for it.
        QTRY_VERIFY(!t.view->indexWidget(t.view->currentIndex()));
        QCOMPARE(t.text(2, 5), std::string("first")); // what was typed gives way to the block
        QCOMPARE(t.text(3, 5), std::string("second"));
        // One Undo restores both cells; "typed " was never stored.
        t.press(QKeySequence::Undo);
        QCOMPARE(t.text(2, 5), std::string("m2"));
        QCOMPARE(t.text(3, 5), std::string("m3"));
        QCOMPARE(warnings.all(), QStringList());
    }

    // Delete empties the selected cells the user may change, as one undo step; check boxes keep their
    // tick. Inside a cell editor Delete deletes a character of the text.
    void deleteClearsTheSelectedCellsAsOneUndoStep() {
        test::TestWorkspace ws;
        TableDialog t(ws);
        // Gives the Kind column a value in the block so that Delete has a choice to empty.
        t.model->editTable([](RuleTable& table) { table.setText(2, 4, "Standard"); });
        t.tables->startShowing();
        const RuleTable before = t.model->table();
        t.select({1, 1}, {2, 5});
        t.press(QKeySequence::Delete);
        for (const int r : {1, 2}) {
            QCOMPARE(t.text(r, 2), std::string());
            QCOMPARE(t.text(r, 4), std::string());
            QCOMPARE(t.text(r, 5), std::string());
        }
        QCOMPARE(t.text(1, 1), std::string("Y"));
        QCOMPARE(t.text(2, 1), std::string("N"));
        QCOMPARE(t.text(1, 3), std::string("hidden"));
        QCOMPARE(t.text(3, 2), std::string("t3"));
        QVERIFY(ws.prompter.shown.empty());
        t.press(QKeySequence::Undo);
        QVERIFY(t.model->table().sameData(before));

        t.view->setCurrentCell({3, 5});
        t.view->edit(t.view->currentIndex());
        auto* line = qobject_cast<QLineEdit*>(t.view->indexWidget(t.view->currentIndex()));
        QVERIFY(line);
        // Cursor at the start: Delete removes the "m" of "m3", leaving "3", and reaches neither
        // the table nor column 2.
        line->setCursorPosition(0);
        QTest::keySequence(line, QKeySequence::Delete);
        QCOMPARE(line->text(), QString("3"));
        t.view->finishEditing();
        QCOMPARE(t.text(3, 5), std::string("3"));
        QCOMPARE(t.text(3, 2), std::string("t3"));
    }

    void fillDownAndFillSeriesAreOneUndoStepEach() {
        test::TestWorkspace ws;
        TableDialog t(ws);
        // Fill Series from "$0E" down rows 1 to 4 gives $0E, $0F, $10 and $11; Fill Down then
        // copies $0E to every row.
        t.model->editTable([](RuleTable& table) { table.setText(1, 5, "$0E"); });
        t.tables->startShowing();
        t.select({1, 5}, {4, 5});
        t.press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
        QCOMPARE(t.text(4, 5), std::string("$11"));
        t.press(QKeySequence(Qt::CTRL | Qt::Key_D));
        QCOMPARE(t.text(2, 5), std::string("$0E"));
        QCOMPARE(t.text(4, 5), std::string("$0E"));
        // The first Undo takes back only the Fill Down, so the series values return; the second
        // takes back the series.
        t.press(QKeySequence::Undo);
        QCOMPARE(t.text(2, 5), std::string("$0F"));
        QCOMPARE(t.text(4, 5), std::string("$11"));
        t.press(QKeySequence::Undo);
        QCOMPARE(t.text(4, 5), std::string("m4"));
        QVERIFY(ws.prompter.shown.empty());

        // An error prompt follows and no cell changes, so t2 stays.
        t.select({1, 2}, {3, 2});
        t.press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
        QCOMPARE(ws.prompter.lastKind(), QString("error"));
        QCOMPARE(ws.prompter.lastText(), ws.ctx.tr(kEntryFillSeriesNoNumber));
        QCOMPARE(t.text(2, 2), std::string("t2"));
    }

    void theContextMenuOffersTheBlockEditsAndTheHistoryInTheCatalogsWords() {
        test::TestWorkspace ws;
        TableDialog t(ws);
        // The signal is emitted directly; the menu is then looked up as a child of the view.
        Q_EMIT t.view->customContextMenuRequested(QPoint(5, 5));
        auto* menu = t.view->findChild<QMenu*>();
        QVERIFY(menu);
        QStringList captions;
        for (const QAction* a : menu->actions())
            if (!a->isSeparator()) captions << a->text();
        QCOMPARE(captions,
                 QStringList({"Copy", "Paste", "Clear", "Fill Down", "Fill Series", "Undo", "Redo"}));
        // The last action is Redo, which at this point has nothing to redo.
        QAction* redo = menu->actions().last();
        QVERIFY2(!redo->isEnabled(), "nothing to redo yet");
        QVERIFY(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));

        setClipboard("from the menu");
        t.view->setCurrentCell({2, 2});
        // actions() counts separators too, so index 1 is Paste only while no separator comes
        // before it.
        menu->actions()[1]->trigger();
        QCOMPARE(t.text(2, 2), std::string("from the menu"));
        menu->close();
        QVERIFY2(redo->isEnabled(), "the shortcut works again once the menu has gone");
    }
};

// QTEST_MAIN builds the application object that the clipboard and widgets need. The moc include is
// needed because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(BlockEdits)
#include "block_edits_test.moc"
