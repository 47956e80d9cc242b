// The options dialog inside the main window: a language switch re-labels the window at once, Cancel
// keeps the stored language, OK drives the update timer, and the timer's check shows or hides the link.
#include "catalog/entries.h"
#include "catalog/ui/soft_options_dialog.h"
#include "common/ui/maker_links.h"
#include "shell/ui/main_window.h"
#include "shell/ui/start.h"
#include "support/language_line.h"
#include "support/local_http_server.h"
#include "support/test_workspace.h"
#include "workspace/settings.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <fstream>

using zz::TFSoftOptions;
using zz::TFZadezorereeFirmWare;
using zz::test::languageLine;
using zz::test::LocalHttpServer;
using zz::test::TestWorkspace;

// Each slot starts the configurator on a fresh workspace and drives its options dialog through the
// window's Options button.
class MainWindowOptionsTest : public QObject {
    Q_OBJECT

    // The settings file as the next start would read it.
    static zz::AppState storedSettings(const TestWorkspace& ws) {
        // Reading the file into a fresh state shows what was written to disk, not what ws.state
        // holds in memory.
        zz::AppState stored;
        zz::readSettings(stored, ws.state.settingsFile());
        return stored;
    }

    // Opens the options dialog from the Options button and runs `inside` while it is shown; a failed
    // check inside still closes the dialog (with Cancel).
    static void throughOptionsButton(TFZadezorereeFirmWare& window,
                                     std::function<void(TFSoftOptions&)> inside) {
        TFSoftOptions& dialog = *window.softOptionsDialog();
        // The zero-delay timer runs the checks once the dialog is up; a failed check returns from
        // inside early, and the reject after it closes the dialog so that Btn_Click can return.
        QTimer::singleShot(0, &dialog, [&dialog, inside] {
            inside(dialog);
            if (dialog.isVisible()) dialog.reject();
        });
        window.Btn_Click(window.findChild<QPushButton*>("Btn_Opz"));
    }

  private Q_SLOTS:
    void yesRelabelsTheWindowAtOnceAndCancelKeepsTheStoredLanguage() {
        TestWorkspace ws;
        // Italiano.lng translates two entries, one on the main window and one on the options
        // dialog, so both re-labelings can be seen.
        std::ofstream(ws.state.languageFolder / "Italiano.lng")
            << languageLine(zz::kEntryNewConfigurationButton, "Nuova configurazione")
            << languageLine(zz::kEntryOptionsCancel, "Annulla");
        const auto started = zz::startConfigurator(ws.ctx, ws.folder());
        TFZadezorereeFirmWare& window = *started;
        auto* newButton = window.findChild<QPushButton*>("Btn_New");
        QCOMPARE(newButton->text(), QString("New Configuration"));

        throughOptionsButton(window, [&](TFSoftOptions& dialog) {
            // Index 1 picks Italiano, as the texts checked next show.
            dialog.LangClick(1);
            QCOMPARE(newButton->text(), QString("Nuova configurazione")); // while the dialog is still open
            QCOMPARE(dialog.findChild<QPushButton*>("Btn_Cancel")->text(), QString("Annulla"));
            dialog.findChild<QPushButton*>("Btn_Cancel")->click();
        });
        // After Cancel the window keeps the Italian labels, but the state and the settings file
        // still say English.
        QCOMPARE(newButton->text(), QString("Nuova configurazione")); // shown for the rest of the run
        QCOMPARE(ws.state.language, std::string("English"));
        window.close();
        QCOMPARE(storedSettings(ws).language, std::string("English"));
    }

    void okStoresTheLanguage() {
        TestWorkspace ws;
        std::ofstream(ws.state.languageFolder / "Deutsch.lng")
            << languageLine(zz::kEntryNewConfigurationButton, "Neue Konfiguration");
        const auto started = zz::startConfigurator(ws.ctx, ws.folder());
        TFZadezorereeFirmWare& window = *started;
        throughOptionsButton(window, [](TFSoftOptions& dialog) {
            dialog.LangClick(1);
            dialog.findChild<QPushButton*>("Btn_OK")->click();
        });
        // OK alone writes the chosen language to the settings file.
        QCOMPARE(storedSettings(ws).language, std::string("Deutsch")); // written as the dialog closed
    }

