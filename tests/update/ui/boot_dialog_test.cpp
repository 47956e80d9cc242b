/*
 * Drives the Ethernet boot-update dialog through Qt Test with a fake device, a fake clock and a
 * fake updater script in the workspace's program folder. ScriptedEcho stands in for the device
 * echo, records each host asked and moves a shared millisecond counter that the Fixture hands to
 * the dialog as its clock. The Fixture opens a project, injects that environment and looks up the
 * dialog's child widgets by object name. The tests check layout, defaults, the address fields,
 * what is remembered on cancel, success and failure, the prompts shown, the device-test and
 * updater progress texts, and that input is locked while work is in progress.
 */
#include "common/xml_access.h"
#include "support/test_workspace.h"
#include "update/fake_updater.h"
#include "update/ui/boot_dialog.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>

namespace zz {
namespace {

namespace fs = std::filesystem;

// A device for the dialog: answers every request with `bytes` of data (0: silent) or fails; the fake
// clock advances by the time each request takes.
struct ScriptedEcho final : EchoFacility {
    // Fake milliseconds; the dialog reads this through the clock lambda passed in by the Fixture.
    std::int64_t now = 0;
    // Reply size for each request; 0 makes the device silent, so each request uses its whole
    // time-out.
    int bytes = 24;
    // Anything other than None makes each request fail with that failure and the message
    // "scripted" instead of replying.
    EchoResult::Failure failure = EchoResult::Failure::None;
    std::vector<std::string> hosts;
    // Runs at the start of each request, before any failure or reply, so tests can inspect the
    // dialog while a device test is in progress.
    std::function<void()> onRequest;

    EchoResult echo(std::string_view host, std::string_view, int timeoutMs) override {
        hosts.emplace_back(host);
        if (onRequest) onRequest();
        if (failure != EchoResult::Failure::None) return EchoResult::fail(failure, "scripted");
        // An answered request costs 3 fake ms and a silent one the full timeoutMs, which is what
        // makes the elapsed-seconds text advance.
        now += bytes > 0 ? 3 : timeoutMs;
        return EchoResult::reply(bytes);
    }
};

// Walks the focus chain from w and returns the first widget whose focus policy accepts the Tab
// key, skipping labels and panels.
QWidget* nextTabStop(QWidget* w) {
    do {
        w = w->nextInFocusChain();
    } while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
}

struct Fixture {
    test::TestWorkspace ws;
    ScriptedEcho echo;
    // Created without a parent, with the workspace's context.
    TFBoot dialog{ws.ctx, nullptr};

    Fixture() {
        // The project must be open before the dialog is shown, since the update job names files
        // from the active project folder.
        ws.openProject("Plant1");
        // Routes every device request to the scripted echo and every time reading to echo.now,
        // using the normal updater wait limit.
        dialog.setEnvironment({&echo, [this] { return echo.now; }, kUpdaterWaitLimitMs});
    }
    template <class W> W* child(const char* name) { return dialog.findChild<W*>(name); }
    QLineEdit* octet(int i) { return child<QLineEdit>(qPrintable(QStringLiteral("E_IP%1").arg(i))); }
    QStringList octets() { return {octet(1)->text(), octet(2)->text(), octet(3)->text(), octet(4)->text()}; }
    QComboBox* options() { return child<QComboBox>("CB_Update_Options"); }
    QCheckBox* readBack() { return child<QCheckBox>("CB_Update_Option_Read_Back"); }
    QPushButton* updateButton() { return child<QPushButton>("Btn_Update"); }
    QLabel* status() { return child<QLabel>("L_Update_Status"); }
    fs::path program() const { return ws.state.programFolder; }
    int updaterStarts() const {
        return static_cast<int>(
            QString::fromStdString(test::readText(program() / test::kStartRecord)).count("program="));
    }
    void setOctets(const QStringList& texts) {
        for (int i = 1; i <= 4; ++i)
            octet(i)->setText(texts[i - 1]);
    }
};

class BootDialogTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void firstShowingOfARunShowsTheDefaults() {
        Fixture f;
        f.dialog.show();
        QCOMPARE(f.octets(), QStringList({"192", "168", "2", "205"}));
        QCOMPARE(f.options()->currentIndex(), 0);
        QCOMPARE(f.options()->currentText(), QString("Firmware + Configuration"));
        QVERIFY(f.readBack()->isChecked());
        QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
        QCOMPARE(QApplication::focusWidget(), f.octet(1));
    }

