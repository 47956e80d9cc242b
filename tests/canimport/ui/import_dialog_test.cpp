// The import dialog: a CAN database opened, messages checked by node or by hand, the plan's limits and
// changes shown, Import writing the project with its backup, and files that cannot be read or imported.
#include "can/can_rule_file.h"
#include "canimport/signal_file.h"
#include "canimport/ui/import_dialog.h"
#include "canimport/ui/import_tree_model.h"
#include "catalog/entries.h"
#include "ethercat/variable_file.h"
#include "shell/project_store.h"
#include "support/test_workspace.h"
#include "workspace/project_paths.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <fstream>
#include <sstream>

using namespace zz;
namespace fs = std::filesystem;

namespace {

// The converter is GW: it sends Command, receives Status; Other passes between two other nodes.
constexpr const char* kDatabase = R"(VERSION ""
BU_: GW PLC DRIVE
BO_ 100 Command: 2 GW
 SG_ Setpoint : 0|16@1+ (0.1,0) [0|100] "%" DRIVE
BO_ 200 Status: 3 DRIVE
 SG_ Speed : 7|16@0- (1,0) [-3000|3000] "rpm" GW
 SG_ Ready : 16|1@1+ (1,0) [0|1] "" GW
 SG_ Fault : 17|3@1+ (1,0) [0|7] "" GW
BO_ 300 Other: 8 PLC
 SG_ Whatever : 0|8@1+ (1,0) [0|255] "" DRIVE
BA_DEF_ BO_ "GenMsgCycleTime" INT 0 10000;
BA_ "GenMsgCycleTime" BO_ 200 50;
)";

// Reads the whole file as bytes, so contents before and after an import can be compared exactly.
std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A new project as step 1 makes it, with its files.
fs::path made(test::TestWorkspace& ws) {
    // createProject sets the active project folder, which is the folder returned.
    createProject(ws.state, "Plant1");
    return ws.state.activeProjectFolder;
}

// Members are built in declaration order, so the workspace and its project exist before the dialog
// is constructed on the workspace context.
struct Dialog {
    test::TestWorkspace ws;
    fs::path project = made(ws);
    TFImportCanDatabase dialog{ws.ctx, nullptr};
    int mapsOpened = 0;

    Dialog() {
        // Counts requests to open the Data Map instead of opening it, so tests can check whether
        // an import offered it and was accepted.
        dialog.openDataMap = [this] { ++mapsOpened; };
    }

