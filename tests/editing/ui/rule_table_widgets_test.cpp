// The Qt side of the rule table: the model under Qt's model tester, check boxes, hints, the drop-down
// delegate, the Enter jump and the header double click, and the row buttons with their boxes.
#include "catalog/entries.h"
#include "editing/ui/choice_delegate.h"
#include "editing/ui/row_buttons.h"
#include "editing/ui/rule_table_model.h"
#include "editing/ui/rule_table_view.h"
#include "support/test_workspace.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

using namespace zz;

namespace {

// Four data rows; columns: 1 check box "Y"/"N", 2 free text, 3 hidden, 4 drop-down.
RuleTable columnTable() {
    RuleTable t(RuleTableKind::Column, 5, 5);
    t.setCheckBoxColumn(1, true);
    t.setColumnHidden(3, true);
    for (int c = 0; c < 5; ++c)
        t.setHeader(c, "H" + std::to_string(c));
    for (int r = 1; r < 5; ++r)
        t.setText(r, 1, "Y");
    t.setText(2, 2, "a rather long text in row two");
    return t;
}

RuleTable boxTable() {
    RuleTable t(RuleTableKind::CheckBox, 4, 3);
    for (int r = 1; r < 4; ++r)
        t.cell(r, 1).checkBox = true;
    t.cell(2, 2).readOnly = true;
    return t;
}

} // namespace