    void layoutTextsHintsAndNames() {
        Fixture f;
        f.dialog.show();
        // Fixed size 449 x 230; the four panels below stack to fill it: 0+69=69, 69+49=118,
        // 118+72=190, 190+40=230.
        QCOMPARE(f.dialog.size(), QSize(449, 230));
        QCOMPARE(f.dialog.minimumSize(), f.dialog.maximumSize());
        QCOMPARE(f.dialog.windowTitle(), QString("Update Device by Ethernet (UDP)"));
        QCOMPARE(f.child<QLabel>("L_SW_Code")->text(), QString("SW48R26"));
        QCOMPARE(f.child<QLabel>("L_SW_Desc")->text(), QString("Update Device Using the Ethernet Port"));
        struct Area {
            const char* name;
            int top;
            int height;
        };
        for (const Area a : {Area{"P_Title", 0, 69}, Area{"P_IP_Address", 69, 49}, Area{"P_Options", 118, 72},
                             Area{"P_Buttons", 190, 40}}) {
            const QWidget* w = f.child<QWidget>(a.name);
            QVERIFY2(w && w->isVisible(), a.name);
            QCOMPARE(w->geometry(), QRect(0, a.top, 449, a.height));
        }
        QCOMPARE(f.child<QLabel>("L_IP_Address")->text(), QString("Insert the IP Address of Device"));
        QCOMPARE(f.child<QLabel>("L_Update_Option")->text(), QString("Select Update Options"));
        QStringList items;
        for (int i = 0; i < f.options()->count(); ++i)
            items << f.options()->itemText(i);
        QCOMPARE(items, QStringList({"Firmware + Configuration", "Firmware", "Configuration"}));
        QVERIFY(!f.options()->isEditable());
        QCOMPARE(f.readBack()->text(), QString("Read Back"));
        QCOMPARE(f.child<QPushButton>("Btn_Cancel")->text(), QString("Cancel"));
        QCOMPARE(f.updateButton()->text(), QString("Execute Update Firmware"));
        const std::pair<const char*, const char*> hints[] = {
            {"E_IP1", "Insert first byte of IP Address"},
            {"E_IP2", "Insert second byte of IP Address"},
            {"E_IP3", "Insert third byte of IP Address"},
            {"E_IP4", "Insert fourth byte of IP Address"},
            {"CB_Update_Options", "Select the operation to do in update"},
            {"CB_Update_Option_Read_Back",
             "Enable or disable the possibility to read back the Firmware/Configuration"},
            {"Btn_Cancel", "Exit without to do the Update"},
            {"Btn_Update", "Start the update of Device"},
        };
        for (const auto& [name, hint] : hints)
            QCOMPARE(f.child<QWidget>(name)->toolTip(), QString(hint));
        // Tab order: address, options, buttons.
        const char* order[] = {
            "E_IP1",      "E_IP2",     "E_IP3", "E_IP4", "CB_Update_Options", "CB_Update_Option_Read_Back",
            "Btn_Cancel", "Btn_Update"};
        // Each name in order must be the next Tab stop after the previous one.
        for (std::size_t i = 1; i < std::size(order); ++i)
            QCOMPARE(nextTabStop(f.child<QWidget>(order[i - 1])), f.child<QWidget>(order[i]));
    }

