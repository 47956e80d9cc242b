// The configurator started from a system layout (<prefix>/bin beside <prefix>/share/zadezorere): the
// workspace goes to the user's data folder, the about dialog says where, and a workspace that cannot be
// created is said once at start.
#include "catalog/ui/about_dialog.h"
#include "shell/project_store.h"
#include "shell/ui/main_window.h"
#include "shell/ui/start.h"
#include "support/temp_folder.h"
#include "support/test_workspace.h"

#include <QLabel>
#include <QTest>
#include <memory>

using namespace zz;
namespace fs = std::filesystem;

namespace {

// An installed prefix and a user data folder (XDG_DATA_HOME) for the test's lifetime.
struct Installed {
    test::TestWorkspace ws;
    test::TempFolder prefix;
    test::TempFolder data;
    QByteArray oldXdg = qgetenv("XDG_DATA_HOME");
    Installed() {
        prefix.write("share/zadezorere/LANGUAGE/English.lng", "");
        fs::create_directories(prefix.file("bin"));
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.path().string()));
    }
    ~Installed() {
        if (oldXdg.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", oldXdg);
    }
    std::unique_ptr<TFZadezorereeFirmWare> start() { return startConfigurator(ws.ctx, prefix.file("bin")); }
};

} // namespace

class InstalledStartTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void keepsProjectsInTheUserDataFolderAndShowsItInTheAboutDialog() {
        Installed installed;
        auto w = installed.start();
        const fs::path workspace = installed.data.file("zadezorere");
        QCOMPARE(installed.ws.state.workspaceFolder, workspace);
        QVERIFY(installed.ws.prompter.shown.empty());
        QVERIFY(!createProject(installed.ws.state, "Plant1"));
        QVERIFY(fs::is_directory(workspace / "PROJECTS" / "Plant1"));
        QVERIFY(!fs::exists(installed.prefix.file("bin/PROJECTS")));

        TFAbout* about = w->aboutDialog();
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        const auto* line = about->findChild<QLabel*>("L_Workspace");
        QVERIFY(line);
        QCOMPARE(line->pos(), QPoint(128, 111));
        QCOMPARE(line->toolTip(), QString::fromStdString(workspace.string()));
        QVERIFY2(line->text().startsWith("Workspace : "), qPrintable(line->text()));
        QVERIFY(line->geometry().right() < about->width());
        QCOMPARE(about->size(), QSize(425, 148));
        about->close();
    }

    // A user data folder below a regular file cannot be made, whoever asks.
    void reportsAWorkspaceThatCannotBeCreatedOnce() {
        Installed installed;
        installed.data.write("zadezorere", "a file where the workspace should be");
        auto w = installed.start();
        QCOMPARE(installed.ws.prompter.shown.size(), std::size_t(1));
        QCOMPARE(installed.ws.prompter.lastKind(), QString("error"));
        const QString folder = QString::fromStdString(installed.data.file("zadezorere").string());
        QVERIFY2(installed.ws.prompter.lastText().startsWith(
                     "Error! The workspace folder cannot be created: " + folder + "\n"),
                 qPrintable(installed.ws.prompter.lastText()));
    }
};

QTEST_MAIN(InstalledStartTest)
#include "installed_start_test.moc"