class RuleTableWidgets : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void modelPassesTheModelTesterInBothKinds() {
        for (RuleTable t : {columnTable(), boxTable()}) {
            RuleTableModel model(t, nullptr);
            QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
            model.setData(model.index(0, 2), "x", Qt::EditRole);
            model.setData(model.index(0, 1), Qt::Unchecked, Qt::CheckStateRole);
            model.insertRow(1, true);
            model.deleteRow(2, true);
            model.setTable(t);
            QCOMPARE(model.rowCount(), t.rowCount() - 1);
        }
    }

    void checkBoxCellsUseCheckStateAndReadOnlyCellsRefuseEdits() {
        RuleTableModel col(columnTable(), nullptr);
        QCOMPARE(col.data(col.index(0, 1), Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QVERIFY(!col.data(col.index(0, 1), Qt::DisplayRole).isValid());
        QVERIFY(col.setData(col.index(0, 1), Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(col.table().text(1, 1), std::string("N"));
        QVERIFY(!(col.flags(col.index(0, 0)) & Qt::ItemIsEditable)); // row number
        QCOMPARE(col.data(col.index(2, 0), Qt::DisplayRole).toString(), QString("3"));

        RuleTableModel box(boxTable(), nullptr);
        QVERIFY(!box.setData(box.index(1, 2), "x", Qt::EditRole)); // read-only cell
        QVERIFY(box.setData(box.index(0, 1), Qt::Checked, Qt::CheckStateRole));
        QVERIFY(box.table().cell(1, 1).ticked);
        QVERIFY(box.flags(box.index(0, 1)) & Qt::ItemIsUserCheckable);
    }

    void headerHintsShowOnlyOnTheHeader() {
        RuleTableModel model(columnTable(), nullptr);
        model.setHeaderHints({"", "hint one"});
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), QString("hint one"));
        QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
        QVERIFY(!model.headerData(4, Qt::Horizontal, Qt::ToolTipRole).isValid());
        QVERIFY(!model.data(model.index(0, 2), Qt::ToolTipRole).isValid());
        QCOMPARE(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QString("H2"));
    }

    void dropDownExistsOnlyWhileEditingAndSharesItsList() {
        test::TestWorkspace ws;
        RuleTableModel model(columnTable(), nullptr);
        RuleTableView view(ws.state, nullptr);
        view.setRuleModel(&model);
        auto* delegate = new ChoiceDelegate({"Int16", "Int32", "String"}, &view);
        view.setItemDelegateForColumn(4, delegate);
        view.show();
        QVERIFY(view.isColumnHidden(3));
        QCOMPARE(view.findChildren<QComboBox*>().size(), 0);

        const QModelIndex cell = model.index(0, 4);
        view.setCurrentIndex(cell);
        view.edit(cell);
        auto boxes = view.findChildren<QComboBox*>();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0]->model(), view.findChild<QComboBox*>()->model());
        boxes[0]->setCurrentIndex(1);
        ws.state.enableJumpFieldTables = true;
        view.setCurrentIndex(model.index(1, 2)); // leaving the cell commits and closes the editor, no jump
        QCOMPARE(model.table().text(1, 4), std::string("Int32"));
        QTRY_COMPARE(view.findChildren<QComboBox*>().size(), 0);
        QCOMPARE(model.cellOf(view.currentIndex()), (CellPos{2, 2}));

        // A text that is not a choice stays until the user picks or types one.
        model.editTable([](RuleTable& t) { t.setText(2, 4, "5000"); });
        view.edit(model.index(1, 4));
        view.setCurrentIndex(model.index(0, 2));
        QCOMPARE(model.table().text(2, 4), std::string("5000"));
    }

    // Typing over a drop-down cell takes the one choice the text names, in any case or by a unique
    // beginning. Enter on a text that fits none or several keeps the cell open on the text, selected;
    // leaving the cell then leaves it as it was.
    void aTypedTextTakesTheOneChoiceItNames() {
        test::TestWorkspace ws;
        ws.state.enableJumpFieldTables = false;
        RuleTableModel model(columnTable(), nullptr);
        RuleTableView view(ws.state, nullptr);
        view.setRuleModel(&model);
        view.setItemDelegateForColumn(4, new ChoiceDelegate({"String", "Int16", "Int32"}, &view));
        view.show();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        struct Case {
            const char* typed;
            const char* stored; // "Bool": refused, the cell as it was
        };
        const Case cases[] = {
            {"INT16", "Int16"}, {"str", "String"}, {"int3", "Int32"}, {"int", "Bool"}, {"Float", "Bool"},
        };
        for (const Case& c : cases) {
            model.editTable([](RuleTable& t) { t.setText(1, 4, "Bool"); });
            view.setCurrentCell({1, 4});
            view.setFocus();
            QTest::keyClick(&view, c.typed[0]); // the first key starts the editing, as a user's does
            auto* box = qobject_cast<QComboBox*>(view.indexWidget(view.currentIndex()));
            QVERIFY2(box, c.typed);
            // The keys reach the box's text field, which holds the focus.
            QTest::keyClicks(box->lineEdit(), c.typed + 1);
            QCOMPARE(box->currentText(), QString(c.typed));
            QTest::keyClick(box->lineEdit(), Qt::Key_Return);
            if (std::string(c.stored) == "Bool") {
                QTest::qWait(1);
                QCOMPARE(view.indexWidget(model.indexOf({1, 4})), box);
                QCOMPARE(box->lineEdit()->selectedText(), QString(c.typed));
                view.setCurrentCell({2, 2}); // leaving the cell
            }
            QTRY_VERIFY(!view.indexWidget(model.indexOf({1, 4})));
            QCOMPARE(model.table().text(1, 4), std::string(c.stored));
        }
    }

    void tabVisitsOnlyCellsTheUserMayChangeAndLockedCellsAreShaded() {
        test::TestWorkspace ws;
        // Three data rows: 1 check box, 2 locked in row 1 only, 3 hidden, 4 free text.
        RuleTable t(RuleTableKind::CheckBox, 4, 5);
        for (int r = 1; r < 4; ++r)
            t.cell(r, 1).checkBox = true;
        t.cell(1, 2).readOnly = true;
        t.setColumnHidden(3, true);
        RuleTableModel model(t, nullptr);
        RuleTableView view(ws.state, nullptr);
        view.setRuleModel(&model);
        view.show();
        view.setCurrentCell({1, 1});
        const std::vector<CellPos> forward = {{1, 4}, {2, 1}, {2, 2}, {2, 4}, {3, 1}, {3, 2}, {3, 4}, {1, 1}};
        for (const CellPos& expected : forward) {
            QTest::keyClick(&view, Qt::Key_Tab);
            QCOMPARE(model.cellOf(view.currentIndex()), expected);
        }
        QTest::keyClick(&view, Qt::Key_Backtab);
        QCOMPARE(model.cellOf(view.currentIndex()), (CellPos{3, 4})); // back past the first cell wraps
        QTest::keyClick(&view, Qt::Key_Tab);
        QTest::keyClick(&view, Qt::Key_Tab);
        QCOMPARE(model.cellOf(view.currentIndex()), (CellPos{1, 4})); // past the lock and the hidden column

        // Tab that ends a cell's editing opens the next cell the user may change, never the number.
        view.setCurrentCell({1, 4});
        view.edit(view.currentIndex());
        auto* line = qobject_cast<QLineEdit*>(view.indexWidget(view.currentIndex()));
        QVERIFY(line);
        QTest::keyClicks(line, "x");
        QTest::keyClick(line, Qt::Key_Tab);
        QCOMPARE(model.table().text(1, 4), std::string("x"));
        QCOMPARE(model.cellOf(view.currentIndex()), (CellPos{2, 1}));

        // Locked cells and the row numbers are shaded; cells the user may change are not.
        QVERIFY(model.data(model.indexOf({1, 2}), Qt::BackgroundRole).isValid());
        QVERIFY(model.data(model.indexOf({2, 0}), Qt::BackgroundRole).isValid());
        QVERIFY(!model.data(model.indexOf({2, 2}), Qt::BackgroundRole).isValid());
        QVERIFY(!model.data(model.indexOf({2, 1}), Qt::BackgroundRole).isValid());
    }

    void enterJumpWrapsOnlyWithTheOptionOn() {
        test::TestWorkspace ws;
        RuleTableModel model(columnTable(), nullptr);
        RuleTableView view(ws.state, nullptr);
        view.setRuleModel(&model);
        view.show();
        view.setCurrentCell({4, 2});
        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(model.cellOf(view.currentIndex()), (CellPos{4, 2})); // option off: no jump

        ws.state.enableJumpFieldTables = true;
        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(model.cellOf(view.currentIndex()), (CellPos{4, 4})); // hidden column 3 skipped
        QTest::keyClick(&view, Qt::Key_Enter);
        QCOMPARE(model.cellOf(view.currentIndex()), (CellPos{1, 1})); // last row wraps to row 1

        // Enter that ends the editing of a cell jumps too.
        view.setCurrentCell({2, 2});
        view.edit(view.currentIndex());
        auto* line = view.findChild<QLineEdit*>();
        QVERIFY(line);
        line->setText("typed");
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(model.table().text(2, 2), std::string("typed"));
        QTRY_COMPARE(model.cellOf(view.currentIndex()), (CellPos{2, 4}));
    }

    void headerDoubleClickFitsOnlyWithTheOptionOn() {
        test::TestWorkspace ws;
        RuleTableModel model(columnTable(), nullptr);
        RuleTableView view(ws.state, nullptr);
        view.setRuleModel(&model);
        view.show();
        view.setColumnWidth(2, 40);
        Q_EMIT view.horizontalHeader()->sectionDoubleClicked(2);
        QCOMPARE(view.columnWidth(2), 40);
        ws.state.doubleClickAutoSize = true;
        Q_EMIT view.horizontalHeader()->sectionDoubleClicked(2);
        QCOMPARE(view.columnWidth(2), view.fontMetrics().horizontalAdvance("a rather long text in row two"));
    }

    void clickOnTheNumberColumnSelectsTheRow() {
        test::TestWorkspace ws;
        RuleTableModel model(columnTable(), nullptr);
        RuleTableView view(ws.state, nullptr);
        view.setRuleModel(&model);
        view.show();
        Q_EMIT view.clicked(model.index(2, 0));
        QVERIFY(view.selectionModel()->isRowSelected(2, {}));
    }

    void rowButtonsAskThroughThePrompter() {
        test::TestWorkspace ws;
        RuleTableModel model(columnTable(), nullptr);
        RuleTableView view(ws.state, nullptr);
        view.setRuleModel(&model);
        view.setCurrentCell({2, 2});

        QVERIFY(!pasteRowAsking(ws.ctx, view));
        QCOMPARE(ws.prompter.lastKind(), QString("error"));
        QCOMPARE(ws.prompter.lastText(), QString("Error!!! Copy a valid row before Paste it"));

        copyRowOf(ws.ctx, view);
        view.setCurrentCell({1, 2});
        QVERIFY(pasteRowAsking(ws.ctx, view)); // row 1 holds only a check box: no question
        QCOMPARE(ws.prompter.lastKind(), QString("error"));
        QCOMPARE(model.table().text(1, 2), std::string("a rather long text in row two"));

        ws.prompter.confirmAnswers = {false};
        QVERIFY(!pasteRowAsking(ws.ctx, view)); // now in use: asks, No keeps it
        QCOMPARE(ws.prompter.lastText(), QString("Row Already used. Do you want to overwrite the values?"));

        ws.prompter.confirmAnswers = {false, true};
        const auto question = [&](int row) {
            return questionWithRowNumber(ws.ctx, kEntryReceiveDeleteRowQuestion, row);
        };
        QVERIFY(!deleteRowAsking(ws.ctx, view, question, false));
        QCOMPARE(ws.prompter.lastText(), QString("Are you sure to delete the Row number 1"));
        QCOMPARE(model.table().text(1, 2), std::string("a rather long text in row two"));
        QVERIFY(deleteRowAsking(ws.ctx, view, question, false));
        QCOMPARE(model.table().text(1, 2), std::string("a rather long text in row two")); // row 2 moved up
        QCOMPARE(model.table().text(2, 2), std::string());
    }
};

QTEST_MAIN(RuleTableWidgets)
#include "rule_table_widgets_test.moc"
