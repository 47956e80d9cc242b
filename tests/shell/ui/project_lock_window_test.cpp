// Two configurators on one project folder: the second is told who holds it and may look without
// saving; closing or leaving the project frees it; a lock left by a crash is taken over unasked.
#include "catalog/entries.h"
#include "catalog/ui/app_context.h"
#include "parameters/ui/par_gen_dialog.h"
#include "shell/ui/main_window.h"
#include "shell/ui/open_conf_dialog.h"
#include "shell/ui/start.h"
#include "support/lock_files.h"
#include "support/project_editors.h"
#include "support/sample_project.h"
#include "support/temp_folder.h"
#include "support/test_workspace.h"
#include "workspace/project_lock.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <unistd.h>

namespace zz {
namespace {

namespace fs = std::filesystem;

// One program folder with the sample as Plant1 and an empty Plant2, the last run having left Plant1
// open; each configurator started in it has its own context, as a second program would.
struct SharedProgram {
    // Supplies only the temporary folder that holds the program folder; each configurator is
    // started with another workspace's context.
    test::TestWorkspace base;
    fs::path folder = base.folder() / "program";
    fs::path plant1 = folder / "PROJECTS" / "Plant1";
    fs::path plant2 = folder / "PROJECTS" / "Plant2";
    // Both projects get bin folders, and Plant1 receives the sample files. The settings file names
    // Plant1 as the last project, which the tests rely on for a configurator to open it at start.
    SharedProgram() {
        fs::create_directories(plant1 / "bin");
        fs::create_directories(plant2 / "bin");
        test::copySampleProject(plant1);
        test::writeText(
            folder / "Zadezorere.xml",
            "<Conf_Settings><lastproj><projectname>Plant1</projectname></lastproj></Conf_Settings>");
    }
    // Each call with a different workspace models a separate program with its own state and
    // prompter, sharing only the folder on disk.
    std::unique_ptr<TFZadezorereeFirmWare> start(test::TestWorkspace& ws) {
        return startConfigurator(ws.ctx, folder);
    }
    fs::path lockOf(const fs::path& project) const { return project / kProjectLockFileName; }
};

// Shows the open project's name, with " (read-only)" appended when read-only, or the
// open-or-create text when no project is open.
QString label(const QWidget& window) {
    return window.findChild<QLabel*>("L_Name_Conf_L2")->text();
}

// Chooses `row` of the open dialog and confirms, when the window opens it.
void openRow(TFZadezorereeFirmWare& w, int row) {
    TFOpenConf* dialog = w.openConfDialog();
    // The timer is armed before the click and is tied to the dialog. It makes the choice from
    // events processed while the dialog is up, once QTRY_VERIFY sees it visible.
    QTimer::singleShot(0, dialog, [dialog, row] {
        QTRY_VERIFY(dialog->isVisible());
        dialog->findChild<QListWidget*>("ListBox1")->setCurrentRow(row);
        dialog->findChild<QPushButton*>("Btn_OK")->click();
    });
    w.findChild<QPushButton*>("Btn_Open")->click();
}

} // namespace

class ProjectLockWindow : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void theSecondWindowIsToldTheHolderAndLooksWithoutSaving() {
        SharedProgram p;
        test::TestWorkspace first, second;
        auto w1 = p.start(first);
        // The first start takes the lock without asking anything.
        QVERIFY(fs::exists(p.lockOf(p.plant1)));
        QVERIFY(!first.state.projectReadOnly);
        QVERIFY(first.prompter.shown.empty());

        // Answer 0 picks the first choice offered, opening read-only.
        second.prompter.chooseAnswers = {0};
        auto w2 = p.start(second);
        QCOMPARE(second.prompter.shown.size(), std::size_t(1));
        const QString asked = second.prompter.lastText();
        // Both configurators run in this test process, so the holder named in the question carries
        // this process's pid.
        const QString holder = "The project is in use by zadezorere (process " + QString::number(getpid());
        QVERIFY2(asked.startsWith(holder), qPrintable(asked));
        QVERIFY(asked.contains(QString::fromStdString(" on host " + thisHostName() + " since ")));
        QVERIFY(asked.endsWith(second.ctx.tr(kEntryLockOpenQuestion)));
        QCOMPARE(second.prompter.choices.back(),
                 QStringList({second.ctx.tr(kEntryLockOpenReadOnly), second.ctx.tr(kEntryLockDoNotOpen)}));
        QCOMPARE(label(*w2), QString("Plant1 (read-only)"));
        QVERIFY(second.state.projectReadOnly);
        const QString reason = second.ctx.compose(*second.state.projectReadOnly);
        // The read-only reason is the read-only entry followed by the same holder description
        // shown in the question.
        QVERIFY(reason.startsWith(second.ctx.tr(kEntryReadOnlyProject) + holder));

