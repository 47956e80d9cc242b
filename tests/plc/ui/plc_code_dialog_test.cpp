// The PLC code dialog: opened from the main window on a project with an imported CAN database, its
// preview following the options, saving all files or none, and the clipboard.
#include "candb/dbc_reader.h"
#include "canimport/import_writing.h"
#include "canimport/signal_file.h"
#include "catalog/entries.h"
#include "plc/ui/plc_code_dialog.h"
#include "shell/ui/main_window.h"
#include "support/configurator.h"
#include "support/temp_folder.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace zz;
namespace fs = std::filesystem;

namespace {

// engine.dbc for the node GW: Engine and Status received, Command sent, as the import writes them.
bool importEngine(const fs::path& project) {
    const DbcReadResult read = readDbcFile(fs::path(ZZ_FIXTURES_DIR) / "canimport" / "engine.dbc");
    // Reading either yields a CanDatabase or some other alternative; any other alternative means
    // the fixture could not be read, and the caller gets false rather than an exception from
    // std::get.
    if (!std::holds_alternative<CanDatabase>(read)) return false;
    const ImportProject tables = loadImportProject(project);
    // Only the node is set, so the planner chooses the messages from that node's point of view:
    // Engine and Status received, Command sent.
    CanImportChoice choice;
    choice.node = "GW";
    // The plan is made against the tables already in the project, so the fit check below reflects
    // what the empty project can still hold.
    const CanImportPlan plan = planCanImport(std::get<CanDatabase>(read), choice, tables.tables);
    // The && short-circuits, so nothing is written to the project when the plan does not fit.
    return plan.fits() && writeCanImport(project, tables, plan, "test").saved.ok;
}

// The files the core writes for the project as it is on disk.
std::vector<PlcFile> expectedFiles(const fs::path& project, const PlcOptions& options, PlcFormat format) {
    // The expectation comes from the core itself, run over the same files on disk, so the dialog
    // passes only if it shows and saves exactly what the core would write for these options.
    return plcFiles(buildPlcCode(readPlcSource(project), options), format);
}

// A file's text without the PLCopen header's creation time: the expected files are written a moment after
// the dialog's, so the clock's second may have turned between them.
std::string withoutCreationTime(std::string text) {
    const std::string attribute = "creationDateTime=\"";
    // Only the first creationDateTime attribute is cleared, which is enough for a single PLCopen
    // header; text without one comes back unchanged.
    if (const std::size_t from = text.find(attribute); from != std::string::npos) {
        const std::size_t start = from + attribute.size();
        // The value between the quotes is erased and the quotes are kept, so
        // `creationDateTime="X"` becomes `creationDateTime=""` on both sides of a comparison.
        text.erase(start, text.find('"', start) - start);
    }
    return text;
}

QString tabTexts(const QTabWidget* tabs) {
    // The captions are joined with commas, e.g. "ProcessData.st,ProcessData.xml", which is the
    // form of the `tabs` column in the preview test's rows.
    QStringList names;
    for (int i = 0; i < tabs->count(); ++i)
        names << tabs->tabText(i);
    return names.join(',');
}

// The preview shows exactly the core's files, one tab each, in their order.
void verifyPreview(const TFPlcCode& dialog, const std::vector<PlcFile>& expected) {
    const auto* tabs = dialog.findChild<QTabWidget*>("plcPreview");
    // The count is compared first: a failed QCOMPARE returns from this function, so expected[i]
    // below is never read past its end.
    QCOMPARE(tabs->count(), static_cast<int>(expected.size()));
    for (int i = 0; i < tabs->count(); ++i) {
        const PlcFile& f = expected[static_cast<std::size_t>(i)];
        QCOMPARE(tabs->tabText(i), QString::fromStdString(f.name));
        const auto* view = qobject_cast<const QPlainTextEdit*>(tabs->widget(i));
        // Each tab must hold a read-only text view; the user sees the files but cannot edit what
        // will be saved.
        QVERIFY(view && view->isReadOnly());
        QCOMPARE(withoutCreationTime(view->toPlainText().toStdString()), withoutCreationTime(f.text));
    }
}

// A dialog over a project of its own, with engine.dbc imported, shown as the main window shows it.
struct OpenDialog {
    OpenDialog() {
        // The project has to be open before project() is read, since it returns the workspace's
        // active project folder.
        ws.openProject();
        // The import's result is kept rather than checked here, so each test decides whether it
        // needs it with QVERIFY(d.imported).
        imported = importEngine(project());
        // Showing the dialog comes after the import, because showing is when the dialog reads the
        // project; the reopen tests below rely on this.
        dialog.show();
    }
    fs::path project() const { return ws.state.activeProjectFolder; }
    template <class W> W* get(const char* name) const { return dialog.findChild<W*>(name); }
    void setFolder(const fs::path& folder) const {
        get<QLineEdit>("plcFolder")->setText(qs(folder.string()));
    }
    void save() const { get<QPushButton>("plcSave")->click(); }

