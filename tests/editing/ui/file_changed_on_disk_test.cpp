// Every editor over a file that another program replaced while the editor was open: OK asks, and each
// answer does what it says; the newer file is never overwritten without asking.
#include "catalog/entries.h"
#include "support/project_editors.h"
#include "support/sample_project.h"
#include "support/temp_folder.h"
#include "support/test_workspace.h"

#include <QPushButton>
#include <QtTest>

namespace zz {
namespace {

namespace fs = std::filesystem;
using test::projectEditors;

enum Answer { Overwrite, Reload, Back };

int choices(const test::ScriptedPrompter& p) {
    return static_cast<int>(
        std::count_if(p.shown.begin(), p.shown.end(), [](const auto& s) { return s.kind == "choose"; }));
}

void pressOk(QDialog& dialog) {
    dialog.findChild<QPushButton*>("Btn_OK")->click();
}

} // namespace

class FileChangedOnDisk : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void okAsksAndEachAnswerDoesWhatItSays_data() {
        QTest::addColumn<int>("editor");
        QTest::addColumn<int>("answer");
        const char* names[] = {"overwrite", "reload", "back"};
        for (int e = 0; e < static_cast<int>(projectEditors().size()); ++e)
            for (const int a : {Overwrite, Reload, Back})
                QTest::addRow("%s %s", projectEditors()[e].fileName, names[a]) << e << a;
    }
    void okAsksAndEachAnswerDoesWhatItSays() {
        QFETCH(int, editor);
        QFETCH(int, answer);
        const test::EditorKind& kind = projectEditors()[static_cast<std::size_t>(editor)];
        test::TestWorkspace ws;
        const fs::path project = ws.openProject();
        test::copySampleProject(project, kind.fileName);
        const fs::path file = project / kind.fileName;

        // The editor's own file: what it writes for an empty project, saved without a question.
        auto dialog = kind.make(ws.ctx);
        dialog->show();
        pressOk(*dialog);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(choices(ws.prompter), 0);
        const std::string mine = test::readText(file);
        const std::string newer = test::readText(test::kSampleProject / kind.fileName);
        QVERIFY(!mine.empty() && mine != newer);

        dialog->show();
        test::writeText(file, newer); // another program saves meanwhile
        ws.prompter.chooseAnswers = {answer};
        pressOk(*dialog);
        QCOMPARE(choices(ws.prompter), 1);
        QVERIFY(ws.prompter.lastText().contains(QString::fromStdString(file.string())));
        QCOMPARE(ws.prompter.choices.back(),
                 QStringList({ws.ctx.tr(kEntryFileChangedOverwrite), ws.ctx.tr(kEntryFileChangedReload),
                              ws.ctx.tr(kEntryFileChangedBack)}));
        switch (answer) {
        case Overwrite:
            QVERIFY(!dialog->isVisible());
            QVERIFY(test::readText(file) == mine);
            break;
        case Reload:
            // The newer file is shown in place of the edits; OK then saves it as shown, unasked.
            QVERIFY(dialog->isVisible());
            QVERIFY(test::readText(file) == newer);
            pressOk(*dialog);
            QCOMPARE(choices(ws.prompter), 1);
            QVERIFY(!dialog->isVisible());
            QVERIFY(test::readText(file) == newer);
            break;
        case Back:
            // Still changed: the next OK asks again.
            QVERIFY(dialog->isVisible());
            QVERIFY(test::readText(file) == newer);
            pressOk(*dialog);
            QCOMPARE(choices(ws.prompter), 2);
            QVERIFY(test::readText(file) == newer);
            dialog->reject();
            break;
        }
    }
};

} // namespace zz

QTEST_MAIN(zz::FileChangedOnDisk)
#include "file_changed_on_disk_test.moc"