        // Every editor shows the project, and its OK is disabled and says why; pressed anyway, it refuses.
        const auto before = test::readText(p.plant1 / "ParGen.xml");
        // For each of the five editors, OK is disabled with the reason as its tooltip. Forced on
        // and clicked, it must keep the editor open and show the reason as an error. After reject,
        // OK is enabled again with another tooltip, so the disabled state does not outlive the
        // showing.
        for (QDialog* editor : std::initializer_list<QDialog*>{
                 w2->parGenDialog(), w2->etherCATGroupDialog(), w2->etherCATSlaveDialog(),
                 w2->receiveCANDialog(), w2->transmitCANDialog()}) {
            editor->show();
            auto* ok = editor->findChild<QPushButton*>("Btn_OK");
            QVERIFY2(!ok->isEnabled(), qPrintable(editor->objectName()));
            QCOMPARE(ok->toolTip(), reason);
            second.prompter.shown.clear();
            ok->setEnabled(true);
            ok->click();
            QVERIFY(editor->isVisible());
            QCOMPARE(second.prompter.lastKind(), QString("error"));
            QCOMPARE(second.prompter.lastText(), reason);
            editor->reject();
            QVERIFY(ok->isEnabled());
            QVERIFY(ok->toolTip() != reason);
        }
        // The project file is unchanged, yet the editor still shows the sample's data, so the
        // project was loaded and only saving is refused.
        QVERIFY(test::readText(p.plant1 / "ParGen.xml") == before);
        w2->parGenDialog()->show();
        QCOMPARE(w2->parGenDialog()->findChild<QLineEdit*>("E_EthConn_Device_Name")->text(),
                 QString("plant1-gateway"));
        w2->parGenDialog()->reject();

        // The steps that write into the project refuse too; an ESI file outside it is written.
        second.prompter.shown.clear();
        // Building refuses with the reason, and the project's bin folder stays empty.
        w2->findChild<QPushButton*>("Btn_CreateBin")->click();
        QCOMPARE(second.prompter.lastText(), reason);
        QVERIFY(fs::is_empty(p.plant1 / "bin"));
        // Two queued save paths: the first, inside the project, is refused with the reason; the
        // second, in the program folder, is written and reported with an information prompt.
        second.prompter.saveAnswers = {QString::fromStdString((p.plant1 / "Plant1.xml").string()),
                                       QString::fromStdString((p.folder / "Plant1.xml").string())};
        w2->findChild<QPushButton*>("Btn_EtherCAT_ESI_File")->click();
        QCOMPARE(second.prompter.lastText(), reason);
        QVERIFY(!fs::exists(p.plant1 / "Plant1.xml"));
        w2->findChild<QPushButton*>("Btn_EtherCAT_ESI_File")->click();
        QCOMPARE(second.prompter.lastKind(), QString("information"));
        QVERIFY(fs::exists(p.folder / "Plant1.xml"));

        // The first closes: the project is free, and opening it again takes it without a question.
        QVERIFY(w1->close());
        QVERIFY(!fs::exists(p.lockOf(p.plant1)));
        second.prompter.shown.clear();
        openRow(*w2, 0);
        QVERIFY(second.prompter.shown.empty());
        QVERIFY(!second.state.projectReadOnly);
        QCOMPARE(label(*w2), QString("Plant1"));
        QVERIFY(fs::exists(p.lockOf(p.plant1)));
        w2->parGenDialog()->show();
        QVERIFY(w2->parGenDialog()->findChild<QPushButton*>("Btn_OK")->isEnabled());
        w2->parGenDialog()->reject();
    }