    // Members are built in declaration order, so the workspace and its context exist before the
    // dialog that is given ws.ctx.
    test::TestWorkspace ws;
    bool imported = false;
    TFPlcCode dialog{ws.ctx, nullptr};
};

} // namespace

class PlcCodeDialogTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void opensFromTheMainWindowWithTheProjectsCode() {
        test::Configurator c;
        QVERIFY(importEngine(c.project()));
        TFPlcCode* dialog = c.window->plcCodeDialog();
        bool checked = false;
        // The click below does not return until the dialog is closed, so the checks run from a
        // zero-delay timer that fires while it is open; `checked` proves they ran at all.
        QTimer::singleShot(0, dialog, [&] {
            QTRY_VERIFY(dialog->isVisible());
            checked = true;
            verifyPreview(*dialog, expectedFiles(c.project(), {}, PlcFormat::StructuredText));
            const QString text = dialog->findChild<QTabWidget*>("plcPreview")->tabText(0);
            QCOMPARE(text, QString("ProcessData.st"));
            // A hidden note means the project yielded blocks; the note appears only when there is
            // something to say about missing or refused input.
            QVERIFY(!dialog->findChild<QLabel*>("plcNote")->isVisible()); // blocks were made
            QCOMPARE(dialog->findChild<QLineEdit*>("plcFolder")->text(), qs((c.project() / "plc").string()));
            QCOMPARE(dialog->windowTitle(), QString("PLC Code of the Configuration: Plant1"));
            // Closing from inside the timer lets the click on the main window's button return.
            dialog->findChild<QPushButton*>("plcClose")->click();
        });
        c.window->findChild<QPushButton*>("Btn_PLC_Code")->click();
        QVERIFY(checked);
        // The prompter recorded nothing, so opening the dialog raised no error or message box.
        QVERIFY(c.ws.prompter.shown.empty());
        QVERIFY(!fs::exists(c.project() / "plc")); // nothing written until Save
    }

    void thePreviewFollowsTheOptions_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("addresses");
        QTest::addColumn<int>("inputBase");
        QTest::addColumn<int>("outputBase");
        QTest::addColumn<int>("cycle");
        QTest::addColumn<bool>("realOnly");
        QTest::addColumn<QString>("tabs");
        QTest::addColumn<QString>("shows");
        // The combo boxes are driven by index, which assumes their items are in the same order as
        // the enum values cast here.
        const int st = static_cast<int>(PlcFormat::StructuredText);
        const int xml = static_cast<int>(PlcFormat::PlcOpen);
        const int both = static_cast<int>(PlcFormat::Both);
        const int mapped = static_cast<int>(PlcAddresses::Mapped);
        const int located = static_cast<int>(PlcAddresses::Located);
        QTest::newRow("mapped") << st << mapped << 0 << 0 << 10 << false << "ProcessData.st"
                                << "AT %I*";
        // The bases are told apart: inputs from one, outputs from the other.
        QTest::newRow("located bases") << st << located << 100 << 200 << 10 << false << "ProcessData.st"
                                       << "inputs from byte 100, outputs from byte 200";
        QTest::newRow("located cycle") << st << located << 0 << 0 << 25 << false << "ProcessData.st"
                                       << "T#25ms";
        QTest::newRow("real only") << st << mapped << 0 << 0 << 10 << true << "ProcessData.st"
                                   << ": REAL;";
        // With a located PLCopen export the cycle is still written, here as T#50ms, into the one
        // file shown.
        QTest::newRow("PLCopen") << xml << located << 4 << 8 << 50 << false << "ProcessData.xml"
                                 << "T#50ms";
        QTest::newRow("both") << both << mapped << 0 << 0 << 10 << false << "ProcessData.st,ProcessData.xml"
                              << "AT %I*";
    }

    void thePreviewFollowsTheOptions() {
        QFETCH(int, format);
        QFETCH(int, addresses);
        QFETCH(int, inputBase);
        QFETCH(int, outputBase);
        QFETCH(int, cycle);
        QFETCH(bool, realOnly);
        QFETCH(QString, tabs);
        QFETCH(QString, shows);
        OpenDialog d;
        QVERIFY(d.imported);
        // Every widget is set before comparing, so the preview must have been rebuilt after each
        // change rather than only once.
        d.get<QComboBox>("plcFormat")->setCurrentIndex(format);
        d.get<QComboBox>("plcAddresses")->setCurrentIndex(addresses);
        d.get<QSpinBox>("plcInputBase")->setValue(inputBase);
        d.get<QSpinBox>("plcOutputBase")->setValue(outputBase);
        d.get<QSpinBox>("plcCycle")->setValue(cycle);
        d.get<QCheckBox>("plcRealOnly")->setChecked(realOnly);

        // The same options are built by hand to ask the core what the preview should now hold.
        PlcOptions options;
        options.addresses = static_cast<PlcAddresses>(addresses);
        options.inputBase = inputBase;
        options.outputBase = outputBase;
        options.cycleMs = cycle;
        options.realOnly = realOnly;
        verifyPreview(d.dialog, expectedFiles(d.project(), options, static_cast<PlcFormat>(format)));
        const auto* preview = d.get<QTabWidget>("plcPreview");
        QCOMPARE(tabTexts(preview), tabs);
        // Only the first tab is searched for the expected text, which for "both" is the Structured
        // Text file.
        QVERIFY(qobject_cast<QPlainTextEdit*>(preview->widget(0))->toPlainText().contains(shows));
        // The bases and the cycle are written only with byte addresses.
        const bool isLocated = options.addresses == PlcAddresses::Located;
        for (const char* field : {"plcInputBase", "plcOutputBase", "plcCycle"})
            QCOMPARE(d.get<QSpinBox>(field)->isEnabled(), isLocated);
    }

    void optionsRebuildTheTextsAndOpeningReadsTheProjectAgain() {
        OpenDialog d;
        QVERIFY(d.imported);
        // The signals file is removed after the dialog has read the project, so what follows shows
        // which changes reread the disk.
        fs::remove(d.project() / kCanSignalsFileName);
        d.get<QCheckBox>("plcRealOnly")->setChecked(true);
        const auto shown = [&d] {
            return qobject_cast<QPlainTextEdit*>(d.get<QTabWidget>("plcPreview")->widget(0))->toPlainText();
        };
        // Toggling an option rebuilds the texts from the source read at opening, so the deleted
        // file's blocks are still there.
        QVERIFY(shown().contains("FUNCTION_BLOCK Engine_Decode")); // as read when opened
        d.dialog.close();
        // Closing and showing again rereads the project: the blocks are gone and the note says
        // why.
        d.dialog.show();
        QVERIFY(!shown().contains("FUNCTION_BLOCK"));
        QVERIFY(d.get<QLabel>("plcNote")->isVisible());
        QCOMPARE(d.get<QLabel>("plcNote")->text(), d.ws.ctx.tr(kEntryPlcNoBlocks));
    }

    void saveWritesEveryFileAndSaysWhere() {
        OpenDialog d;
        QVERIFY(d.imported);
        d.get<QComboBox>("plcFormat")->setCurrentIndex(static_cast<int>(PlcFormat::Both));
        // With both formats every file is saved, and the status names each of them in order.
        d.save();
        QVERIFY(d.ws.prompter.shown.empty());
        const fs::path folder = d.project() / "plc";
        for (const PlcFile& f : expectedFiles(d.project(), {}, PlcFormat::Both))
            QCOMPARE(withoutCreationTime(test::readText(folder / f.name)), withoutCreationTime(f.text));
        QCOMPARE(d.get<QLabel>("plcStatus")->text(),
                 "Saved into " + qs(folder.string()) + ": ProcessData.st, ProcessData.xml");

        // A folder typed without its path lies in the project.
        d.get<QLineEdit>("plcFolder")->setText("st");
        d.get<QComboBox>("plcFormat")->setCurrentIndex(static_cast<int>(PlcFormat::StructuredText));
        // Changing an option hides the status, since it described the last save rather than the
        // files now shown.
        QVERIFY(d.get<QLabel>("plcStatus")->isHidden()); // said of the files saved, not of these
        d.save();
        QVERIFY(fs::exists(d.project() / "st" / "ProcessData.st"));
        // Only the chosen format is written: the .xml of the earlier save never reaches the new
        // folder.
        QVERIFY(!fs::exists(d.project() / "st" / "ProcessData.xml"));
    }

    void aFailedSaveTellsTheFileAndWritesNothing_data() {
        // An empty blocker means no file is placed, as in the second row.
        QTest::addColumn<QString>("blocker");  // a regular file at this path below the workspace
        QTest::addColumn<QString>("folder");   // the folder saved into, below the workspace
        QTest::addColumn<QString>("reported"); // the file the error names, below the workspace
        // The folder cannot be made: a file stands where it would go.
        QTest::newRow("folder under a file") << "file"
                                             << "file/plc"
                                             << "file/plc";
        // The second file cannot take its place (a folder holds its name): the first is not left behind.
        QTest::newRow("second file blocked") << ""
                                             << "out"
                                             << "out/ProcessData.xml";
    }

    void aFailedSaveTellsTheFileAndWritesNothing() {
        QFETCH(QString, blocker);
        QFETCH(QString, folder);
        QFETCH(QString, reported);
        OpenDialog d;
        const fs::path root = d.ws.folder();
        // For "folder under a file" a regular file named file stops file/plc from being created,
        // and the error names that folder.
        if (!blocker.isEmpty()) test::writeText(root / us(blocker), "not a folder");
        // This folder is made in every row; in "second file blocked" it takes the name the .xml
        // file would need, so the .st file is written first and then must not remain.
        fs::create_directories(root / "out" / "ProcessData.xml");
        d.get<QComboBox>("plcFormat")->setCurrentIndex(static_cast<int>(PlcFormat::Both));
        d.setFolder(root / us(folder));
        d.save();
        QCOMPARE(d.ws.prompter.lastKind(), QString("error"));
        // The error text starts with the path that failed and a newline; QVERIFY2 prints the full
        // text when it differs.
        QVERIFY2(d.ws.prompter.lastText().startsWith(
                     "Error! The file cannot be written: " + qs((root / us(reported)).string()) + "\n"),
                 qPrintable(d.ws.prompter.lastText()));
        // Save is all or nothing: the file that could have been written is absent too.
        QVERIFY(!fs::exists(root / us(folder) / "ProcessData.st"));
        QVERIFY(d.get<QLabel>("plcStatus")->isHidden());
    }

    void aReadOnlyProjectIsNotWrittenInto() {
        OpenDialog d;
        // Marking the project read-only makes any save inside it fail with that same composed
        // message.
        d.ws.state.projectReadOnly = Message::entry(kEntryReadOnlyProject).then("someone");
        d.save();
        QCOMPARE(d.ws.prompter.lastKind(), QString("error"));
        QCOMPARE(d.ws.prompter.lastText(), d.ws.ctx.compose(*d.ws.state.projectReadOnly));
        QVERIFY(!fs::exists(d.project() / "plc"));
        // Outside the project the files are the user's own.
        d.setFolder(d.ws.folder() / "elsewhere");
        d.save();
        QVERIFY(fs::exists(d.ws.folder() / "elsewhere" / "ProcessData.st"));
    }

    // A damaged signals file would give code without its blocks; a variable without a Name an entry the
    // master's tool cannot name.
    void aProjectTheCodeCannotDeclareIsRefused() {
        OpenDialog d;
        // The signals file is cut off mid-element, so it cannot be parsed; reopening reads it and
        // the note names it.
        test::writeText(d.project() / kCanSignalsFileName, "<CAN_Signals><message");
        d.dialog.close();
        d.dialog.show();
        QVERIFY(d.get<QLabel>("plcNote")->text().contains(
            QString::fromStdString(std::string(kCanSignalsFileName))));
        // Save refuses with an error and writes nothing rather than writing code without the
        // blocks.
        d.save();
        QCOMPARE(d.ws.prompter.lastKind(), QString("error"));
        QVERIFY(!fs::exists(d.project() / "plc"));
    }

    void aVariableWithoutNameGetsTheDescriptionsRefusal() {
        OpenDialog d;
        const fs::path variables = d.project() / "EtherCAT_Slave.xml";
        std::string text = test::readText(variables);
        // Six is the length of `Name="`, so `name` points at the first character of the first Name
        // value, which is erased while the quotes stay.
        const std::size_t name = text.find("Name=\"") + 6;
        text.erase(name, text.find('"', name) - name);
        test::writeText(variables, text);
        d.dialog.close();
        d.dialog.show();
        QVERIFY(d.get<QLabel>("plcNote")->isVisible());
        QVERIFY(d.get<QLabel>("plcNote")->text().contains("EtherCAT_Slave.xml"));
        d.save();
        QCOMPARE(d.ws.prompter.lastKind(), QString("error"));
        QVERIFY2(d.ws.prompter.lastText().contains("EtherCAT_Slave.xml"),
                 qPrintable(d.ws.prompter.lastText()));
        QVERIFY(!fs::exists(d.project() / "plc"));
        // Copying is refused the same way as saving, with an error and not a partial text on the
        // clipboard.
        d.get<QPushButton>("plcCopy")->click();
        QCOMPARE(d.ws.prompter.lastKind(), QString("error"));
    }

    void copyTakesTheFileShownAndBrowseFillsTheFolder() {
        OpenDialog d;
        d.get<QComboBox>("plcFormat")->setCurrentIndex(static_cast<int>(PlcFormat::Both));
        // Index 1 is ProcessData.xml when both formats are shown; copying takes the tab in view,
        // not the first.
        d.get<QTabWidget>("plcPreview")->setCurrentIndex(1);
        d.get<QPushButton>("plcCopy")->click();
        QCOMPARE(withoutCreationTime(QGuiApplication::clipboard()->text().toStdString()),
                 withoutCreationTime(expectedFiles(d.project(), {}, PlcFormat::Both)[1].text));
        QCOMPARE(d.get<QLabel>("plcStatus")->text(), QString("ProcessData.xml copied to the clipboard."));

        // The prompter answers the next folder request with "/chosen"; once the answers run out
        // the request counts as cancelled.
        d.ws.prompter.folderAnswers = {"/chosen"};
        d.get<QPushButton>("plcBrowse")->click();
        // The folder dialog opens at the folder currently in the field, by default the project's
        // plc folder.
        QCOMPARE(d.ws.prompter.folderRequests, std::vector<QString>{qs((d.project() / "plc").string())});
        QCOMPARE(d.get<QLineEdit>("plcFolder")->text(), QString("/chosen"));
        d.get<QPushButton>("plcBrowse")->click(); // cancelled: the folder stays
        QCOMPARE(d.get<QLineEdit>("plcFolder")->text(), QString("/chosen"));
    }
};

// The test class is declared in this source file, so its moc output is included here for Q_OBJECT
// to link.
QTEST_MAIN(PlcCodeDialogTest)
#include "plc_code_dialog_test.moc"