    void rememberedAddressIsSplitIntoTheFields_data() {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QStringList>("fields");
        // Blanks around the parts and dots are ignored when the remembered text is split into the
        // four fields.
        QTest::newRow("blanks around parts and dots") << "10 . 1 . 2 . 3" << QStringList{"10", "1", "2", "3"};
        // Any address that is not four numbers from 0 to 255 fills all four fields with 0.
        QTest::newRow("too few parts") << "10.1.2" << QStringList{"0", "0", "0", "0"};
        // With five numbers the fourth part is "3.4", which is not a number, so the whole address
        // is rejected.
        QTest::newRow("fourth part not a number") << "10.1.2.3.4" << QStringList{"0", "0", "0", "0"};
        QTest::newRow("out of range") << "10.0.0.300" << QStringList{"0", "0", "0", "0"};
        QTest::newRow("empty") << "" << QStringList{"0", "0", "0", "0"};
    }
    void rememberedAddressIsSplitIntoTheFields() {
        QFETCH(QString, remembered);
        QFETCH(QStringList, fields);
        Fixture f;
        f.ws.state.lastIpAddress = us(remembered);
        f.dialog.show();
        QCOMPARE(f.octets(), fields);
        // A bad remembered address is handled quietly, without any prompt.
        QVERIFY(f.ws.prompter.shown.empty());
    }

    void invalidRememberedAddressKeepsWhatTheFieldsHeld() {
        Fixture f;
        f.dialog.show();
        f.dialog.reject();
        // Unlike a first showing, which gives zeros, a bad address on a later showing leaves the
        // fields as they were left.
        f.ws.state.lastIpAddress = "10.0.0.300";
        f.dialog.show();
        QCOMPARE(f.octets(), QStringList({"192", "168", "2", "205"}));
    }

