// The EtherCAT variables editor driven through its widgets: every event's follow-up of labelling and
// layout, the type rule, the row moves, paste, and what OK writes.
#include "common/xml_access.h"
#include "editing/ui/rule_table_view.h"
#include "ethercat/ui/ethercat_slave_dialog.h"
#include "ethercat/variable_file.h"
#include "ethercat/variable_grid.h"
#include "support/sample_project.h"
#include "support/temp_folder.h"
#include "support/test_workspace.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace zz;

namespace {

// Slave To Master columns.
constexpr VariableColumns kColumns = variableColumns(Direction::SlaveToMaster);
// Slave to Master column indexes. The Master to Slave grid has 9 columns against 10 here, so its
// indexes must be read from kMasterToSlave, not from these.
constexpr int kEnable = kColumns.enable, kType = kColumns.type, kLength = kColumns.length,
              kName = kColumns.name, kInit = kColumns.initValue, kPosition = kColumns.position,
              kStartBit = kColumns.startBit, kGroup = kColumns.group;
constexpr VariableColumns kMasterToSlave = variableColumns(Direction::MasterToSlave);

using zz::test::readText;
using zz::test::writeText;

// Wraps the row XML in the two direction lists. Leaving masterToSlaveRows at its default gives an
// empty Master to Slave list.
std::string variablesFile(const std::string& slaveToMasterRows, const std::string& masterToSlaveRows = "") {
    return "<EtherCAT_Slave><EtherCAT_Slave_Variables><EtherCAT_Slave_To_Master>" + slaveToMasterRows +
           "</EtherCAT_Slave_To_Master><EtherCAT_Master_To_Slave>" + masterToSlaveRows +
           "</EtherCAT_Master_To_Slave></EtherCAT_Slave_Variables></EtherCAT_Slave>";
}

// An enabled variable needs a Name: rows are named unless a case is about names.
std::string rowXml(const char* type, const char* length, const char* name = "v", const char* enable = "Y") {
    // Rows carry no Init Value attribute. The default name "v" keeps an enabled row valid; a
    // disabled row may leave the name empty, as "" with "N" does in the first test.
    return std::string("<row Enable=\"") + enable + "\" Type=\"" + type + "\" Length=\"" + length +
           "\" Name=\"" + name + "\"/>";
}

// Groups A (2 variables) and B (1) in Slave to Master.
const char* const kGroupsAB = R"(<R><Slave_to_Master><row Group_Name="A" Num_Variables="2"/>
<row Group_Name="B" Num_Variables="1"/></Slave_to_Master><Master_to_Slave/></R>)";

struct VariableEditor {
    explicit VariableEditor(test::TestWorkspace& ws) : dialog(ws.ctx, nullptr) {}
    // Defaults to the Slave to Master grid, so helpers without a name act on ASG_SlaveMaster.
    RuleTableView* grid(const char* name = "ASG_SlaveMaster") {
        return dialog.findChild<RuleTableView*>(name);
    }
    RuleTableModel* model(const char* name = "ASG_SlaveMaster") { return grid(name)->ruleModel(); }
    const RuleTable& table(const char* name = "ASG_SlaveMaster") { return model(name)->table(); }
    void click(const char* button) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    }
    std::string text(int row, int column) { return table().text(row, column); }
    // Joins Position and Start Bit as "byte/bit". For example, an Int8 after two Bools in bits 0
    // and 1 of byte 0 reads "1/0".
    std::string place(int row) { return text(row, kPosition) + "/" + text(row, kStartBit); }
    void type(int row, int column, const QString& value) {
        QVERIFY(model()->setData(model()->indexOf({row, column}), value, Qt::EditRole));
    }
    // Clicks the Enable check box of a row, drawn in the middle of its cell.
    void clickEnable(int row, int dx = 0) {
        RuleTableView* g = grid();
        const QModelIndex cell = model()->indexOf({row, kEnable});
        g->scrollTo(cell);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(cell).center() + QPoint(dx, 0));
    }
    // Presses keys in the window, with the focus in the shown table as a user's would be.
    void press(const QKeySequence& keys) {
        // Shortcuts such as Paste and Undo reach the table only when the window is active and the
        // table has focus, so the test waits for activation before sending keys.
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        grid()->setFocus();
        QTest::keySequence(grid(), keys);
    }
    bool editable(int row, int column) {
        // A locked cell, such as the Length of a fixed-size type, lacks ItemIsEditable.
        return model()->flags(model()->indexOf({row, column})) & Qt::ItemIsEditable;
    }
    // Picks a type from the drop-down of the Type cell, as the user does.
    void pickType(int row, const QString& type) {
        RuleTableView* g = grid();
        // QTRY_COMPARE waits for the previous pick's combo box to be destroyed, so the findChild
        // below cannot return the old editor.
        QTRY_COMPARE(g->findChildren<QComboBox*>().size(), qsizetype(0)); // the last pick's box is gone
        const QModelIndex cell = model()->indexOf({row, kType});
        g->setCurrentIndex(cell);
        g->edit(cell);
        auto* box = g->findChild<QComboBox*>();
        QVERIFY(box);
        // Ten types are offered in the drop-down.
        QCOMPARE(box->count(), 10);
        box->setCurrentIndex(box->findText(type));
        // Moving the current index off the Type cell closes the editor, and that commits the
        // chosen type to the model.
        g->setCurrentIndex(model()->indexOf({row, kName})); // leaving the cell commits the pick
    }
    // Same form as the group editor's helper: the dialog is built on the workspace's context, with
    // no parent.
    TFEtherCATSlave dialog;
};

} // namespace

class VariableEditorTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void opensLabelledAndLaidOutWithItsTexts() {
        test::TestWorkspace ws;
        ws.openProject();
        writeText(ws.state.paths.etherCATGroup(), kGroupsAB);
        writeText(ws.state.paths.etherCATSlave(),
                  variablesFile(rowXml("Bool", "1") + rowXml("Int16", "7", "", "N") + rowXml("Int16", "7") +
                                    rowXml("String", "10") + rowXml("Int8", "1"),
                                rowXml("Bool", "1")));
        VariableEditor e(ws);
        e.dialog.show();
        QCOMPARE(e.dialog.windowTitle(), QString("EtherCAT Slave Set Access"));
        QCOMPARE(e.dialog.findChild<QPushButton*>("Btn_MoveUp")->text(), QString("Move Up"));
        QCOMPARE(e.dialog.findChild<QPushButton*>("Btn_MoveDown")->toolTip(), QString());
        QCOMPARE(e.table().columnCount(), 10);
        QCOMPARE(e.table("ASG_MasterSlave").columnCount(), 9);
        QCOMPARE(e.table("ASG_MasterSlave").text(0, kMasterToSlave.position), std::string("Position"));
        QCOMPARE(e.model()->headerData(kInit, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QString("Insert the Default Value of EtherCAT Slave Variable"));
        // Data cells carry no tooltip of their own; only the header does.
        QVERIFY(!e.model()->data(e.model()->indexOf({1, kInit}), Qt::ToolTipRole).isValid());

        // Int16 with Length 7 keeps 7, locked, and takes 2 bytes.
        QCOMPARE(e.text(3, kLength), std::string("7"));
        QVERIFY(!e.editable(3, kLength));
        QVERIFY(e.editable(4, kLength)); // String
        // Row 1 is a Bool in bit 0 of byte 0, so the Int16 starts at byte 1 and ends before 3. The
        // String of Length 10 spans 11 bytes, from 3 up to 14.
        QCOMPARE(e.place(3), std::string("1/0"));
        QCOMPARE(e.place(4), std::string("3/0"));
        QCOMPARE(e.place(5), std::string("14/0"));
        QCOMPARE(e.text(1, kGroup), std::string("A"));
        QCOMPARE(e.text(2, kGroup), std::string());
        QCOMPARE(e.text(3, kGroup), std::string("A"));
        QCOMPARE(e.text(4, kGroup), std::string("B"));
        QCOMPARE(e.text(5, kGroup), std::string());
        for (const int column : {kPosition, kStartBit, kGroup})
            QVERIFY(!e.editable(1, column));
        QVERIFY(ws.prompter.shown.empty());
    }