    void uncheckingInternetAndOkStopsTheTimer() {
        TestWorkspace ws;
        ws.state.enableInternet = true;
        ws.state.enableUpdate = true;
        // Saving before the start makes the configurator start with the update timer running at
        // 60000 ms.
        zz::Save_Setting(ws.state);
        const auto started = zz::startConfigurator(ws.ctx, ws.folder());
        TFZadezorereeFirmWare& window = *started;
        QVERIFY(window.Timer_Update->isActive());
        QCOMPARE(window.Timer_Update->interval(), 60000);

        throughOptionsButton(window, [](TFSoftOptions& dialog) {
            // Unchecking the connection box disables the update box and the check button at once.
            dialog.findChild<QCheckBox*>("CB_En_Con")->click();
            QVERIFY(!dialog.findChild<QCheckBox*>("CB_Update")->isEnabled());
            QVERIFY(!dialog.findChild<QPushButton*>("Btn_Check_Update")->isEnabled());
            dialog.findChild<QPushButton*>("Btn_OK")->click();
        });
        // OK stops the timer and stores the connection as off, while the stored update choice
        // stays on.
        QVERIFY(!window.Timer_Update->isActive());
        QVERIFY(!storedSettings(ws).enableInternet);
        QVERIFY(storedSettings(ws).enableUpdate);

        throughOptionsButton(window, [](TFSoftOptions& dialog) {
            dialog.findChild<QCheckBox*>("CB_En_Con")->click();
            // The connection box is checked again but then cancelled, so the timer must stay
            // stopped.
            dialog.findChild<QPushButton*>("Btn_Cancel")->click();
        });
        QVERIFY(!window.Timer_Update->isActive()); // Cancel changes nothing
    }

    void timerCheckShowsOrHidesTheUpdateLink() {
        TestWorkspace ws;
        const auto started = zz::startConfigurator(ws.ctx, ws.folder());
        TFZadezorereeFirmWare& window = *started;
        auto* link = window.findChild<QLabel*>("LL_Update");
        window.show();
        // The link stays hidden until a check finds a newer version.
        QVERIFY(!link->isVisible());

        // The local server answers with a version string that this test treats as newer.
        LocalHttpServer newer("VER. 1.010");
        window.versionCheck().setServiceBase(newer.base());
        window.Timer_UpdateTimer();
        // After a check the timer runs on with an interval of 7200000 ms, two hours.
        QCOMPARE(window.Timer_Update->interval(), 7200000);
        QVERIFY(window.Timer_Update->isActive());
        // The answer arrives asynchronously, so the link is awaited for up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(link->isVisible(), 20000);
        QVERIFY(link->text().contains(">New Version Available. Click Here for more Details</a>"));
        QVERIFY(link->text().contains("href=\"" + zz::makerDownloadPage().toString() + "\""));
        QVERIFY(zz::makerDownloadPage().toString().endsWith("/Home/download/download.asp#HD48R26"));

        // A language switch re-labels the shown link at once.
        ws.catalog.set(zz::kEntryNewVersionLink, "Neue Version");
        // Change_Language re-reads the catalog, so the link shown at the moment takes the new text
        // without a further check.
        window.Change_Language();
        QVERIFY(link->isVisible());
        QVERIFY(link->text().contains(">Neue Version</a>"));

        // A base that refuses connections gives no answer, and the link is hidden again.
        window.versionCheck().setServiceBase(LocalHttpServer::refusingBase());
        window.Timer_UpdateTimer();
        QTRY_VERIFY_WITH_TIMEOUT(!link->isVisible(), 20000);
        // The newer server was reached by the first check only.
        QCOMPARE(newer.connections, 1);
    }
};

QTEST_MAIN(MainWindowOptionsTest)
#include "main_window_options_test.moc"
