// The main window: its controls, the steps refused without a project, the active-configuration labels
// after create and open, and the settings written at every close.
#include "catalog/entries.h"
#include "catalog/ui/about_dialog.h"
#include "common/atomic_file.h"
#include "common/ui/maker_links.h"
#include "shell/ui/main_window.h"
#include "shell/ui/new_project_dialog.h"
#include "shell/ui/open_conf_dialog.h"
#include "shell/ui/start.h"
#include "support/language_line.h"
#include "support/temp_folder.h"
#include "support/test_workspace.h"
#include "workspace/settings.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <memory>

using namespace zz;
namespace fs = std::filesystem;

namespace {

// A program folder inside the workspace that holds nothing until the window starts in it.
struct EmptyProgram {
    // ws is declared first so that folder's initializer can call ws.folder(); declared the other
    // way round, it would read an unconstructed member.
    test::TestWorkspace ws;
    fs::path folder = ws.folder() / "program";
    EmptyProgram() { fs::create_directories(folder); }
    // Must be called before start(), because settings are read only when the window starts.
    void writeSettings(const std::string& xml) const { test::writeText(folder / "Zadezorere.xml", xml); }
    // Each call builds a new window over ws's context; the tests then look at ws.state and
    // ws.prompter to see what it did.
    std::unique_ptr<TFZadezorereeFirmWare> start() { return startConfigurator(ws.ctx, folder); }
};

// Reads a label's or push button's text by object name. Any other or missing widget gives a
// "<missing name>" marker, so a QCOMPARE fails with the name in its message instead of
// dereferencing null.
QString text(const QWidget& window, const char* name) {
    const auto* w = window.findChild<QWidget*>(name);
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (const auto* b = qobject_cast<const QPushButton*>(w)) return b->text();
    return "<missing " + QString(name) + ">";
}

// Runs `step` on the next modal dialog the window opens, once it is shown.
void whenShown(QDialog* dialog, std::function<void()> step) {
    // The click that opens a modal dialog blocks until it closes, so the step is queued with a
    // zero timer and runs inside the dialog's own event loop. Using the dialog as context drops
    // the call if the dialog is destroyed first, and QTRY_VERIFY waits for it to be visible before
    // acting.
    QTimer::singleShot(0, dialog, [dialog, step] {
        QTRY_VERIFY(dialog->isVisible());
        step();
    });
}

// QVERIFY returns only from this helper, so a missing button skips the click and records a
// failure, while the caller carries on.
void click(QWidget* dialog, const char* button) {
    auto* b = dialog->findChild<QPushButton*>(button);
    QVERIFY(b);
    b->click();
}

// The events of a real double click: QTest's double click alone lacks the press before it.
void doubleClick(QWidget* widget, QPoint at) {
    // mouseClick gives the first press and release, mouseDClick the double-click event, and the
    // last release ends the second click.
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

} // namespace

// Each slot builds its own EmptyProgram and window, so no test depends on another's files, dialogs
// or prompter record.
class MainWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // With no settings file the update timer stays off, the labels show the no-project texts, and
    // the settings file appears only at close.
    void firstRunInAnEmptyFolderStartsWithNoProjectAndTheTimerOff() {
        EmptyProgram p;
        auto w = p.start();
        for (const char* f : {"MASTER", "PROJECTS", "LANGUAGE"})
            QVERIFY(fs::is_directory(p.folder / f));
        QVERIFY(!w->Timer_Update->isActive());
        QCOMPARE(text(*w, "L_Name_Conf"), QString("None Configuration Opened "));
        QCOMPARE(text(*w, "L_Name_Conf_L2"), QString("Use Step1 to open or create new configuration"));
        QVERIFY(!fs::exists(p.folder / "Zadezorere.xml"));
    }

    // The interval is 60000 ms in every case, but the timer is active only when both flags are
    // exactly 1; "true" for enable_internet leaves it off.
    void theTimerRunsOnlyWhenBothInternetFlagsAreOn() {
        struct Case {
            const char* flags;
            bool active;
        };
        for (const Case c :
             {Case{"<enable_internet>1</enable_internet><enable_update>1</enable_update>", true},
              Case{"<enable_internet>1</enable_internet>", false},
              Case{"<enable_internet>true</enable_internet><enable_update>1</enable_update>", false}}) {
            EmptyProgram p;
            p.writeSettings(std::string("<Conf_Settings><lastinternet>") + c.flags +
                            "</lastinternet></Conf_Settings>");
            auto w = p.start();
            QCOMPARE(w->Timer_Update->isActive(), c.active);
            QCOMPARE(w->Timer_Update->interval(), 60000);
        }
    }

