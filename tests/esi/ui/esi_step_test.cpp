// Step 6 driven through the main window: the save dialog, the overwrite question and the file written.
#include "catalog/entries.h"
#include "esi/esi_writer.h"
#include "shell/ui/main_window.h"
#include "shell/ui/start.h"
#include "support/temp_folder.h"
#include "support/test_workspace.h"

#include <QPushButton>
#include <QTest>
#include <fstream>

namespace zz {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(ZZ_FIXTURES_DIR) / "esi";

} // namespace

class EsiStepTest : public QObject {
    Q_OBJECT

    // A workspace with the mixed project open and the main window built over it.
    struct Setup {
        test::TestWorkspace ws;
        std::unique_ptr<TFZadezorereeFirmWare> started = zz::startConfigurator(ws.ctx, ws.folder());
        TFZadezorereeFirmWare& window = *started;
        std::filesystem::path project;
        Setup() {
            project = ws.openProject("Plant1");
            for (const char* name : {"ParGen.xml", "EtherCAT_Slave.xml"})
                std::filesystem::copy_file(kFixtures / "mixed_project" / name, project / name);
        }
        void click() {
            QTest::mouseClick(window.findChild<QPushButton*>("Btn_EtherCAT_ESI_File"), Qt::LeftButton);
        }
    };

  private Q_SLOTS:
    void writesTheChosenFileAndSaysWhere() {
        Setup s;
        const std::filesystem::path out = s.ws.folder() / "Plant1 device.xml";
        s.ws.prompter.saveAnswers.push_back(QString::fromStdString(out.string()));
        s.click();
        QCOMPARE(s.ws.prompter.saveRequests.size(), std::size_t{1});
        const SaveFileRequest& request = s.ws.prompter.saveRequests.front();
        QCOMPARE(request.initialFolder, QString::fromStdString(s.project.string()));
        QCOMPARE(request.filter, QString("EtherCAT ESI File (*.xml)"));
        QCOMPARE(request.defaultSuffix, QString("xml"));
        QCOMPARE(request.suggestedName, QString("Plant1.xml"));
        QCOMPARE(s.ws.prompter.shown.size(), std::size_t{1});
        QCOMPARE(s.ws.prompter.lastKind(), QString("information"));
        QCOMPARE(s.ws.prompter.lastText(),
                 "The EtherCAT ESI file was written: " + QString::fromStdString(out.string()));
        QCOMPARE(test::readText(out), test::readText(kFixtures / "mixed_project.esi.xml"));
    }

    // A project that cannot give a valid description says so before any file is chosen.
    void anEnabledVariableWithoutANameIsRefusedBeforeTheFileIsChosen() {
        Setup s;
        test::writeText(s.project / "EtherCAT_Slave.xml",
                        "<EtherCAT_Slave><EtherCAT_Slave_Variables><EtherCAT_Slave_To_Master>"
                        "<row Enable=\"Y\" Type=\"Int8\" Length=\"1\" Name=\"\"/></EtherCAT_Slave_To_Master>"
                        "<EtherCAT_Master_To_Slave/></EtherCAT_Slave_Variables></EtherCAT_Slave>");
        s.click();
        QVERIFY(s.ws.prompter.saveRequests.empty());
        QCOMPARE(s.ws.prompter.lastKind(), QString("error"));
        QVERIFY(s.ws.prompter.lastText().endsWith("Error row 1!! [Slave to Master] Name must not be empty"));
    }

    void cancelWritesNothing() {
        Setup s;
        s.click();
        QCOMPARE(s.ws.prompter.saveRequests.size(), std::size_t{1});
        QVERIFY(s.ws.prompter.shown.empty());
        std::size_t files = 0;
        for (const auto& e : std::filesystem::directory_iterator(s.project))
            files += e.is_regular_file() ? 1 : 0;
        QCOMPARE(files, std::size_t{2});
    }

    void noToTheOverwriteQuestionLeavesTheFileUntouched() {
        Setup s;
        const std::filesystem::path out = s.project / "device.xml";
        std::ofstream(out) << "earlier description";
        s.ws.prompter.saveAnswers.push_back(QString::fromStdString(out.string()));
        s.ws.prompter.confirmAnswers.push_back(false);
        s.click();
        QCOMPARE(s.ws.prompter.shown.size(),
                 std::size_t{1}); // no confirmation of a write that did not happen
        QCOMPARE(s.ws.prompter.lastKind(), QString("confirm"));
        QCOMPARE(s.ws.prompter.lastText(), s.ws.ctx.tr(kEntryOverwriteFile));
        QCOMPARE(test::readText(out), std::string("earlier description"));
    }

    void yesToTheOverwriteQuestionReplacesTheFile() {
        Setup s;
        const std::filesystem::path out = s.project / "device.xml";
        std::ofstream(out) << "earlier description";
        s.ws.prompter.saveAnswers.push_back(QString::fromStdString(out.string()));
        s.ws.prompter.confirmAnswers.push_back(true);
        s.click();
        QCOMPARE(s.ws.prompter.shown.size(), std::size_t{2});
        QCOMPARE(s.ws.prompter.lastKind(), QString("information"));
        QCOMPARE(test::readText(out), test::readText(kFixtures / "mixed_project.esi.xml"));
    }

    void aFileThatCannotBeCreatedIsReported() {
        Setup s;
        const std::filesystem::path out = s.project / "no such folder" / "device.xml";
        s.ws.prompter.saveAnswers.push_back(QString::fromStdString(out.string()));
        s.click();
        QCOMPARE(s.ws.prompter.shown.size(), std::size_t{1});
        QCOMPARE(s.ws.prompter.lastKind(), QString("error"));
        QVERIFY(s.ws.prompter.lastText().startsWith(s.ws.ctx.tr(kEntryFileNotWritten) +
                                                    QString::fromStdString(out.string())));
        QVERIFY2(s.ws.prompter.lastText().endsWith(
                     QString::fromStdString("the folder " + out.parent_path().string() + " does not exist")),
                 qPrintable(s.ws.prompter.lastText()));
        QVERIFY(!std::filesystem::exists(out));
    }

    void refusedWhileNoProjectIsOpen() {
        test::TestWorkspace ws;
        const auto started = zz::startConfigurator(ws.ctx, ws.folder());
        TFZadezorereeFirmWare& window = *started;
        QTest::mouseClick(window.findChild<QPushButton*>("Btn_EtherCAT_ESI_File"), Qt::LeftButton);
        QVERIFY(ws.prompter.saveRequests.empty());
        QCOMPARE(ws.prompter.lastText(), ws.ctx.tr(kEntryProjectNotValid));
    }
};

} // namespace zz

QTEST_MAIN(zz::EsiStepTest)
#include "esi_step_test.moc"