    fs::path write(const std::string& name, const std::string& text) {
        const fs::path file = ws.folder() / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    // Shows the dialog, opens `text` through its Open button and lets the plan be made.
    void open(const std::string& text) {
        dialog.show();
        // The prompter's queued answer stands in for the file chooser, so it must be set before
        // the Open button is clicked.
        ws.prompter.openAnswers = {QString::fromStdString(write("bus.dbc", text).string())};
        dialog.findChild<QPushButton*>("Btn_Open_File")->click();
        settle();
    }
    void chooseNode(const QString& node) {
        auto* combo = dialog.findChild<QComboBox*>("CB_Node");
        combo->setCurrentIndex(combo->findText(node));
        // Setting the index by code does not emit activated, so the signal is emitted by hand to
        // run the dialog's node handling.
        Q_EMIT combo->activated(combo->currentIndex());
        settle();
    }
    // Runs pending events so that updates queued by clicks and signals reach the model before the
    // test reads it.
    void settle() { QCoreApplication::processEvents(); }
    void click(const char* button) {
        dialog.findChild<QPushButton*>(button)->click();
        settle();
    }
    // The message at `place` ticked in the Receive or Send column.
    void tick(int place, ImportTreeModel::Column column, bool on = true) {
        ImportTreeModel* m = dialog.model();
        // The check box is set through the model's CheckStateRole, the same path a click in the
        // view takes.
        QVERIFY(m->setData(m->index(place, column), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
        settle();
    }
    QString cell(int place, int column, int signal = -1) const {
        ImportTreeModel* m = dialog.model();
        const QModelIndex message = m->index(place, 0);
        // With signal below zero the message row itself is read; otherwise the signal's child row
        // under that message.
        const QModelIndex at = signal < 0 ? m->index(place, column) : m->index(signal, column, message);
        return m->data(at, Qt::DisplayRole).toString();
    }
    QString totals() const { return dialog.findChild<QLabel*>("L_Totals")->text(); }
    QStringList changes() const {
        QStringList lines;
        auto* list = dialog.findChild<QListWidget*>("LB_Changes");
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
};

} // namespace

class ImportDialogTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Rows follow file order: 0 Command, 1 Status, 2 Other.
    void theNodeChecksWhatTheConverterSendsAndReceives() {
        Dialog d;
        d.open(kDatabase);
        ImportTreeModel* m = d.dialog.model();
        QCOMPARE(m->rowCount(), 3);
        // Nothing is checked before a node or a box says so, yet every signal shows how it would travel.
        QCOMPARE(d.cell(1, ImportTreeModel::Carried, 0), QString("exact"));
        QCOMPARE(d.cell(1, ImportTreeModel::Carried, 2), QString("decoded"));
        QVERIFY(d.dialog.plan().messages.empty());

        // GW sends Command, receives Status and is not on Other, so the three are picked as Send,
        // Receive and nothing.
        d.chooseNode("GW");
        QCOMPARE(m->picked()[0], std::optional(CanImportDirection::Send));
        QCOMPARE(m->picked()[1], std::optional(CanImportDirection::Receive));
        QCOMPARE(m->picked()[2], std::optional<CanImportDirection>());
        QCOMPARE(m->data(m->index(0, ImportTreeModel::Send), Qt::CheckStateRole).value<Qt::CheckState>(),
                 Qt::Checked);
        // Each checked message takes one rule row in its direction, here the first receive rule.
        QCOMPARE(d.cell(1, ImportTreeModel::Variable), QString("receive rule row 1"));
        QCOMPARE(d.cell(1, ImportTreeModel::Variable, 0), QString("Speed (Int16)"));
        QCOMPARE(d.cell(1, ImportTreeModel::Why, 0), QString("Int16, Motorola bytes reversed"));
        // The cycle comes from the GenMsgCycleTime attribute set on message 200.
        QCOMPARE(d.cell(1, ImportTreeModel::Cycle), QString("50"));
        QVERIFY2(d.totals().contains("receive rules: 1 of at most 512"), qPrintable(d.totals()));
        QVERIFY2(d.totals().contains("send rules: 1 of at most 512"), qPrintable(d.totals()));
    }

    // Ticking the second box moves the message to that direction instead of adding it.
    void aMessageTakesOneDirectionAtATime() {
        Dialog d;
        d.open(kDatabase);
        ImportTreeModel* m = d.dialog.model();
        d.tick(2, ImportTreeModel::Receive);
        QCOMPARE(m->picked()[2], std::optional(CanImportDirection::Receive));
        d.tick(2, ImportTreeModel::Send);
        QCOMPARE(m->picked()[2], std::optional(CanImportDirection::Send));
        QCOMPARE(m->data(m->index(2, ImportTreeModel::Receive), Qt::CheckStateRole).value<Qt::CheckState>(),
                 Qt::Unchecked);
        // Unticking the other box changes nothing; unticking the ticked one leaves the message out.
        d.tick(2, ImportTreeModel::Receive, false);
        QCOMPARE(m->picked()[2], std::optional(CanImportDirection::Send));
        d.tick(2, ImportTreeModel::Send, false);
        QCOMPARE(m->picked()[2], std::optional<CanImportDirection>());

        // Check All picks every message in some direction, and all three are imported.
        d.click("Btn_Check_All");
        for (const auto& p : m->picked())
            QVERIFY(p.has_value());
        QCOMPARE(d.dialog.plan().importedCount(), 3);
        d.click("Btn_Check_None");
        QVERIFY(d.dialog.plan().messages.empty());
    }

    // The hand-made rule keeps index 0 and the imported Status follows it with COBID 200 and a
    // timeout of 150 where its cycle is 50.
    void importWritesTheProjectKeepsTheOldFilesAndOffersTheMap() {
        Dialog d;
        const ProjectPaths paths = projectPaths(d.project);
        // A rule made by hand stays first.
        std::ofstream(paths.canReceive(), std::ios::binary)
            << "<Receive_Frames><row Enable=\"Y\" COBID=\"385\" CAN_Type=\"2.0A (11 bits)\" Dim=\"1\" "
               "TimeOut=\"0\" Byte1=\"None\" Mnemonic=\"hand\"/></Receive_Frames>";
        const std::string receiveBefore = fileText(paths.canReceive());
        d.open(kDatabase);
        d.chooseNode("GW");
        // One yes answer is queued for the confirmation shown after writing, which offers the Data
        // Map, so the map opens once.
        d.ws.prompter.confirmAnswers = {true};
        d.click("Btn_Import");

        const QString done = d.ws.prompter.lastText();
        QCOMPARE(d.ws.prompter.lastKind(), QString("confirm"));
        QVERIFY2(
            done.startsWith("Messages imported: 2. The files as they were are kept in the project folder "
                            "import-backup-"),
            qPrintable(done));
        QVERIFY(done.endsWith(". Open the Data Map now?"));
        QCOMPARE(d.mapsOpened, 1);

        const auto receive = loadCanRules<CanReceiveRule>(paths.canReceive());
        QCOMPARE(receive.rules[0].text[CanReceiveRule::Mnemonic], std::string("hand"));
        QCOMPARE(receive.rules[1].text[CanReceiveRule::CobId], std::string("200"));
        QCOMPARE(receive.rules[1].text[CanReceiveRule::TimeOut], std::string("150"));
        QCOMPARE(loadCanSignals(d.project / kCanSignalsFileName).messages.size(), std::size_t(2));
        // The backup holds the receive file as it was.
        const QString folder = done.section("folder ", 1).section(". Open", 0, 0);
        QCOMPARE(fileText(d.project / folder.toStdString() / paths.canReceive().filename()), receiveBefore);

        // Importing the same messages again replaces them, and says so before anything is written.
        d.dialog.hide();
        d.dialog.show();
        d.settle();
        QVERIFY2(d.changes().join('\n').contains(
                     "Status 0x0C8 (200): replaces the earlier import in receive rule row 2 "
                     "and its 2 variables"),
                 qPrintable(d.changes().join('\n')));
        // Answering no leaves the map unopened, and the receive file still holds two used rules,
        // the replaced Status not adding a third.
        d.ws.prompter.confirmAnswers = {false};
        d.click("Btn_Import");
        QCOMPARE(d.mapsOpened, 1);
        const auto again = loadCanRules<CanReceiveRule>(paths.canReceive());
        QCOMPARE(again.rules[1].text[CanReceiveRule::CobId], std::string("200"));
        QCOMPARE(usedRuleCount(again.rules), std::size_t(2));
    }

    // The read-only message, set after the node is chosen, is shown as the error itself, and
    // neither the signal file nor the map is touched.
    void aReadOnlyProjectIsNotWritten() {
        Dialog d;
        d.open(kDatabase);
        d.chooseNode("GW");
        d.ws.state.projectReadOnly = Message::literal("The project is in use by another configurator.");
        d.click("Btn_Import");
        QCOMPARE(d.ws.prompter.lastKind(), QString("error"));
        QCOMPARE(d.ws.prompter.lastText(), QString("The project is in use by another configurator."));
        QVERIFY(!fs::exists(d.project / kCanSignalsFileName));
        QCOMPARE(d.mapsOpened, 0);
    }

    void aPlanOverTheTablesWritesNothing() {
        Dialog d;
        // 300 received messages of one byte each: 300 variables where a direction holds 256.
        std::string text = "VERSION \"\"\nBU_: GW\n";
        for (int i = 1; i <= 300; ++i)
            text += "BO_ " + std::to_string(i) + " M" + std::to_string(i) + ": 1 X\n SG_ S" +
                    std::to_string(i) + " : 0|8@1+ (1,0) [0|0] \"\" GW\n";
        const ProjectPaths paths = projectPaths(d.project);
        // The variable file's bytes before the attempt are kept to prove the refused import left
        // it as it was.
        const std::string variablesBefore = fileText(paths.etherCATSlave());
        d.open(text);
        d.chooseNode("GW");
        // The limit that is passed is shown in red in the totals.
        QVERIFY2(d.totals().contains("<font color=\"#b00000\">S2M variables: 300 of at most 256</font>"),
                 qPrintable(d.totals()));
        d.click("Btn_Import");
        QCOMPARE(d.ws.prompter.lastKind(), QString("error"));
        QCOMPARE(d.ws.prompter.lastText(),
                 QString("Nothing is imported: the checked messages do not fit the tables. "
                         "S2M variables: 300 of at most 256"));
        QCOMPARE(fileText(paths.etherCATSlave()), variablesBefore);
        QVERIFY(!fs::exists(d.project / kCanSignalsFileName));
    }

    void damageTheCommonToolsReadPastIsListedAndTheRestShown() {
        Dialog d;
        std::string text = kDatabase;
        text.replace(text.find(" SG_ Fault :"), 12, " SG_ Fault m :");
        d.open(text + "VAL_ 200 Fault 0 \"none\" 1 \"overheat\"\nCM_ BO_ 200 \"status\";\n");
        QCOMPARE(d.ws.prompter.lastKind(), QString("warning"));
        const QString file = QString::fromStdString((d.ws.folder() / "bus.dbc").string());
        QCOMPARE(d.ws.prompter.lastText(),
                 "The CAN database was read past damage, as the common CAN tools read it:\n" + file +
                     ", line 8: signal Fault has the unknown multiplexer mark m: read as a plain signal\n" +
                     file +
                     ", line 13: VAL_ has no closing ';': taken to end where the next statement begins");
        // Despite the warning, all three messages are listed and can still be chosen.
        QCOMPARE(d.dialog.model()->rowCount(), 3);
        d.chooseNode("GW");
        QCOMPARE(d.cell(1, ImportTreeModel::Identifier), QString("0x0C8 (200)"));
        QCOMPARE(d.cell(1, ImportTreeModel::Length, 1), QString("1 bit"));
        QCOMPARE(d.cell(1, ImportTreeModel::Length, 2), QString("3 bits"));
        QCOMPARE(d.cell(1, ImportTreeModel::Carried, 2), QString("decoded"));
    }

    void filesThatCannotBeReadOrImportedAreToldAndChangeNothing() {
        Dialog d;
        d.open(kDatabase);
        d.ws.prompter.openAnswers = {
            QString::fromStdString(d.write("bad.dbc", "BO_ 1 M: 8 X\n SG_ S : x").string())};
        d.click("Btn_Open_File");
        QCOMPARE(d.ws.prompter.lastKind(), QString("error"));
        QVERIFY2(d.ws.prompter.lastText().startsWith("The CAN database cannot be read: "),
                 qPrintable(d.ws.prompter.lastText()));
        QVERIFY(d.ws.prompter.lastText().contains("bad.dbc, line 2, column "));
        // The database shown before stays.
        QCOMPARE(d.dialog.model()->rowCount(), 3);

        // No node was chosen and no box ticked, so Import asks for a choice and writes nothing.
        d.click("Btn_Import");
        QCOMPARE(d.ws.prompter.lastText(), QString("Check the messages to import first."));

        // A CAN FD message cannot be carried: the import says so and writes nothing.
        d.open("BU_: GW\nBO_ 5 Big: 64 X\n SG_ A : 0|8@1+ (1,0) [0|0] \"\" GW\n");
        d.chooseNode("GW");
        // The 64-byte message is marked as not imported, so checking it leaves the import with
        // nothing it can carry.
        QCOMPARE(d.cell(0, ImportTreeModel::Carried), QString("not imported"));
        d.click("Btn_Import");
        QCOMPARE(d.ws.prompter.lastText(), QString("None of the checked messages can be imported."));
        QVERIFY(!fs::exists(d.project / kCanSignalsFileName));
    }
};

// QTEST_MAIN provides the test's main with an application object; the moc include below is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(ImportDialogTest)
#include "import_dialog_test.moc"
