// A logout, a shutdown or Ctrl+C closes the configurator as its Close button does, also while an editor is
// open: the settings are written, the project lock is released, and the editor's unconfirmed edits are not
// saved. The application's own event loop runs here, as in the program, since the signal ends it.
#include "parameters/ui/par_gen_dialog.h"
#include "shell/ui/termination_signals.h"
#include "support/configurator.h"
#include "workspace/project_lock.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <csignal>

using namespace zz;
namespace fs = std::filesystem;

class TerminationSignalsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void eachSignalClosesTheWindowWritingTheSettingsAndSavingNoUnconfirmedEdit() {
        for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
            test::Configurator c;
            const fs::path settings = c.ws.folder() / "Zadezorere.xml";
            const fs::path lock = c.project() / kProjectLockFileName;
            QVERIFY(fs::exists(lock));
            fs::remove(settings);
            const TerminationSignals closer(c.window.get());
            c.window->show();
            TFParGen* parGen = c.window->parGenDialog();
            // Step 2 opens its editor, the user types into it, and the signal arrives while it is open.
            QTimer::singleShot(0, c.window.get(), [&] {
                QTimer::singleShot(0, parGen, [&] {
                    parGen->findChild<QLineEdit*>("E_EthConn_Device_Name")->setText("typed, never confirmed");
                    ::raise(signal);
                });
                c.window->findChild<QPushButton*>("Btn_Prm_Gen")->click();
            });
            QCOMPARE(QCoreApplication::exec(), 0);
            QVERIFY(!c.window->isVisible());
            QVERIFY(!parGen->isVisible());
            QVERIFY2(fs::exists(settings), "the settings are written");
            QVERIFY2(!fs::exists(lock), "the lock is released");
            QVERIFY2(!fs::exists(c.project() / "ParGen.xml"), "the unconfirmed edit is not saved");
        }
    }
};

QTEST_MAIN(TerminationSignalsTest)
#include "termination_signals_test.moc"