    void toggleTypeAndLengthEditsRelabelAndRelayOut() {
        test::TestWorkspace ws;
        ws.openProject();
        writeText(ws.state.paths.etherCATGroup(), kGroupsAB);
        writeText(ws.state.paths.etherCATSlave(), variablesFile(rowXml("Bool", "1") + rowXml("Bool", "1") +
                                                                rowXml("Int8", "1") + rowXml("Int8", "1")));
        VariableEditor e(ws);
        e.dialog.show();
        QCOMPARE(e.text(3, kGroup), std::string("B"));
        QCOMPARE(e.place(3), std::string("1/0"));

        // Rows 1 and 2 are Bools sharing byte 0 and are both in A, so row 3 gets B. Unticking row
        // 2 removes it from layout and labelling: rows 1 and 3 form A, row 4 becomes B, and a
        // disabled row reads "0/0".
        e.clickEnable(2, -20); // beside the box: nothing
        QVERIFY(e.table().cell(2, kEnable).ticked);
        e.clickEnable(2);
        QVERIFY(!e.table().cell(2, kEnable).ticked);
        QCOMPARE(e.text(2, kGroup), std::string());
        QCOMPARE(e.text(3, kGroup), std::string("A"));
        QCOMPARE(e.text(4, kGroup), std::string("B"));
        QCOMPARE(e.place(2), std::string("0/0"));
        QCOMPARE(e.place(3), std::string("1/0"));

        // Int16 forces Length 2 and locks it, so row 3 moves to byte 2 because the disabled row 2
        // takes no room. Array sets Length 10 and unlocks it, which moves row 3 to byte 10.
        e.pickType(1, "Int16");
        QCOMPARE(e.text(1, kType), std::string("Int16"));
        QCOMPARE(e.text(1, kLength), std::string("2"));
        QVERIFY(!e.editable(1, kLength));
        QCOMPARE(e.place(3), std::string("2/0"));
        e.pickType(1, "Array");
        QCOMPARE(e.text(1, kLength), std::string("10"));
        QVERIFY(e.editable(1, kLength));
        QCOMPARE(e.place(3), std::string("10/0"));

        // A typed Length is laid out at once: with Length 3, row 3 starts at byte 3.
        e.type(1, kLength, "3");
        QCOMPARE(e.place(3), std::string("3/0"));
        // Opening the drop-down and leaving it on the same type keeps the typed Length.
        e.pickType(1, "Array");
        QCOMPARE(e.text(1, kLength), std::string("3"));
    }

    void rowMovesStopAtTheEndsAndTheLockFollowsTheRow() {
        test::TestWorkspace ws;
        ws.openProject();
        writeText(ws.state.paths.etherCATGroup(), kGroupsAB);
        std::string rows;
        // Fills all 256 data rows. Row 2 is the only Array (Length 4, editable); every other row
        // is an Int8 with a locked Length 1.
        for (int i = 1; i <= 256; ++i) {
            const std::string name = std::string("v").append(std::to_string(i));
            rows += rowXml(i == 2 ? "Array" : "Int8", i == 2 ? "4" : "1", name.c_str());
        }
        writeText(ws.state.paths.etherCATSlave(), variablesFile(rows));
        VariableEditor e(ws);
        e.dialog.show();

        e.grid()->setCurrentCell({1, kName});
        // Move Up on row 1 changes nothing.
        e.click("Btn_MoveUp");
        QCOMPARE(e.text(1, kName), std::string("v1"));
        // Neither a Move Down from row 255 nor one from row 256 changes the two last rows.
        for (const int row : {255, 256}) {
            e.grid()->setCurrentCell({row, kName});
            e.click("Btn_MoveDown");
            QCOMPARE(e.text(255, kName), std::string("v255"));
            QCOMPARE(e.text(256, kName), std::string("v256"));
        }

        e.grid()->setCurrentCell({2, kName});
        // The moved row takes its cell states with it and the current row follows it. v1 now
        // starts at byte 4, after the 4-byte Array, and row 3 is the first member of B.
        e.click("Btn_MoveUp");
        QCOMPARE(e.text(1, kName), std::string("v2"));
        QCOMPARE(e.text(2, kName), std::string("v1"));
        QCOMPARE(e.grid()->currentTableRow(), 1);
        QVERIFY(e.editable(1, kLength));  // the Array's unlocked Length moved with it
        QVERIFY(!e.editable(2, kLength)); // and the Int8's lock
        QCOMPARE(e.place(2), std::string("4/0"));
        QCOMPARE(e.text(3, kGroup), std::string("B"));

        // Moving back restores the earlier layout, with v1 at byte 0 and v2 at byte 1.
        e.click("Btn_MoveDown");
        QCOMPARE(e.text(2, kName), std::string("v2"));
        QCOMPARE(e.grid()->currentTableRow(), 2);
        QCOMPARE(e.place(2), std::string("1/0"));
    }

