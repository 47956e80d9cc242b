// The EtherCAT groups editor driven through its widgets: filling from the file, the row buttons with
// their boxes, the check on OK and what reaches the file.
#include "editing/ui/rule_table_view.h"
#include "ethercat/group_file.h"
#include "ethercat/group_grid.h"
#include "ethercat/ui/ethercat_group_dialog.h"
#include "support/temp_folder.h"
#include "support/test_workspace.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace zz;

namespace {

using zz::test::readText;
using zz::test::writeText;

// Grid column indexes of the group fields, taken from tableColumn so the tests follow the grid's
// own layout. Row 0 of each grid holds the header texts, so the first group in the file shows in
// grid row 1.
constexpr int kName = tableColumn(GroupField::Name), kCount = tableColumn(GroupField::NumVariables),
              kMnemonic = tableColumn(GroupField::Mnemonic);

struct GroupEditor {
    explicit GroupEditor(test::TestWorkspace& ws) : dialog(ws.ctx, nullptr) {}
    // Widgets are looked up by object name on every call, so each name passed to these helpers
    // must match an object name the dialog gives its children.
    RuleTableView* grid(const char* name) { return dialog.findChild<RuleTableView*>(name); }
    void click(const char* button) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    }
    // Reads the text from the grid's model table rather than from the view, so it returns what the
    // model holds after any follow-up the dialog ran.
    std::string text(const char* gridName, int row, int column) {
        return grid(gridName)->ruleModel()->table().text(row, column);
    }
    // Goes through setData with EditRole, the same path as a committed cell edit. If the model
    // refuses the value, QVERIFY fails the test but returns only from this helper, so the calling
    // test goes on.
    void type(const char* gridName, int row, int column, const QString& text) {
        auto* m = grid(gridName)->ruleModel();
        QVERIFY(m->setData(m->indexOf({row, column}), text, Qt::EditRole));
    }
    TFEtherCATSlave_Group dialog;
};

// Two Slave to Master groups, one of them with an empty Mnemonic, and one Master to Slave group.
// They land in grid rows 1 and 2 of ACG_Group_StoM and row 1 of ACG_Group_MtoS.
const char* const kTwoGroups = R"(<PROFINET_Master_to_Modbus_TCP_Master>
<Slave_to_Master><row Group_Name="In" Num_Variables="2" Mnemonic="m1"/><row Group_Name="More" Num_Variables="3" Mnemonic=""/></Slave_to_Master>
<Master_to_Slave><row Group_Name="Out" Num_Variables="1" Mnemonic=""/></Master_to_Slave>
</PROFINET_Master_to_Modbus_TCP_Master>)";

} // namespace

class GroupEditorTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void opensWithTheFileAndItsTexts() {
        test::TestWorkspace ws;
        ws.openProject();
        writeText(ws.state.paths.etherCATGroup(), kTwoGroups);
        GroupEditor e(ws);
        e.dialog.show();
        QCOMPARE(e.dialog.windowTitle(), QString("EtherCAT Slave Set Group"));
        QCOMPARE(e.dialog.findChild<QTabWidget*>("PC_Group")->tabText(1), QString("Master To Slave"));
        QCOMPARE(e.dialog.findChild<QPushButton*>("Btn_CopyRow")->toolTip(),
                 QString("Copy all Fields of the Selected Row"));
        // Row 0 is the header row, so this reads the column title, not a count.
        QCOMPARE(e.text("ACG_Group_StoM", 0, kCount), std::string("Num Variables"));
        QCOMPARE(e.text("ACG_Group_StoM", 2, kName), std::string("More"));
        QCOMPARE(e.text("ACG_Group_MtoS", 1, kName), std::string("Out"));
        // kNumberColumn numbers the rows, so row 16 reads "16" even though its group cells are
        // empty.
        QCOMPARE(e.text("ACG_Group_StoM", 16, kNumberColumn), std::string("16"));
        // A clean load raises no prompt at all.
        QVERIFY(ws.prompter.shown.empty());