    void declinedTheProjectStaysClosedAndAnOpenOneKeepsItsLock() {
        SharedProgram p;
        test::TestWorkspace first, second;
        auto w1 = p.start(first);
        // Answer 1 declines. The project stays closed, but its name stays recorded as the last
        // project.
        second.prompter.chooseAnswers = {1};
        auto w2 = p.start(second);
        QVERIFY(!second.state.projectOpen());
        QCOMPARE(second.state.activeProjectName, std::string("Plant1")); // offered again at the next start
        QCOMPARE(label(*w2), second.ctx.tr(kEntryOpenOrCreateConfiguration));

        openRow(*w2, 1);
        QCOMPARE(label(*w2), QString("Plant2"));
        QVERIFY(fs::exists(p.lockOf(p.plant2)));
        // Declining Plant1 again leaves Plant2 open with its lock, while Plant1's lock stays with
        // the first window.
        second.prompter.chooseAnswers = {1};
        openRow(*w2, 0);
        QCOMPARE(label(*w2), QString("Plant2"));
        QVERIFY(fs::exists(p.lockOf(p.plant2)));
        QVERIFY(fs::exists(p.lockOf(p.plant1)));

        // The first moves to Plant2 once the second has closed: Plant1's lock goes, Plant2's is taken.
        QVERIFY(w2->close());
        QVERIFY(!fs::exists(p.lockOf(p.plant2)));
        openRow(*w1, 1);
        QVERIFY(!fs::exists(p.lockOf(p.plant1)));
        QVERIFY(fs::exists(p.lockOf(p.plant2)));
    }

    // A lock from a gone process on this host is taken over without a question. A lock from
    // another host is respected and asked about even though its pid is live here.
    void aLockLeftBehindIsTakenOverOnlyWhenItsProgramIsSeenGone() {
        const struct {
            const char* name;
            std::string host;
            long long pid;
            bool asked;
        } cases[] = {
            {"gone process on this host", thisHostName(), test::gonePid(), false},
            {"live process on another host", "bench-elsewhere", getpid(), true},
        };
        for (const auto& c : cases) {
            SharedProgram p;
            test::TestWorkspace ws;
            test::writeLockFile(p.plant1, c.host, c.pid);
            ws.prompter.chooseAnswers = {0};
            auto w = p.start(ws);
            // The prompter is empty exactly when no question was expected.
            QVERIFY2(ws.prompter.shown.empty() != c.asked, c.name);
            QCOMPARE(bool(ws.state.projectReadOnly), c.asked);
            // Taken over, the file names this process; respected, it is left as it was.
            const LockHolder holder = *readProjectLock(p.plant1);
            QCOMPARE(holder.host, c.asked ? c.host : thisHostName());
            QCOMPARE(holder.pid, c.asked ? c.pid : static_cast<long long>(getpid()));
            if (c.asked)
                QVERIFY(ws.prompter.lastText().contains(" on host bench-elsewhere since 2026-01-01"));
        }
    }

    // The project folder is deleted while open. Closing must still succeed, show no prompt, and
    // not recreate the folder.
    void aFolderThatVanishedWhileOpenIsLeftAloneAndSaysNothingOnClose() {
        SharedProgram p;
        test::TestWorkspace ws;
        auto w = p.start(ws);
        fs::remove_all(p.plant1);
        QVERIFY(w->close());
        QVERIFY(ws.prompter.shown.empty());
        QVERIFY(!fs::exists(p.plant1));
    }

    void aFolderWithoutWriteAccessOpensReadOnlyWithItsReason() {
        // Root is skipped because permission bits would not stop its writes and no read-only state
        // would follow.
        if (geteuid() == 0) QSKIP("running as root: folder permissions do not bind root");
        SharedProgram p;
        test::TestWorkspace ws;
        fs::permissions(p.plant1, fs::perms::owner_read | fs::perms::owner_exec);
        auto w = p.start(ws);
        // Permissions are restored right after start, which has already made the read-only
        // decision, so the folder can be removed afterwards.
        fs::permissions(p.plant1, fs::perms::owner_all);
        QVERIFY(ws.state.projectReadOnly);
        // The reason here is the read-only entry followed by the no-access entry, shown as
        // information rather than as a question.
        QCOMPARE(ws.prompter.lastKind(), QString("information"));
        QVERIFY(ws.prompter.lastText().startsWith(ws.ctx.tr(kEntryReadOnlyProject) +
                                                  ws.ctx.tr(kEntryReadOnlyNoAccess)));
        w->parGenDialog()->show();
        QVERIFY(!w->parGenDialog()->findChild<QPushButton*>("Btn_OK")->isEnabled());
        w->parGenDialog()->reject();
    }
};

} // namespace zz

QTEST_MAIN(zz::ProjectLockWindow)
#include "project_lock_window_test.moc"