    void pasteKeepsThePastedLengthAndCopiesStayOnTheirTab() {
        test::TestWorkspace ws;
        ws.openProject();
        writeText(ws.state.paths.etherCATSlave(),
                  variablesFile(rowXml("Int16", "7", "seven") + rowXml("Array", "4") + rowXml("Int8", "1")));
        VariableEditor e(ws);
        e.dialog.show();
        // Nothing has been copied yet, so Paste only reports the error.
        e.click("Btn_PasteRow");
        QCOMPARE(ws.prompter.lastText(), QString("Error!!! Copy a valid row before Paste it"));

        e.grid()->setCurrentCell({1, kName});
        e.click("Btn_CopyRow");
        e.grid()->setCurrentCell({3, kName});
        // Row 3 already holds a variable, so Paste asks before overwriting. The Int16's Length 7
        // is pasted as it was copied and stays locked, instead of being reset to 2.
        ws.prompter.confirmAnswers = {true};
        e.click("Btn_PasteRow");
        QCOMPARE(ws.prompter.lastText(), QString("Row Already used. Do you want to overwrite the values?"));
        QCOMPARE(e.text(3, kType), std::string("Int16"));
        QCOMPARE(e.text(3, kLength), std::string("7"));
        QVERIFY(!e.editable(3, kLength));
        e.grid()->setCurrentCell({2, kName});
        e.click("Btn_CopyRow");
        e.grid()->setCurrentCell({3, kName});
        // The Array's Length 4 stays editable after the paste. Row 3 now starts at byte 6: the
        // Int16 covers bytes 0 and 1, and the Array covers bytes 2 to 5.
        e.click("Btn_PasteRow");
        QCOMPARE(e.text(3, kLength), std::string("4"));
        QVERIFY(e.editable(3, kLength));
        QCOMPARE(e.place(3), std::string("6/0"));

        e.dialog.findChild<QTabWidget*>("PC_Slave")->setCurrentIndex(1);
        // The copy belongs to the Slave to Master tab, so pasting on the other tab fails.
        e.click("Btn_PasteRow");
        QCOMPARE(ws.prompter.lastText(), QString("Error!!! Copy a valid row before Paste it"));
    }

    void aPastedTypeFixesItsLengthAndLaysTheListOutAgainInOneUndoStep() {
        test::TestWorkspace ws;
        ws.openProject();
        writeText(ws.state.paths.etherCATGroup(), kGroupsAB);
        writeText(ws.state.paths.etherCATSlave(),
                  variablesFile(rowXml("Bool", "1") + rowXml("Int8", "1") + rowXml("Int8", "1")));
        VariableEditor e(ws);
        e.dialog.show();
        QCOMPARE(e.place(3), std::string("2/0"));
        // A copy of the table before the paste, used below to check that one Undo restores it.
        const RuleTable before = e.table();

        // Type, Length and Name from a spreadsheet: an Int16 is two bytes long whatever the sheet says.
        QGuiApplication::clipboard()->setText("Int16\t9\tspeed\r\n");
        e.grid()->setCurrentCell({2, kType});
        e.press(QKeySequence::Paste);
        QCOMPARE(e.text(2, kType), std::string("Int16"));
        QCOMPARE(e.text(2, kLength), std::string("2"));
        QVERIFY(!e.editable(2, kLength));
        QCOMPARE(e.text(2, kName), std::string("speed"));
        // Row 3 moves from byte 2 to byte 3: the Bool covers byte 0 and the Int16 covers bytes 1
        // and 2.
        QCOMPARE(e.place(3), std::string("3/0"));
        QCOMPARE(e.text(3, kGroup), std::string("B"));
        QCOMPARE(ws.prompter.lastText(), QString("Pasted 2 cells; 1 cell could not take the value and was "
                                                 "skipped: Length in row 2 (locked)."));

        // The paste and everything it set off, including the forced Length and the new layout, are
        // undone in a single step.
        e.press(QKeySequence::Undo);
        QVERIFY(e.table().sameData(before));
    }

