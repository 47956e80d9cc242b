// The EtherCAT editors' undo and redo, the question of OK on a list cut by an empty row, and the error
// that shows its cell on the other tab; and the row buttons of every table editor, the CAN editors'
// included.
#include "can/ui/receive_can_dialog.h"
#include "can/ui/transmit_can_dialog.h"
#include "common/ui/qt_text.h"
#include "editing/ui/rule_table_view.h"
#include "ethercat/group_grid.h"
#include "ethercat/ui/ethercat_group_dialog.h"
#include "ethercat/ui/ethercat_slave_dialog.h"
#include "ethercat/variable_grid.h"
#include "support/qt_warnings.h"
#include "support/temp_folder.h"
#include "support/test_workspace.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

using namespace zz;

namespace {

using zz::test::readText;
using zz::test::writeText;

// Slave To Master columns.
constexpr VariableColumns kColumns = variableColumns(Direction::SlaveToMaster);
// The tests below also use these indices on the Master to Slave tab.
constexpr int kEnable = kColumns.enable, kType = kColumns.type, kLength = kColumns.length,
              kName = kColumns.name, kPosition = kColumns.position, kGroup = kColumns.group;

// Builds an enabled variable row element with the given Type, Length and Name.
std::string row(const char* type, const char* length, const char* name) {
    return std::string("<row Enable=\"Y\" Type=\"") + type + "\" Length=\"" + length + "\" Name=\"" + name +
           "\"/>";
}

// Wraps the two direction lists in the variable file's elements; Master to Slave is empty unless
// it is given.
std::string variables(const std::string& slaveToMaster, const std::string& masterToSlave = "") {
    return "<EtherCAT_Slave><EtherCAT_Slave_Variables><EtherCAT_Slave_To_Master>" + slaveToMaster +
           "</EtherCAT_Slave_To_Master><EtherCAT_Master_To_Slave>" + masterToSlave +
           "</EtherCAT_Master_To_Slave></EtherCAT_Slave_Variables></EtherCAT_Slave>";
}

// Group A holds the first two variables of Slave to Master, group B the next one.
const char* const kGroups = R"(<R><Slave_to_Master><row Group_Name="A" Num_Variables="2"/>
<row Group_Name="B" Num_Variables="1"/></Slave_to_Master><Master_to_Slave/></R>)";

// Wraps one editor dialog built on the workspace's context with no parent. grid(tab) is a page of
// the dialog's tab widget, and the other helpers work on tab 0 unless they are given a tab.
template <class Dialog> struct Editor {
    explicit Editor(test::TestWorkspace& ws) : ws(ws), dialog(ws.ctx, nullptr) {}
    RuleTableView* grid(int tab) {
        // The page is cast without a check, so each tab page must be a RuleTableView.
        return static_cast<RuleTableView*>(dialog.template findChild<QTabWidget*>()->widget(tab));
    }
    RuleTableModel* model(int tab = 0) { return grid(tab)->ruleModel(); }
    std::vector<RuleTable> tables() { return {model(0)->table(), model(1)->table()}; }
    void click(const char* button) {
        QTest::mouseClick(dialog.template findChild<QPushButton*>(button), Qt::LeftButton);
    }
    void at(int r, int c) { grid(0)->setCurrentCell({r, c}); }
    // Writes through the model as a user edit would; QVERIFY fails the test if the model refuses
    // the value.
    void set(int r, int c, const QVariant& value, int role = Qt::EditRole) {
        QVERIFY(model()->setData(model()->indexOf({r, c}), value, role));
    }
    // The key sequence is sent only after the dialog is active and the grid has focus, so it
    // arrives where a user's key press would.
    void press(QKeySequence::StandardKey key) {
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        grid(0)->setFocus();
        QTest::keySequence(grid(0), key);
    }
    // The workspace is held by reference and must outlive the editor. It is declared before
    // dialog, so it is set first.
    test::TestWorkspace& ws;
    Dialog dialog;
};