    // The window has a fixed size of 694x528, with a close button but no minimize or maximize.
    // Controls are looked up among direct children only, so a widget of the same name inside a
    // dialog cannot stand in for one on the window.
    void everyControlSitsInItsPlaceWithItsTextAndHint() {
        EmptyProgram p;
        auto w = p.start();
        QCOMPARE(w->size(), QSize(694, 528));
        QCOMPARE(w->windowTitle(),
                 QString("Zadezorere Automation - Configurator SW48R26 - EtherCAT Slave / CAN "));
        QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        struct Control {
            const char* name;
            QPoint at;
            QSize size; // empty: not compared
            const char* text;
            const char* hint;
            bool visible;
        };
        // any is a default QSize, which isEmpty() reports as empty, so the size check is skipped
        // for it. step and icon are the two button sizes.
        const QSize step(170, 36), icon(50, 50), any;
        // A null text skips the text check for shapes and for labels whose text varies. The hint
        // is always compared, so an empty hint means there must be no tooltip.
        const Control controls[] = {
            {"L_SW_Code", {16, 8}, any, "SW48R26", "", true},
            {"L_SW_Desc", {16, 42}, any, "EtherCAT Slave / CAN - Converter", "", true},
            {"LL_Update", {208, 19}, any, nullptr, "", false},
            {"Btn_Info", {516, 8}, icon, "", "Information", true},
            {"Btn_Opz", {574, 8}, icon, "", "Options", true},
            {"Btn_Close", {632, 8}, icon, "", "Close Configurator", true},
            {"L_Begin", {16, 84}, any, "Begin", "", true},
            {"Shape2", {80, 70}, {348, 36}, nullptr, "", true},
            {"L_Name_Conf", {87, 75}, any, "None Configuration Opened ", "", true},
            {"L_Name_Conf_L2", {87, 88}, any, "Use Step1 to open or create new configuration", "", true},
            {"L_Step_1", {16, 128}, any, "Step 1", "", true},
            {"Btn_New",
             {80, 112},
             step,
             "New Configuration",
             "Create a new configuration for the device",
             true},
            {"Btn_Open", {258, 112}, step, "Open Configuration", "Open an exists configuration", true},
            {"L_Step_2", {16, 172}, any, "Step 2", "", true},
            {"Btn_Prm_Gen",
             {80, 156},
             step,
             "Set Communication",
             "Set the main parameters of Protocols",
             true},
            {"L_Step_3", {16, 216}, any, "Step 3", "", true},
            {"Btn_EtherCAT_Set_Group", {80, 200}, step, "EtherCAT Set Group", "Set The EtherCAT Group", true},
            {"Btn_EtherCAT_Set_Access",
             {258, 200},
             step,
             "EtherCAT Set Access",
             "Set the EtherCAT Slave Rules",
             true},
            {"L_Step_4", {16, 260}, any, "Step 4", "", true},
            {"Btn_CAN_Rec_Frame",
             {80, 244},
             step,
             "Receive Frames",
             "Set the CAN Receive Frames Rules",
             true},
            {"L_Step_5", {16, 304}, any, "Step 5", "", true},
            {"Btn_CAN_Send_Frame", {80, 288}, step, "Send Frames", "Set the CAN Send Frames Rules", true},
            {"L_Step_6", {16, 348}, any, "Step 6", "", true},
            {"Btn_EtherCAT_ESI_File", {80, 332}, step, "EtherCAT ESI File", "", true},
            {"L_Step_7", {16, 392}, any, "Step 7", "", true},
            {"Btn_CreateBin",
             {80, 376},
             step,
             "Update Device UDP",
             "Update the actual Firmware and/or Configuration in the device",
             true},
            {"Btn_Data_Map",
             {258, 376},
             step,
             "Data Map",
             "Show where every byte of the CAN frames and of the EtherCAT variables goes",
             true},
            {"Btn_Import_CAN_Database",
             {258, 332},
             step,
             "Import CAN Database...",
             "Import the messages and signals of a CAN database (DBC file) as CAN rules and EtherCAT "
             "variables",
             true},
            {"Btn_Simulate",
             {436, 332},
             step,
             "Simulate...",
             "Replay a recorded CAN log (candump -l) through the compiled banks: what the master reads, what "
             "the "
             "converter sends",
             true},
            {"Btn_PLC_Code",
             {258, 288},
             step,
             "PLC Code...",
             "Write the process data and the imported CAN signals as IEC 61131-3 code for the master's PLC",
             true},
            {"L_Step_8", {16, 436}, any, "Step 8", "", false},
            {"L_Tarvio", {565, 392}, any, "www.zdz.example", "", true},
            {"Shape1", {10, 427}, {674, 1}, nullptr, "", true},
        };
        // The window must be shown and exposed first, since isVisible on a child is true only when
        // its window is shown.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        for (const Control& c : controls) {
            const auto* widget = w->findChild<QWidget*>(c.name, Qt::FindDirectChildrenOnly);
            QVERIFY2(widget, c.name);
            QCOMPARE(widget->pos(), c.at);
            if (!c.size.isEmpty()) QCOMPARE(widget->size(), c.size);
            if (c.text) QCOMPARE(text(*w, c.name), QString(c.text));
            QCOMPARE(widget->toolTip(), QString(c.hint));
            QCOMPARE(widget->isVisible(), c.visible);
            if (c.visible) QVERIFY2(w->rect().contains(widget->geometry()), c.name); // nothing cut off
        }
        // The 16 buttons in the table are all the direct-child push buttons; one more added to the
        // window fails here until it is listed.
        QCOMPARE(w->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly).size(), 16);
    }

    // Each of these steps must show exactly one error, Project not Valid, when no project is open;
    // Step 1's New and Open are left out because they work without one.
    void everyStepButTheFirstAnswersProjectNotValidWithoutAProject() {
        EmptyProgram p;
        auto w = p.start();
        const char* steps[] = {"Btn_Prm_Gen",
                               "Btn_EtherCAT_Set_Group",
                               "Btn_EtherCAT_Set_Access",
                               "Btn_CAN_Rec_Frame",
                               "Btn_CAN_Send_Frame",
                               "Btn_EtherCAT_ESI_File",
                               "Btn_CreateBin",
                               "Btn_Data_Map",
                               "Btn_Import_CAN_Database",
                               "Btn_Simulate",
                               "Btn_PLC_Code"};
        for (const char* name : steps) {
            // Cleared for each button, so every click is checked for exactly one message of its
            // own.
            p.ws.prompter.shown.clear();
            w->findChild<QPushButton*>(name)->click(); // through the real signal into Btn_Click
            QCOMPARE(p.ws.prompter.shown.size(), std::size_t(1));
            QCOMPARE(p.ws.prompter.lastKind(), QString("error"));
            QCOMPARE(p.ws.prompter.lastText(), QString("Error! Project not Valid"));
        }
        // No step may create a bin folder or anything else under PROJECTS while no project is
        // open.
        QVERIFY(!fs::exists(p.folder / "PROJECTS" / "bin"));
        QVERIFY(fs::is_empty(p.folder / "PROJECTS"));
    }

    // The project opens at start and its folder is then removed. Each step must say the folder no
    // longer exists, open no dialog, request no save, and not make the folder again.
    void aProjectFolderRemovedFromOutsideIsNeverMadeAgainByAStep() {
        EmptyProgram p;
        fs::create_directories(p.folder / "PROJECTS" / "Plant1" / "bin");
        p.writeSettings(
            "<Conf_Settings><lastproj><projectname>Plant1</projectname></lastproj></Conf_Settings>");
        auto w = p.start();
        QVERIFY(p.ws.state.projectOpen());
        fs::remove_all(p.folder / "PROJECTS" / "Plant1");
        const char* steps[] = {"Btn_Prm_Gen",       "Btn_EtherCAT_Set_Group",  "Btn_EtherCAT_Set_Access",
                               "Btn_CAN_Rec_Frame", "Btn_CAN_Send_Frame",      "Btn_EtherCAT_ESI_File",
                               "Btn_CreateBin",     "Btn_Import_CAN_Database", "Btn_Simulate",
                               "Btn_PLC_Code"};
        for (const char* name : steps) {
            p.ws.prompter.shown.clear();
            // Any dialog the step opens is recorded and closed, so that the test goes on either way.
            QString opened;
            // Queued before the click, so it runs inside any modal event loop the click starts. If
            // nothing opens, it runs at the processEvents call below instead and finds no modal
            // widget.
            QTimer::singleShot(0, w.get(), [&opened] {
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    opened = modal->objectName();
                    modal->close();
                }
            });
            w->findChild<QPushButton*>(name)->click();
            // Flushes the queued check when the click opened nothing, so it cannot fire during the
            // next step and record the wrong dialog.
            QCoreApplication::processEvents();
            QVERIFY2(opened.isEmpty(), qPrintable(QString(name) + " opened " + opened));
            QVERIFY2(p.ws.prompter.saveRequests.empty(), name);
            QCOMPARE(p.ws.prompter.shown.size(), std::size_t(1));
            QCOMPARE(p.ws.prompter.lastKind(), QString("error"));
            QCOMPARE(p.ws.prompter.lastText(),
                     QString("Error! The configuration does not exist any more: Plant1"));
            QVERIFY2(!fs::exists(p.folder / "PROJECTS" / "Plant1"), name);
        }
        QVERIFY(fs::is_empty(p.folder / "PROJECTS"));
        // The project stays open, for its folder may come back.
        QCOMPARE(text(*w, "L_Name_Conf_L2"), QString("Plant1"));
    }

    // The about dialog opens without a project and is closed through LbButton1; no prompter
    // message may appear.
    void informationOpensTheAboutDialogEvenWithoutAProject() {
        EmptyProgram p;
        auto w = p.start();
        // aboutDialog() returns the dialog before the click, so the callback can be attached to it
        // ahead of the modal loop.
        QDialog* about = w->aboutDialog();
        bool shown = false;
        whenShown(about, [about, &shown] {
            shown = true;
            click(about, "LbButton1");
        });
        w->findChild<QPushButton*>("Btn_Info")->click();
        QVERIFY(shown);
        QVERIFY(p.ws.prompter.shown.empty());
    }

    // The label click must reach the prompter's openedUrls exactly once, with the value
    // makerHomePage() returns.
    void theWebAddressOpensTheMakersHomePage() {
        EmptyProgram p;
        auto w = p.start();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::mouseClick(w->findChild<QLabel*>("L_Tarvio"), Qt::LeftButton);
        QCOMPARE(p.ws.prompter.openedUrls.size(), std::size_t(1));
        QCOMPARE(p.ws.prompter.openedUrls.front(), makerHomePage());
    }

    // The callback types the name into E_New_Proj and presses OK while the dialog is modal. After
    // the click returns, the labels show the opened texts, the project folder has its bin, and the
    // paths point into Plant1.
    void creatingAProjectOpensItAndTheLabelsSaySo() {
        EmptyProgram p;
        auto w = p.start();
        TFNew_Project* dialog = w->newProjectDialog();
        whenShown(dialog, [dialog] {
            dialog->findChild<QLineEdit*>("E_New_Proj")->setText("Plant1");
            click(dialog, "Btn_OK");
        });
        w->findChild<QPushButton*>("Btn_New")->click();
        QCOMPARE(text(*w, "L_Name_Conf"), QString("Opened Configuration of the Converter : "));
        QCOMPARE(text(*w, "L_Name_Conf_L2"), QString("Plant1"));
        QVERIFY(fs::is_directory(p.folder / "PROJECTS" / "Plant1" / "bin"));
        QCOMPARE(p.ws.state.paths.parGen(), p.folder / "PROJECTS" / "Plant1" / "ParGen.xml");
        QVERIFY(p.ws.prompter.shown.empty());

        // Cancel must leave Plant1 open and the labels unchanged.
        whenShown(dialog, [dialog] { click(dialog, "Btn_Cancel"); });
        w->findChild<QPushButton*>("Btn_New")->click();
        QCOMPARE(text(*w, "L_Name_Conf_L2"), QString("Plant1"));
    }

    // With Plant1 and Plant2 on disk, row 1 is Plant2 in the listed order, and choosing it updates
    // the labels and the CAN receive path.
    void openingAProjectShowsItAndAVanishedOneKeepsTheCurrent() {
        EmptyProgram p;
        for (const char* name : {"Plant1", "Plant2"})
            fs::create_directories(p.folder / "PROJECTS" / name / "bin");
        auto w = p.start();
        TFOpenConf* dialog = w->openConfDialog();
        QPushButton* open = w->findChild<QPushButton*>("Btn_Open");

        whenShown(dialog, [dialog] {
            dialog->findChild<QListWidget*>("ListBox1")->setCurrentRow(1);
            click(dialog, "Btn_OK");
        });
        open->click();
        QCOMPARE(text(*w, "L_Name_Conf"), QString("Opened Configuration of the Converter : "));
        QCOMPARE(text(*w, "L_Name_Conf_L2"), QString("Plant2"));
        QCOMPARE(p.ws.state.paths.canReceive(), p.folder / "PROJECTS" / "Plant2" / "CAN_Rec_Frames.xml");

        // Plant1 is chosen, then its folder disappears before OK.
        whenShown(dialog, [dialog, &p] {
            dialog->findChild<QListWidget*>("ListBox1")->setCurrentRow(0);
            fs::remove_all(p.folder / "PROJECTS" / "Plant1");
            click(dialog, "Btn_OK");
        });
        // The folder is removed inside the modal callback, after the list was filled, so only the
        // check at OK can see it is gone. The error names Plant1, and Plant2 stays open.
        open->click();
        QCOMPARE(p.ws.prompter.lastText(),
                 QString("Error! The configuration does not exist any more: Plant1"));
        QCOMPARE(text(*w, "L_Name_Conf_L2"), QString("Plant2"));
        QCOMPARE(p.ws.state.activeProjectFolder, p.folder / "PROJECTS" / "Plant2");

        // Cancel keeps Plant2 as the active project.
        whenShown(dialog, [dialog] { click(dialog, "Btn_Cancel"); });
        open->click();
        QCOMPARE(p.ws.state.activeProjectName, std::string("Plant2"));
    }

    // The first row is current when the dialog shows. A double click in the empty area below the
    // two entries must leave the dialog open, while one on the second entry closes it and opens
    // Plant2.
    void aDoubleClickInTheOpenListOpensThatProject() {
        EmptyProgram p;
        for (const char* name : {"Plant1", "Plant2"})
            fs::create_directories(p.folder / "PROJECTS" / name / "bin");
        auto w = p.start();
        TFOpenConf* dialog = w->openConfDialog();
        bool closed = false;
        whenShown(dialog, [dialog, &closed] {
            auto* list = dialog->findChild<QListWidget*>("ListBox1");
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QCOMPARE(list->currentRow(), 0);
            // Beside the entries a double click does nothing; on an entry it opens it.
            doubleClick(list->viewport(), QPoint(5, list->viewport()->height() - 5));
            QVERIFY(dialog->isVisible());
            doubleClick(list->viewport(), list->visualItemRect(list->item(1)).center());
            closed = !dialog->isVisible();
            // Cancel is pressed only if the dialog is still open, so a failed double click still
            // hands control back to the test instead of hanging in the modal loop.
            if (!closed) click(dialog, "Btn_Cancel");
        });
        w->findChild<QPushButton*>("Btn_Open")->click();
        QVERIFY(closed);
        QCOMPARE(text(*w, "L_Name_Conf_L2"), QString("Plant2"));
        QCOMPARE(p.ws.state.activeProjectFolder, p.folder / "PROJECTS" / "Plant2");
    }

    // Plant9 has no folder, so no project is shown. After the switch the no-project label takes
    // the Italiano text, an entry missing from that file (the ESI button) keeps its English text,
    // and closing still writes Plant9 back.
    void aRememberedProjectThatWasDeletedShowsNoProjectAlsoAfterALanguageSwitch() {
        EmptyProgram p;
        p.writeSettings(
            "<Conf_Settings><lastproj><projectname>Plant9</projectname></lastproj></Conf_Settings>");
        fs::create_directories(p.folder / "LANGUAGE");
        std::ofstream(p.folder / "LANGUAGE" / "Italiano.lng")
            << test::languageLine(kEntryNoConfigurationOpened, "Nessuna configurazione")
            << test::languageLine(kEntrySetCommunicationButton, "Comunicazione");
        auto w = p.start();
        QCOMPARE(text(*w, "L_Name_Conf"), QString("None Configuration Opened "));
        // A language switch is done in this order: set state.language, reload the catalog from the
        // language folder, then call Change_Language so the window takes its texts again.
        p.ws.state.language = "Italiano";
        loadCatalog(p.ws.catalog, p.ws.state.language, p.ws.state.languageFolder);
        w->Change_Language();
        QCOMPARE(text(*w, "L_Name_Conf"), QString("Nessuna configurazione"));
        QCOMPARE(text(*w, "Btn_Prm_Gen"), QString("Comunicazione"));
        QCOMPARE(text(*w, "Btn_EtherCAT_ESI_File"), QString("EtherCAT ESI File"));
        w->close();
        AppState written;
        readSettings(written, p.folder / "Zadezorere.xml");
        QCOMPARE(written.activeProjectName, std::string("Plant9"));
    }

    // Dialogs are built when first needed: one built before a switch follows it, and one first opened
    // after it (through its button) comes up in the new language.
    void aDialogShowsTheLanguageOfTheMomentWhetherBuiltBeforeOrAfterASwitch() {
        EmptyProgram p;
        fs::create_directories(p.folder / "LANGUAGE");
        std::ofstream(p.folder / "LANGUAGE" / "Italiano.lng")
            << test::languageLine(kEntryNewProjectCaption, "Nuovo progetto")
            << test::languageLine(kEntryOpenConfCaption, "Apri configurazione");
        auto w = p.start();
        QVERIFY(w->findChildren<QDialog*>().isEmpty()); // nothing built before it is needed
        QCOMPARE(w->newProjectDialog()->windowTitle(), QString("Create New Configuration"));
        p.ws.state.language = "Italiano";
        loadCatalog(p.ws.catalog, p.ws.state.language, p.ws.state.languageFolder);
        w->Change_Language();
        QCOMPARE(w->newProjectDialog()->windowTitle(), QString("Nuovo progetto"));
        // The open dialog has not been built yet; its first use, through Btn_Open, must already
        // carry the Italiano caption.
        QVERIFY(!w->findChild<TFOpenConf*>());
        QString title;
        // The open dialog cannot be reached before the click, so the callback finds it as the
        // active modal widget and cancels it.
        QTimer::singleShot(0, w.get(), [&title] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            QWidget* modal = QApplication::activeModalWidget();
            title = modal->windowTitle();
            click(modal, "Btn_Cancel");
        });
        w->findChild<QPushButton*>("Btn_Open")->click();
        QCOMPARE(title, QString("Apri configurazione"));
    }

    // Both close() and Btn_Close write the settings. Comparing with writeSettings' own output for
    // the same state proves the whole state is written, including the changed IP address.
    void closingWritesTheWholeStateEveryTime() {
        EmptyProgram p;
        auto w = p.start();
        w->show();
        p.ws.state.lastIpAddress = "10.0.0.5";
        QVERIFY(w->close());
        const fs::path file = p.folder / "Zadezorere.xml";
        QVERIFY(fs::exists(file));
        // Exactly what the settings writer makes of the state (its layout is tested with the core).
        QVERIFY(writeSettings(p.ws.state, p.folder / "expected.xml").ok);
        std::string written, expected;
        QVERIFY(readWholeFile(file, written) && readWholeFile(p.folder / "expected.xml", expected));
        QCOMPARE(written, expected);

        // The file is deleted and the window closed again with nothing changed; the file must be
        // written again.
        fs::remove(file);
        w->show();
        w->findChild<QPushButton*>("Btn_Close")->click();
        QVERIFY(!w->isVisible());
        QVERIFY2(fs::exists(file), "rewritten even when nothing changed");
    }

    // A folder in the file's place makes the write fail: an error naming Zadezorere.xml is shown,
    // and close() still returns true.
    void aSettingsFileThatCannotBeWrittenIsToldButDoesNotKeepTheWindowOpen() {
        EmptyProgram p;
        auto w = p.start();
        fs::create_directories(p.folder / "Zadezorere.xml"); // a folder in the file's place
        w->show();
        QVERIFY(w->close());
        QCOMPARE(p.ws.prompter.lastKind(), QString("error"));
        QVERIFY(p.ws.prompter.lastText().startsWith("Error! The file cannot be written: "));
        QVERIFY(p.ws.prompter.lastText().contains("Zadezorere.xml"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