    void deleteAndInsertFollowUps() {
        test::TestWorkspace ws;
        ws.openProject();
        writeText(ws.state.paths.etherCATGroup(), kGroupsAB);
        writeText(
            ws.state.paths.etherCATSlave(),
            variablesFile(rowXml("Int8", "1", "a") + rowXml("Int8", "1", "b") + rowXml("Int8", "1", "c")));
        VariableEditor e(ws);
        e.dialog.show();
        e.grid()->setCurrentCell({1, kName});
        // The first Delete is refused and the second is confirmed.
        ws.prompter.confirmAnswers = {false, true};
        e.click("Btn_DelRow");
        QCOMPARE(ws.prompter.lastText(), QString("Are you sure to delete the Row number 1"));
        QCOMPARE(e.text(1, kName), std::string("a"));
        e.click("Btn_DelRow");
        // The rows move up: "c" is now in row 2 at byte 1 and is the second member of A. The freed
        // last row, 256, is filled with a new row that is ticked and has a read-only Name.
        QCOMPARE(e.text(1, kName), std::string("b"));
        QCOMPARE(e.place(2), std::string("1/0"));
        QCOMPARE(e.text(2, kGroup), std::string("A"));
        QVERIFY(e.table().cell(256, kEnable).ticked);
        QVERIFY(e.table().cell(256, kName).readOnly);

        // Insert in the middle: the new row ends the list, so OK saves only the rows above it.
        e.grid()->setCurrentCell({2, kName});
        // The inserted row is ticked but has no Type. It still counts as a slot for labelling, so
        // it takes the second A and pushes "c" into B.
        e.click("Btn_InsRow");
        QVERIFY(e.table().cell(2, kEnable).ticked);
        QCOMPARE(e.text(2, kType), std::string());
        QCOMPARE(e.text(3, kName), std::string("c"));
        QCOMPARE(e.text(2, kGroup), std::string("A")); // labelling walks slots: the new row counts
        QCOMPARE(e.text(3, kGroup), std::string("B"));
        for (const int column : {kPosition, kStartBit, kGroup})
            QVERIFY(!e.editable(2, column));
        e.click("Btn_OK");
        QVERIFY(!e.dialog.isVisible());
        const VariablesLoad saved = loadVariables(ws.state.paths.etherCATSlave());
        // Only "b" is saved. The inserted row ends the list, so "c" below it is dropped and the
        // second saved row is empty.
        QCOMPARE(saved.variables.slaveToMaster[0].name, std::string("b"));
        QCOMPARE(saved.variables.slaveToMaster[1], VariableRow{});
    }

    void okWithAnErrorWritesNothing() {
        test::TestWorkspace ws;
        ws.openProject();
        const auto file = ws.state.paths.etherCATSlave();
        writeText(file, variablesFile(rowXml("Int8", "1") + rowXml("Array", "4"), rowXml("String", "256")));
        const std::string before = readText(file);
        VariableEditor e(ws);
        e.dialog.show();
        // An Init Value with an odd number of characters fails the check, as here with seven
        // characters. Nothing is written and the dialog stays open.
        e.type(2, kInit, "00ff10A");
        e.click("Btn_OK");
        QCOMPARE(ws.prompter.lastKind(), QString("error"));
        QCOMPARE(ws.prompter.lastText(),
                 QString("Error row 2!! [Slave to Master] Init Value the number of characters must be even"));
        QVERIFY(e.dialog.isVisible());
        QCOMPARE(readText(file), before);
        // With eight characters the Init Value passes. The check then reaches Master to Slave,
        // where the String's Length 256 is over the top of the 1 to 255 range.
        e.type(2, kInit, "00ff10A0");
        e.click("Btn_OK");
        QCOMPARE(ws.prompter.lastText(),
                 QString("Error row 1!! [Master to Slave] Length must be beetween 1 and 255"));
        QCOMPARE(readText(file), before);
    }