// Starts editing cell (row, column) of the first tab and types `text` over it, leaving the editor open.
template <class Dialog> void typeWithoutLeaving(Editor<Dialog>& e, int row, int column, const char* text) {
    e.at(row, column);
    e.grid(0)->edit(e.grid(0)->currentIndex());
    auto* line = e.grid(0)->template findChild<QLineEdit*>();
    QVERIFY(line);
    line->selectAll();
    QTest::keyClicks(line, text);
}

// Compares the data of both tabs with sameData; both vectors must hold at least two tables.
bool same(const std::vector<RuleTable>& a, const std::vector<RuleTable>& b) {
    return a.size() == b.size() && a[0].sameData(b[0]) && a[1].sameData(b[1]);
}

} // namespace

class EtherCATEditorHistory : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each operation runs in a new editor on the same files, so its history holds only that
    // operation. Undo must restore every cell, lock, position and group, and redo must bring back
    // the changed tables.
    void undoAndRedoOfEachOperationRestoreCellsLocksPositionsAndGroups() {
        test::TestWorkspace ws;
        ws.openProject();
        writeText(ws.state.paths.etherCATGroup(), kGroups);
        // The rows are a Bool, b Array 4, c Int16 and d Int8, with group A over the first two and
        // group B over the third.
        writeText(ws.state.paths.etherCATSlave(), variables(row("Bool", "1", "a") + row("Array", "4", "b") +
                                                            row("Int16", "2", "c") + row("Int8", "1", "d")));
        using E = Editor<TFEtherCATSlave>;
        struct Operation {
            const char* name;
            std::function<void(E&)> run;
        };
        // Rows are 1-based and all on tab 0. Paste copies row 2 into the empty row 5, and delete
        // answers Yes to its question.
        const Operation operations[] = {
            {"type", [](E& e) { e.set(1, kType, "Int32"); }}, // locks Length, moves every later row
            {"length", [](E& e) { e.set(2, kLength, "9"); }}, // an Array's own length
            {"enable", [](E& e) { e.set(1, kEnable, Qt::Unchecked, Qt::CheckStateRole); }}, // regroups
            {"delete",
             [](E& e) {
                 e.at(1, kName);
                 e.ws.prompter.confirmAnswers = {true};
                 e.click("Btn_DelRow");
             }},
            {"insert",
             [](E& e) {
                 e.at(2, kName);
                 e.click("Btn_InsRow");
             }},
            {"paste",
             [](E& e) {
                 e.at(2, kName);
                 e.click("Btn_CopyRow");
                 e.at(5, kName);
                 e.click("Btn_PasteRow");
             }},
            {"move up",
             [](E& e) {
                 e.at(3, kName);
                 e.click("Btn_MoveUp");
             }},
            {"move down",
             [](E& e) {
                 e.at(2, kName);
                 e.click("Btn_MoveDown");
             }},
        };
        for (const Operation& op : operations) {
            // Nothing presses OK, so the files stay as written and every operation starts from the
            // same tables.
            E e(ws);
            e.dialog.show();
            const auto before = e.tables();
            op.run(e);
            const auto after = e.tables();
            // An operation that changed nothing would let the undo checks pass trivially, so a
            // change is required first.
            QVERIFY2(!same(before, after), op.name);
            e.press(QKeySequence::Undo);
            QVERIFY2(same(e.tables(), before), op.name);
            e.press(QKeySequence::Redo);
            QVERIFY2(same(e.tables(), after), op.name);
            e.press(QKeySequence::Undo);
            e.press(QKeySequence::Undo); // nothing older in this showing
            QVERIFY2(same(e.tables(), before), op.name);
        }
    }

    // Before the edit, Bool sits at 0/0, Array 4 fills bytes 1 to 4, Int8 is at 5, and group B is
    // on row 3. As Int32 the first row takes bytes 0 to 3, which pushes the Array to 4 and the
    // Int8 to 8, and it locks its Length. Undo must restore the type together with the computed
    // positions and labels.
    void undoBringsBackWhatTheLayoutComputed() {
        test::TestWorkspace ws;
        ws.openProject();
        writeText(ws.state.paths.etherCATGroup(), kGroups);
        writeText(ws.state.paths.etherCATSlave(),
                  variables(row("Bool", "1", "a") + row("Array", "4", "b") + row("Int8", "1", "c")));
        Editor<TFEtherCATSlave> e(ws);
        e.dialog.show();
        const auto text = [&](int r, int c) { return e.model()->table().text(r, c); };
        QCOMPARE(text(3, kPosition), std::string("5"));
        QCOMPARE(text(3, kGroup), std::string("B"));
        e.set(1, kType, "Int32");
        QCOMPARE(text(3, kPosition), std::string("8"));
        QVERIFY(e.model()->table().cell(1, kLength).readOnly);
        e.press(QKeySequence::Undo);
        QCOMPARE(text(3, kPosition), std::string("5"));
        QCOMPARE(text(1, kType), std::string("Bool"));
        QCOMPARE(text(3, kGroup), std::string("B"));
    }

    // Inserting at Master to Slave row 1 puts an empty row above x and y and cuts the list. OK
    // from the other tab asks whether to save. On No the dialog stays open, the file is untouched,
    // and tab 1 becomes current with the Type cell of the empty row selected.
    void okOnACutListAsksShowsTheEmptyRowOnItsTabAndKeepsTheFile() {
        test::TestWorkspace ws;
        ws.openProject();
        const std::string before =
            variables(row("Int8", "1", "a"), row("Int8", "1", "x") + row("Int8", "1", "y"));
        writeText(ws.state.paths.etherCATSlave(), before);
        Editor<TFEtherCATSlave> e(ws);
        e.dialog.show();
        auto* tabs = e.dialog.findChild<QTabWidget*>();
        tabs->setCurrentIndex(1);
        e.grid(1)->setCurrentCell({1, kName});
        e.click("Btn_InsRow");
        tabs->setCurrentIndex(0);
        ws.prompter.confirmAnswers = {false};
        e.click("Btn_OK");
        // The 2 counts the x and y rows pushed below the empty row.
        QCOMPARE(ws.prompter.lastText(),
                 QString("Row 1 is empty and ends the list. Used rows below it, which will "
                         "not be saved: 2. Save anyway?"));
        QVERIFY(e.dialog.isVisible());
        QCOMPARE(readText(ws.state.paths.etherCATSlave()), before);
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(e.model(1)->cellOf(e.grid(1)->currentIndex()), (CellPos{1, kType}));
    }

    // Master to Slave row 2 is a String with Length 0, which the check refuses. An error is shown,
    // tab 1 becomes current with the failing Length cell selected, and the grid has focus.
    void aFailedCheckShowsItsCellOnTheOtherTab() {
        test::TestWorkspace ws;
        ws.openProject();
        writeText(ws.state.paths.etherCATSlave(),
                  variables(row("Int8", "1", "a"), row("Int8", "1", "x") + row("String", "0", "y")));
        Editor<TFEtherCATSlave> e(ws);
        e.dialog.show();
        e.dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&e.dialog));
        auto* tabs = e.dialog.findChild<QTabWidget*>();
        QCOMPARE(tabs->currentIndex(), 0);
        e.click("Btn_OK");
        QCOMPARE(ws.prompter.lastKind(), QString("error"));
        QVERIFY(e.dialog.isVisible());
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(e.model(1)->cellOf(e.grid(1)->currentIndex()), (CellPos{2, kLength}));
        QCOMPARE(QApplication::focusWidget(), e.grid(1));

        // The group editor: a count out of range on Master To Slave.
        writeText(ws.state.paths.etherCATGroup(),
                  R"(<R><Slave_to_Master><row Group_Name="A" Num_Variables="1"/>
</Slave_to_Master><Master_to_Slave><row Group_Name="M" Num_Variables="1"/><row Group_Name="N" Num_Variables="300"/>
</Master_to_Slave></R>)");
        Editor<TFEtherCATSlave_Group> g(ws);
        g.dialog.show();
        g.click("Btn_OK");
        auto* groupTabs = g.dialog.findChild<QTabWidget*>();
        QCOMPARE(groupTabs->currentIndex(), 1);
        QCOMPARE(g.model(1)->cellOf(g.grid(1)->currentIndex()),
                 (CellPos{2, tableColumn(GroupField::NumVariables)}));
    }

    // Type is changed through its combo box on both tabs, first with enableJumpFieldTables on and
    // then off. No Qt warning may be printed, and after the two choices each tab's first row is
    // Int32.
    void choosingTypesOnBothTabsLeavesNoWarning() {
        test::TestWorkspace ws;
        ws.openProject();
        writeText(ws.state.paths.etherCATSlave(), variables(row("Int8", "1", "a"), row("Int8", "1", "x")));
        Editor<TFEtherCATSlave> e(ws);
        e.dialog.show();
        e.dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&e.dialog));
        auto* tabs = e.dialog.findChild<QTabWidget*>();
        QStringList seen;
        {
            // The collector lives only for this block, and its warnings are copied out before it
            // is destroyed.
            const test::QtWarnings warnings;
            for (const bool jump : {true, false}) {
                ws.state.enableJumpFieldTables = jump;
                for (const int tab : {0, 1}) {
                    tabs->setCurrentIndex(tab);
                    RuleTableView* grid = e.grid(tab);
                    grid->setCurrentCell({1, kType});
                    grid->setFocus();
                    // F2 opens the cell editor, which is the combo box set as the index widget.
                    QTest::keyClick(grid, Qt::Key_F2);
                    auto* box = qobject_cast<QComboBox*>(grid->indexWidget(grid->currentIndex()));
                    QVERIFY(box);
                    QTest::keyClick(box, Qt::Key_Down); // the next type, chosen in the closed drop-down
                    QTest::keyClick(box, Qt::Key_Return);
                    // Lets pending events run before the next tab is edited.
                    QTest::qWait(1);
                }
            }
            seen = warnings.all();
        }
        QCOMPARE(seen, QStringList());
        QCOMPARE(e.model(0)->table().text(1, kType), std::string("Int32"));
        QCOMPARE(e.model(1)->table().text(1, kType), std::string("Int32"));
    }

    // Delete Row stores the cell being edited before it asks, as every row button does: on No the typed
    // text stays in its row; on Yes it goes with its row and never lands on the row that moved up.
    void deleteRowCommitsTheCellBeingEditedFirst() {
        // The check lambda takes an editor, a free-text column, and what row 1 must hold after the
        // Yes delete, which is the former row 2's text.
        test::TestWorkspace ws;
        ws.openProject();
        writeText(ws.state.paths.etherCATGroup(), kGroups);
        writeText(ws.state.paths.etherCATSlave(), variables(row("Int8", "1", "a") + row("Int8", "1", "b")));
        const auto check = [&](auto& e, int column, const char* second) {
            e.dialog.show();
            ws.prompter.confirmAnswers = {false};
            typeWithoutLeaving(e, 1, column, "typed");
            e.dialog.template findChild<QPushButton*>("Btn_DelRow")->click();
            QCOMPARE(e.model()->table().text(1, column), std::string("typed"));

            ws.prompter.confirmAnswers = {true};
            typeWithoutLeaving(e, 1, column, "typed again");
            e.dialog.template findChild<QPushButton*>("Btn_DelRow")->click();
            // Closes any cell editor still open, so the table read below holds only committed
            // text.
            e.grid(0)->finishEditing();
            QCOMPARE(e.model()->table().text(1, column), std::string(second));
        };
        Editor<TFEtherCATSlave_Group> groups(ws);
        // In the group editor row 2 is group B; in the variable editor it is variable b.
        check(groups, tableColumn(GroupField::Name), "B");
        Editor<TFEtherCATSlave> variablesEditor(ws);
        check(variablesEditor, kName, "b");
    }

    // Every row button of every editor, those an editor adds beside the four included, stores the cell
    // being edited before it acts: the typed text is in the table afterwards (in whichever row the button
    // moved it to), never lost with the closed cell editor.
    void everyRowButtonOfEveryEditorCommitsTheCellBeingEditedFirst() {
        test::TestWorkspace ws;
        ws.openProject();
        writeText(ws.state.paths.etherCATGroup(), kGroups);
        writeText(ws.state.paths.etherCATSlave(),
                  variables(row("Int8", "1", "a") + row("Int8", "1", "b") + row("Int8", "1", "c")));
        // Two EtherCAT dialogs and two CAN dialogs are built directly, without the Editor helper.
        TFEtherCATSlave_Group groups(ws.ctx, nullptr);
        TFEtherCATSlave slave(ws.ctx, nullptr);
        TFReceiveCAN receive(ws.ctx, nullptr);
        TFTransmitCAN send(ws.ctx, nullptr);
        // No variable to pick from: the button only says so, and needs no picking dialog.
        const VariableSource none{[] { return std::vector<BlockVariable>(); },
                                  [] { return std::filesystem::path("none.xml"); }};
        receive.setVariableSource(none);
        send.setVariableSource(none);
        struct EditorCase {
            QDialog& dialog;
            int column; // a free-text column
        };
        // Each editor is paired with a free-text column, so the typed text can be found in the
        // table afterwards.
        const EditorCase editors[] = {
            {groups, tableColumn(GroupField::Name)},
            {slave, kName},
            {receive, tableColumn(CanReceiveRule::Mnemonic)},
            {send, tableColumn(CanSendRule::Mnemonic)},
        };
        for (const EditorCase& editor : editors) {
            editor.dialog.show();
            auto* tabs = editor.dialog.findChild<QTabWidget*>();
            // For an editor without a tab widget, the test looks up its single RuleTableView.
            auto* view = tabs ? static_cast<RuleTableView*>(tabs->widget(0))
                              : editor.dialog.findChild<RuleTableView*>();
            QVERIFY(view);
            int buttons = 0;
            // The row buttons are the visible push buttons in the P_Button panel other than OK and
            // Cancel.
            for (QPushButton* button :
                 editor.dialog.findChild<QWidget*>("P_Button")->findChildren<QPushButton*>()) {
                const QString name = button->objectName();
                if (name == "Btn_OK" || name == "Btn_Cancel" || !button->isVisible()) continue;
                ++buttons;
                const QString typed = "typed before " + name;
                // Row 2 is edited each time, after whatever the earlier buttons did to the table.
                view->setCurrentCell({2, editor.column});
                view->edit(view->currentIndex());
                auto* line = qobject_cast<QLineEdit*>(view->indexWidget(view->currentIndex()));
                QVERIFY2(line, qPrintable(name));
                line->selectAll();
                QTest::keyClicks(line, typed);
                ws.prompter.confirmAnswers = {false}; // Delete Row and Paste Row over a used row: No
                button->click();
                // The click must have closed the cell editor.
                QVERIFY2(!view->indexWidget(view->currentIndex()), qPrintable(name));
                bool found = false;
                // Every row is searched, since a button may have moved the edited row.
                for (int r = 1; r < view->ruleModel()->table().rowCount(); ++r)
                    found = found || qs(view->ruleModel()->table().text(r, editor.column)) == typed;
                QVERIFY2(found, qPrintable(editor.dialog.objectName() + ": " + name));
            }
            // Fewer than four visible row buttons fails the test.
            QVERIFY(buttons >= 4);
            editor.dialog.hide();
        }
    }
};

// Creates the QApplication and runs every private slot of the class as a test.
QTEST_MAIN(EtherCATEditorHistory)
#include "editor_history_test.moc"