        // Cancel drops edits: the next showing refills from the file.
        e.type("ACG_Group_StoM", 1, kName, "Changed");
        // Cancel discards the typed "Changed". Showing the same dialog again reloads it from the
        // file, so row 1 reads "In" again.
        e.click("Btn_Cancel");
        e.dialog.show();
        QCOMPARE(e.text("ACG_Group_StoM", 1, kName), std::string("In"));
    }

    void rowButtonsActOnTheActiveTab() {
        test::TestWorkspace ws;
        ws.openProject();
        writeText(ws.state.paths.etherCATGroup(), kTwoGroups);
        GroupEditor e(ws);
        e.dialog.show();
        auto* tabs = e.dialog.findChild<QTabWidget*>("PC_Group");

        // Nothing has been copied since the dialog opened, so Paste only reports the error.
        e.click("Btn_PasteRow"); // nothing copied since opening
        QCOMPARE(ws.prompter.lastText(), QString("Error!!! Copy a valid row before Paste it"));

        e.grid("ACG_Group_StoM")->setCurrentCell({1, kName});
        e.click("Btn_CopyRow");
        tabs->setCurrentIndex(1);
        e.grid("ACG_Group_MtoS")->setCurrentCell({2, kName});
        // The copy was taken on the Slave to Master tab, so it cannot be pasted on Master to
        // Slave; the copy stays with its tab.
        e.click("Btn_PasteRow"); // copied on the other tab
        QCOMPARE(ws.prompter.lastText(), QString("Error!!! Copy a valid row before Paste it"));
        tabs->setCurrentIndex(0);
        e.grid("ACG_Group_StoM")->setCurrentCell({3, kName});
        // Back on the first tab, the copy of row 1 fills every field of row 3, including the
        // Mnemonic "m1".
        e.click("Btn_PasteRow");
        QCOMPARE(e.text("ACG_Group_StoM", 3, kName), std::string("In"));
        QCOMPARE(e.text("ACG_Group_StoM", 3, kMnemonic), std::string("m1"));

        e.grid("ACG_Group_StoM")->setCurrentCell({2, kName});
        // Only the first confirm is answered No. The second Delete is expected to go through, as
        // the next lines show.
        ws.prompter.confirmAnswers = {false};
        e.click("Btn_DelRow");
        // The prompt quotes the grid row number, here 2.
        QCOMPARE(ws.prompter.lastText(), QString("Are you sure to delete the Row number 2"));
        QCOMPARE(e.text("ACG_Group_StoM", 2, kName), std::string("More"));
        e.click("Btn_DelRow"); // Yes
        // Deleting row 2 moves the rows below it up one: the pasted "In" moves from row 3 to row 2
        // and row 3 is left empty.
        QCOMPARE(e.text("ACG_Group_StoM", 2, kName), std::string("In"));
        QCOMPARE(e.text("ACG_Group_StoM", 3, kName), std::string());

        e.grid("ACG_Group_StoM")->setCurrentCell({1, kCount});
        // Insert puts a blank row at the current row (row 1) and pushes "In" down to row 2. The
        // other tab's grid is not touched.
        e.click("Btn_InsRow");
        QCOMPARE(e.text("ACG_Group_StoM", 1, kName), std::string()); // no "Y" in the group table
        QCOMPARE(e.text("ACG_Group_StoM", 2, kName), std::string("In"));
        QCOMPARE(e.text("ACG_Group_MtoS", 1, kName), std::string("Out"));
    }

    void okWithAnErrorWritesNothingAndStaysOpen() {
        test::TestWorkspace ws;
        ws.openProject();
        writeText(ws.state.paths.etherCATGroup(), kTwoGroups);
        const std::string before = readText(ws.state.paths.etherCATGroup());
        GroupEditor e(ws);
        e.dialog.show();
        e.type("ACG_Group_StoM", 3, kName, "Third");
        // Row 3 fails on Num Variables 0, while Master to Slave row 1 holds "x". The message names
        // only row 3, so Slave to Master is checked first and only the first error is shown.
        e.type("ACG_Group_StoM", 3, kCount, "0");
        e.type("ACG_Group_MtoS", 1, kCount, "x");
        e.click("Btn_OK");
        QCOMPARE(ws.prompter.lastKind(), QString("error"));
        QCOMPARE(ws.prompter.lastText(),
                 QString("Error row 3!! [Slave to Master] Num Variables must be beetween 1 and 256"));
        // After a failed check the dialog stays open and the file is left byte for byte as it was.
        QVERIFY(e.dialog.isVisible());
        QCOMPARE(readText(ws.state.paths.etherCATGroup()), before);

        // The trailing blank makes "7 " fail the check, so a second error prompt is shown. A
        // leading blank is accepted and is saved as typed, as " 7" below.
        e.type("ACG_Group_StoM", 3, kCount, "7 "); // a trailing blank is not a number
        e.click("Btn_OK");
        QCOMPARE(ws.prompter.shown.size(), std::size_t(2));
        e.type("ACG_Group_StoM", 3, kCount, " 7");
        e.type("ACG_Group_MtoS", 1, kCount, "256");
        // Master to Slave row 2 is empty, so text in row 3 lies past the end of the list and is
        // not saved.
        e.type("ACG_Group_MtoS", 3, kName, "below the end: dropped");
        e.click("Btn_OK");
        QVERIFY(!e.dialog.isVisible());
        QCOMPARE(e.dialog.result(), int(QDialog::Accepted));
        const GroupsLoad saved = loadGroups(ws.state.paths.etherCATGroup());
        // Saved rows are indexed from 0, so grid row 3 is slaveToMaster[2].
        QCOMPARE(saved.groups.slaveToMaster[2].numVariables, std::string(" 7"));
        QCOMPARE(saved.groups.masterToSlave[0].numVariables, std::string("256"));
        QCOMPARE(saved.groups.masterToSlave[2].name, std::string());
    }

    void damagedOrOversizedFilesWarnAndStayUntilOk() {
        test::TestWorkspace ws;
        ws.openProject();
        const auto file = ws.state.paths.etherCATGroup();
        std::string rows;
        // Eighteen groups is more than the grid can show. The dialog warns, shows the rows that
        // fit (G16 in row 16), and leaves the file alone on Cancel.
        for (int i = 1; i <= 18; ++i)
            rows += "<row Group_Name=\"G" + std::to_string(i) + "\" Num_Variables=\"1\"/>";
        writeText(file, "<R><Slave_to_Master>" + rows + "</Slave_to_Master></R>");
        const std::string before = readText(file);
        GroupEditor e(ws);
        e.dialog.show();
        QCOMPARE(ws.prompter.lastKind(), QString("warning"));
        QVERIFY(ws.prompter.lastText().startsWith("Warning! The file holds more rows than the table."));
        // The warning ends with the full path of the group file.
        QVERIFY(ws.prompter.lastText().endsWith(QString::fromStdString(file.string())));
        QCOMPARE(e.text("ACG_Group_StoM", 16, kName), std::string("G16"));
        e.click("Btn_Cancel");
        QCOMPARE(readText(file), before);

        // Truncated XML. The reshown dialog warns that the file is damaged and shows an empty grid
        // instead of the rows from the last load.
        writeText(file, "<R><Slave_to_Master><row Group_Name=");
        e.dialog.show();
        QVERIFY(ws.prompter.lastText().startsWith("Warning! The file is damaged."));
        QCOMPARE(e.text("ACG_Group_StoM", 1, kName), std::string());
    }

    void failedSaveKeepsTheDialogOpen() {
        test::TestWorkspace ws;
        ws.openProject();
        const auto file = ws.state.paths.etherCATGroup();
        // A folder at the file's path makes the save fail.
        std::filesystem::create_directory(file); // nothing can replace a folder with a file
        GroupEditor e(ws);
        e.dialog.show();
        e.type("ACG_Group_StoM", 1, kName, "A");
        e.type("ACG_Group_StoM", 1, kCount, "1");
        e.click("Btn_OK");
        QCOMPARE(ws.prompter.lastKind(), QString("error"));
        QVERIFY(ws.prompter.lastText().startsWith(QString("Error! The file cannot be written: ") +
                                                  QString::fromStdString(file.string())));
        QVERIFY(e.dialog.isVisible());
        // The failed save leaves the dialog open and the folder in place.
        QVERIFY(std::filesystem::is_directory(file));
    }
};

// QTEST_MAIN provides main(). The .moc include is needed because the Q_OBJECT class is declared
// inside this .cpp file.
QTEST_MAIN(GroupEditorTest)
#include "group_editor_test.moc"