    void okOnTheSampleProjectRewritesItsRowsUnchanged() {
        test::TestWorkspace ws;
        ws.openProject();
        const auto& sample = test::kSampleProject;
        for (const char* name : {"EtherCAT_Slave.xml", "EtherCAT_Slave_Group.xml"})
            std::filesystem::copy_file(sample / name, ws.state.activeProjectFolder / name);
        VariableEditor e(ws);
        e.dialog.show();
        e.click("Btn_OK");
        QVERIFY(!e.dialog.isVisible());
        XmlFile before, after;
        loadXml(sample / "EtherCAT_Slave.xml", before);
        loadXml(ws.state.paths.etherCATSlave(), after);
        // Returns the direction lists under EtherCAT_Slave_Variables. Both files must hold two
        // such lists.
        const auto lists = [](const XmlFile& f) {
            return rowsOf(f.root().child("EtherCAT_Slave_Variables"));
        };
        QCOMPARE(lists(after).size(), std::size_t(2));
        for (std::size_t d = 0; d < 2; ++d) {
            const auto rowsBefore = rowsOf(lists(before)[d]);
            const auto rowsAfter = rowsOf(lists(after)[d]);
            QCOMPARE(rowsAfter.size(), rowsBefore.size());
            // Every attribute of every original row must come back with the same value; an
            // attribute that is missing reads "(missing)" and fails. Attributes that appear only
            // in the output are not checked.
            for (std::size_t i = 0; i < rowsBefore.size(); ++i)
                for (auto a = rowsBefore[i].first_attribute(); a; a = a.next_attribute())
                    QCOMPARE(attrText(rowsAfter[i], a.name(), "(missing)"), std::string(a.value()));
        }
    }

    void oversizedDamagedAndUnwritableFiles() {
        test::TestWorkspace ws;
        ws.openProject();
        const auto file = ws.state.paths.etherCATSlave();
        std::string rows;
        // Three hundred Bools in Master to Slave overflow the table. It keeps the first 256, so
        // row 256 follows 255 bits and sits at byte 31, bit 7.
        for (int i = 1; i <= 300; ++i)
            rows += rowXml("Bool", "1");
        writeText(file, variablesFile("", rows));
        const std::string before = readText(file);
        VariableEditor e(ws);
        e.dialog.show();
        QCOMPARE(ws.prompter.lastKind(), QString("warning"));
        QVERIFY(ws.prompter.lastText().startsWith("Warning! The file holds more rows than the table."));
        QCOMPARE(e.table("ASG_MasterSlave").text(256, kMasterToSlave.position), std::string("31"));
        QCOMPARE(e.table("ASG_MasterSlave").text(256, kMasterToSlave.startBit), std::string("7"));
        e.click("Btn_Cancel");
        QCOMPARE(readText(file), before);

        // The root and list elements are left unclosed, so the reshown dialog reports the file as
        // damaged.
        writeText(file, "<EtherCAT_Slave><EtherCAT_Slave_Variables>");
        e.dialog.show();
        QVERIFY(ws.prompter.lastText().startsWith("Warning! The file is damaged."));
        e.click("Btn_Cancel");

        // A folder now stands where the file was, so OK cannot save. It shows an error and the
        // dialog stays open.
        std::filesystem::remove(file);
        std::filesystem::create_directory(file);
        e.dialog.show();
        e.click("Btn_OK");
        QCOMPARE(ws.prompter.lastKind(), QString("error"));
        QVERIFY(ws.prompter.lastText().startsWith("Error! The file cannot be written: "));
        QVERIFY(e.dialog.isVisible());
    }
};

QTEST_MAIN(VariableEditorTest)
#include "variable_editor_test.moc"