    void dotKeyMovesToTheNextFieldAndIsNeverTyped() {
        Fixture f;
        f.dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.dialog));
        f.setOctets({"", "", "", ""});
        f.octet(1)->setFocus();
        // Each key goes to whichever field has focus at that moment, so the dots decide where the
        // digits land.
        for (const char c : std::string("10.0.0.7."))
            QTest::keyClick(QApplication::focusWidget(), c);
        // The last dot finds no fifth field: focus stays on field 4 and no dot is typed into it.
        QCOMPARE(f.octets(), QStringList({"10", "0", "0", "7"}));
        QCOMPARE(QApplication::focusWidget(), f.octet(4));
    }

    void cancelKeepsTheRememberedChoice() {
        Fixture f;
        f.dialog.show();
        f.options()->setCurrentIndex(1);
        f.readBack()->setChecked(false);
        QTest::mouseClick(f.child<QPushButton>("Btn_Cancel"), Qt::LeftButton);
        QVERIFY(!f.dialog.isVisible());
        QCOMPARE(f.dialog.result(), int(QDialog::Rejected));
        // Cancel writes nothing back to the state, so the changed option and read-back box are
        // lost.
        QCOMPARE(f.ws.state.updateOptionIndex, 0);
        QVERIFY(f.ws.state.readBack);
        f.dialog.show();
        QCOMPARE(f.options()->currentIndex(), 0);
        QVERIFY(f.readBack()->isChecked());
        // Cancel never tests the device.
        QVERIFY(f.echo.hosts.empty());
    }

    void successfulUpdateRemembersTheChoicesAndStartsTheUpdater() {
        Fixture f;
        test::writeFakeUpdater(f.program());
        f.dialog.show();
        f.setOctets({"10", "0", "0", "7"});
        f.options()->setCurrentIndex(2);
        f.readBack()->setChecked(false);
        QTest::mouseClick(f.updateButton(), Qt::LeftButton);

        QVERIFY2(f.ws.prompter.shown.empty(), qPrintable(f.ws.prompter.lastText()));
        // A successful update asks the device twice, both times at the address typed into the
        // fields.
        QCOMPARE(f.echo.hosts, std::vector<std::string>({"10.0.0.7", "10.0.0.7"}));
        QCOMPARE(f.dialog.ping_res(), int(kPingData));
        QCOMPARE(f.ws.state.lastIpAddress, std::string("10.0.0.7"));
        QCOMPARE(f.ws.state.updateOptionIndex, 2);
        QVERIFY(!f.ws.state.readBack);
        // Choices are saved to the state only after success; the address is stored joined with
        // dots.
        QVERIFY(f.dialog.isVisible()); // it stays open after the updater

        QCOMPARE(f.updaterStarts(), 1);
        const std::string record = test::readText(f.program() / test::kStartRecord);
        QVERIFY2(record.find("count=0\n") != std::string::npos, record.c_str());
        XmlFile job;
        loadXmlBuffer(test::readText(f.program() / test::kJobSeen), job);
        QCOMPARE(childText(job.root(), "IP_Address_Dev", ""), std::string("10.0.0.7"));
        const auto ops = rowsOf(job.root().child("Operations"));
        // Option 2 is Configuration, which writes the two bank operations and no firmware
        // operation.
        QCOMPARE(ops.size(), std::size_t(2));
        QCOMPARE(childText(ops[0], "Ope_FileName", ""), bank1Path(f.ws.state.activeProjectFolder).string());
        // The unchecked Read Back box is written as "0" in each operation.
        QCOMPARE(childText(ops[0], "Ope_Read_Back", ""), std::string("0"));

        f.dialog.reject();
        // Reopening fills the fields, option and check box from what the successful run
        // remembered.
        f.dialog.show();
        QCOMPARE(f.octets(), QStringList({"10", "0", "0", "7"}));
        QCOMPARE(f.options()->currentIndex(), 2);
        QVERIFY(!f.readBack()->isChecked());
    }

    void failedTestTellsAndRemembersNothing_data() {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("silent device") << 0 << int(EchoResult::Failure::None) << "warning"
                                       << "Device Not Found!";
        QTest::newRow("no reply recorded") << 24 << int(EchoResult::Failure::BadAddress) << "error"
                                           << "Error!!! Check the Ip Address";
        QTest::newRow("system refuses ICMP sockets")
            << 24 << int(EchoResult::Failure::NoSocket) << "error"
            << "Error! This system does not allow the device test (ICMP echo): "
               "scripted";
    }
    void failedTestTellsAndRemembersNothing() {
        QFETCH(int, bytes);
        QFETCH(int, failure);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        Fixture f;
        test::writeFakeUpdater(f.program());
        f.echo.bytes = bytes;
        f.echo.failure = static_cast<EchoResult::Failure>(failure);
        f.dialog.show();
        f.setOctets({"10", "0", "0", "9"});
        f.options()->setCurrentIndex(1);
        QTest::mouseClick(f.updateButton(), Qt::LeftButton);
        QCOMPARE(f.ws.prompter.shown.size(), std::size_t(1));
        QCOMPARE(f.ws.prompter.lastKind(), kind);
        QCOMPARE(f.ws.prompter.lastText(), text);
        // After any failed test the state still holds the defaults, no job file exists and the
        // updater never starts.
        QCOMPARE(f.ws.state.lastIpAddress, std::string("192.168.2.205"));
        QCOMPARE(f.ws.state.updateOptionIndex, 0);
        QVERIFY(!fs::exists(f.program() / "Ethernet_Update.xml"));
        QCOMPARE(f.updaterStarts(), 0);
        QVERIFY(f.dialog.isVisible());
        // The button is enabled again after the failure.
        QVERIFY(f.updateButton()->isEnabled()); // ready for another try
    }

    void theDeviceTestCountsItsSeconds() {
        Fixture f;
        // Each silent request advances the fake clock by its whole time-out, so the
        // elapsed-seconds count rises from request to request.
        f.echo.bytes = 0; // a silent device: every request waits for its whole time-out
        f.dialog.show();
        QStringList seen;
        bool readable = true;
        f.echo.onRequest = [&] {
            // Records the status text at each request, only when it differs from the last text
            // seen, so each second appears once.
            if (seen.isEmpty() || seen.back() != f.status()->text()) seen << f.status()->text();
            // The status label must stay visible and enabled throughout the test, even while the
            // other inputs are locked.
            readable = readable && f.status()->isVisible() && f.status()->isEnabled();
        };
        QTest::mouseClick(f.updateButton(), Qt::LeftButton);
        QStringList expected;
        for (int s = 0; s <= 4; ++s)
            expected << "Testing the device... Elapsed seconds: " + QString::number(s);
        // The counted seconds must run 0, 1, 2, 3, 4 with no gaps before the test gives up.
        QCOMPARE(seen, expected);
        QVERIFY(readable);
        QCOMPARE(f.status()->text(), QString()); // the test is over; the box says how it went
        QCOMPARE(f.ws.prompter.lastText(), QString("Device Not Found!"));
    }

    void theDialogSaysHowTheUpdaterEnded_data() {
        QTest::addColumn<QString>("lastLine");
        QTest::addColumn<QString>("said");
        QTest::newRow("exit status 0") << "exit 0"
                                       << "The updater has ended.";
        QTest::newRow("exit status 3") << "exit 3"
                                       << "The updater has ended. Exit status: 3";
    }
    void theDialogSaysHowTheUpdaterEnded() {
        QFETCH(QString, lastLine);
        QFETCH(QString, said);
        Fixture f;
        test::writeFakeUpdater(f.program(), us(lastLine));
        f.dialog.show();
        QTest::mouseClick(f.updateButton(), Qt::LeftButton);
        QCOMPARE(f.updaterStarts(), 1);
        QCOMPARE(f.status()->text(), said);
        QVERIFY(f.ws.prompter.shown.empty());
        f.dialog.reject();
        f.dialog.show();
        // The ended-updater text is cleared each time the dialog is shown.
        QCOMPARE(f.status()->text(), QString()); // a new showing tells nothing of the last one
    }

    void jobThatCannotBeWrittenStopsTheUpdate() {
        Fixture f;
        test::writeFakeUpdater(f.program());
        // A folder in the job file's place makes the write fail.
        fs::create_directory(f.program() / "Ethernet_Update.xml");
        f.dialog.show();
        QTest::mouseClick(f.updateButton(), Qt::LeftButton);
        QCOMPARE(f.ws.prompter.lastKind(), QString("error"));
        const QString expected =
            "Error! The file cannot be written: " + qs((f.program() / "Ethernet_Update.xml").string());
        // Only the start of the message is compared, since more error detail may follow the path.
        QVERIFY2(f.ws.prompter.lastText().startsWith(expected), qPrintable(f.ws.prompter.lastText()));
        // A job that was not written means the updater is never started.
        QCOMPARE(f.updaterStarts(), 0);
    }

    void updaterThatCannotBeStartedIsReported() {
        // No fake updater is written here, so Ethernet_Update.exe is missing from the program
        // folder.
        Fixture f;
        f.dialog.show();
        QTest::mouseClick(f.updateButton(), Qt::LeftButton);
        QCOMPARE(f.ws.prompter.lastKind(), QString("error"));
        const QString expected =
            "Error! The updater cannot be started: " + qs((f.program() / "Ethernet_Update.exe").string());
        QVERIFY2(f.ws.prompter.lastText().startsWith(expected), qPrintable(f.ws.prompter.lastText()));
        // The job file is written before the start is tried and is left behind when the start
        // fails.
        QVERIFY(fs::exists(f.program() / "Ethernet_Update.xml"));
    }

    void pressesDuringATestDoNothing() {
        Fixture f;
        test::writeFakeUpdater(f.program());
        f.dialog.show();
        // The presses arrive while the test pauses between requests and processes window events; the
        // fields cannot change meanwhile.
        bool inputLocked = false;
        f.echo.onRequest = [&] {
            // Clearing the hook first makes the check and the queued presses happen on the first
            // request only.
            f.echo.onRequest = nullptr;
            inputLocked = !f.octet(1)->isEnabled() && !f.options()->isEnabled() &&
                          !f.readBack()->isEnabled() && !f.updateButton()->isEnabled();
            // Zero-delay timers fire while the dialog handles window events between requests; the
            // update press and cancel they send must both be ignored.
            QTimer::singleShot(0, &f.dialog, &TFBoot::Btn_UpdateClick);
            QTimer::singleShot(0, &f.dialog, &TFBoot::reject);
        };
        QTest::mouseClick(f.updateButton(), Qt::LeftButton);
        QVERIFY(inputLocked);
        // Once the run is over the inputs are enabled again.
        QVERIFY(f.octet(1)->isEnabled() && f.options()->isEnabled() && f.updateButton()->isEnabled());
        // Two requests and one start show that the queued update press did not begin a second run,
        // and the dialog stays visible, so the queued cancel did nothing.
        QCOMPARE(f.echo.hosts.size(), std::size_t(2));
        QCOMPARE(f.updaterStarts(), 1);
        QVERIFY(f.dialog.isVisible());
        QVERIFY(f.ws.prompter.shown.empty());
    }

    void updaterWaitShowsItsProgressAndIgnoresPresses() {
        Fixture f;
        test::writeFakeUpdater(f.program(), test::kRunUntilGo);
        f.dialog.show();
        QString progressText;
        bool progressClosed = true;
        // Looks for the progress window while the dialog waits for the updater, then lets the updater end.
        QTimer watcher;
        // Fires every 5 ms while the dialog is blocked waiting; it acts only once the progress
        // window is the active modal and the updater has written its start record.
        connect(&watcher, &QTimer::timeout, &f.dialog, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != "UpdaterProgress" ||
                !fs::exists(f.program() / test::kStartRecord))
                return;
            watcher.stop();
            progressText = modal->findChild<QLabel*>("L_Updater_Elapsed")->text();
            // An update press and an Escape key during the wait must neither start anything nor
            // close the progress window.
            f.dialog.Btn_UpdateClick();
            QTest::keyClick(modal, Qt::Key_Escape);
            progressClosed = !modal->isVisible();
            // Creating "go" in the program folder lets the waiting fake updater end, which ends
            // the dialog's wait.
            std::ofstream(f.program() / "go").close();
        });
        watcher.start(5);
        QTest::mouseClick(f.updateButton(), Qt::LeftButton);
        QVERIFY2(progressText.startsWith("The updater is running. Elapsed seconds: "),
                 qPrintable(progressText));
        QVERIFY(!progressClosed);
        QCOMPARE(f.updaterStarts(), 1);
        QCOMPARE(f.echo.hosts.size(), std::size_t(2));
        QVERIFY(f.ws.prompter.shown.empty());
        // The progress window is closed once the wait ends.
        QCOMPARE(QApplication::activeModalWidget(), nullptr); // the progress window is gone
    }

    void waitForTheUpdaterEndsSilentlyAtTheLimit() {
        Fixture f;
        test::writeFakeUpdater(f.program(), test::kRunUntilGo);
        // The wait limit is only 100 ms on the same fake clock, so the wait gives up while the
        // updater still waits for "go".
        f.dialog.setEnvironment({&f.echo, [&f] { return f.echo.now; }, 100});
        f.dialog.show();
        QTest::mouseClick(f.updateButton(), Qt::LeftButton);
        QVERIFY(f.ws.prompter.shown.empty());
        QVERIFY(f.dialog.isVisible());
        // A wait that reaches its limit shows no ended text and no prompt.
        QCOMPARE(f.status()->text(), QString());  // it has not ended
        QVERIFY(!fs::exists(f.program() / "go")); // the updater was still running when the wait ended
        // The updater left running by the wait is released here.
        test::releaseFakeUpdater(f.program());
    }
};

} // namespace
} // namespace zz

// Builds the QApplication and runs every private slot of BootDialogTest as a test, with the _data
// slots supplying rows.
QTEST_MAIN(zz::BootDialogTest)
#include "boot_dialog_test.moc"
