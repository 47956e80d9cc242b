// The new-configuration and open-configuration dialogs on their own: texts, the name field, the
// refused names and the open dialog's preselection.
#include "shell/project_store.h"
#include "shell/ui/new_project_dialog.h"
#include "shell/ui/open_conf_dialog.h"
#include "support/test_workspace.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <fstream>

using namespace zz;
namespace fs = std::filesystem;

namespace {

// One row of expected control texts: the object name to look up, the text compared only when the
// control is a QLabel or QPushButton, and the tooltip compared for every control, where an empty
// hint means the tooltip must be empty.
struct Expected {
    const char* name;
    const char* text;
    const char* hint;
};

// Looks up each control by object name and fails with that name if it is absent. A line edit or
// list gets only its tooltip checked, so its text column is left empty. A failing QVERIFY2 or
// QCOMPARE returns only from this helper, but the running test is still marked failed.
void expectTexts(const QDialog& d, std::initializer_list<Expected> controls) {
    for (const Expected& e : controls) {
        const auto* w = d.findChild<QWidget*>(e.name);
        QVERIFY2(w, e.name);
        if (const auto* l = qobject_cast<const QLabel*>(w)) QCOMPARE(l->text(), QString(e.text));
        if (const auto* b = qobject_cast<const QPushButton*>(w)) QCOMPARE(b->text(), QString(e.text));
        QCOMPARE(w->toolTip(), QString(e.hint));
    }
}

// Collects item texts in row order, so comparing the result also checks the order in which the
// dialog lists the folders.
QStringList listed(const QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names;
}

} // namespace

class ProjectDialogsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Checks the dialog without showing it: its fixed size, its title, and each control's text and
    // tooltip.
    void newDialogShowsItsTexts() {
        test::TestWorkspace ws;
        TFNew_Project d(ws.ctx, nullptr);
        QCOMPARE(d.size(), QSize(331, 162));
        QCOMPARE(d.windowTitle(), QString("Create New Configuration"));
        expectTexts(d, {{"L_SW_Code", "SW48R26", ""},
                        {"L_SW_Desc", "Create New Configuration", ""},
                        {"Label1", "Name of the new Configuration", ""},
                        {"E_New_Proj", "", "Insert here the name of new configuration"},
                        {"Btn_OK", "OK", "Confirm the Name of new Configuration"},
                        {"Btn_Cancel", "Cancel", "Cancel the New Configuration"}});
    }

    // Return in the name field must act like OK. The dialog closes accepted, the typed name
    // becomes the active project, the project folder is created with a bin subfolder, and no
    // prompt appears.
    void enterInTheNameFieldCreatesTheProject() {
        test::TestWorkspace ws;
        TFNew_Project d(ws.ctx, nullptr);
        d.show();
        // The window must be exposed before key events are sent, or the clicks may not reach the
        // line edit.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto* edit = d.findChild<QLineEdit*>("E_New_Proj");
        QTest::keyClicks(edit, "Plant1");
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(ws.state.activeProjectName, std::string("Plant1"));
        QVERIFY(fs::is_directory(ws.state.projectsFolder / "Plant1" / "bin"));
        QVERIFY(ws.prompter.shown.empty());
    }

    // Two showings in a row. Text typed before cancelling must be gone at the next show, and the
    // field must have focus each time. Cancelling both times leaves no project open and the
    // projects folder empty.
    void theNameFieldIsClearedAndFocusedAtEveryShowing() {
        test::TestWorkspace ws;
        TFNew_Project d(ws.ctx, nullptr);
        auto* edit = d.findChild<QLineEdit*>("E_New_Proj");
        for (int showing = 0; showing < 2; ++showing) {
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QCOMPARE(edit->text(), QString());
            QCOMPARE(d.focusWidget(), edit);
            edit->setText("left over");
            d.findChild<QPushButton*>("Btn_Cancel")->click();
            QCOMPARE(d.result(), int(QDialog::Rejected));
        }
        QVERIFY(!ws.state.projectOpen());
        QVERIFY(fs::is_empty(ws.state.projectsFolder));
    }

    void refusedNamesKeepTheDialogOpenWithTheirMessage() {
        struct Case {
            const char* name;
            const char* message;
        };
        // The refused names: an empty name; an existing folder, also in another letter case
        // ("plant1" against the created "Plant1"); and names with a parent step or a backslash
        // separator.
        const Case cases[] = {
            {"", "Error! Name Project is not valid"},
            {"Plant1", "Error! Name project is not valid because directory already exists"},
            {"plant1", "Error! Name project is not valid because directory already exists"},
            {"../Plant3", "Error! Name project is not valid"},
            {"a\\b", "Error! Name project is not valid"},
            {"..", "Error! Name project is not valid"},
        };
        test::TestWorkspace ws;
        // Plant2 is opened first so the test can show that no refused name replaces the active
        // project.
        ws.openProject("Plant2");
        fs::create_directories(ws.state.projectsFolder / "Plant1");
        TFNew_Project d(ws.ctx, nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto* edit = d.findChild<QLineEdit*>("E_New_Proj");
        // All cases reuse the one shown dialog. After each OK click the dialog must still be
        // visible, and the last prompt must be an error with that case's message.
        for (const Case& c : cases) {
            edit->setText(c.name);
            d.findChild<QPushButton*>("Btn_OK")->click();
            QVERIFY2(d.isVisible(), c.name);
            QCOMPARE(ws.prompter.lastKind(), QString("error"));
            QCOMPARE(ws.prompter.lastText(), QString(c.message));
        }
        QCOMPARE(ws.state.activeProjectName, std::string("Plant2"));
        // Confirms that the name with a parent step did not produce a folder beside the projects
        // under the program folder.
        QVERIFY(!fs::exists(ws.state.programFolder / "Plant3"));
    }

    void openDialogShowsItsTexts() {
        test::TestWorkspace ws;
        TFOpenConf d(ws.ctx, nullptr);
        QCOMPARE(d.size(), QSize(377, 351));
        QCOMPARE(d.windowTitle(), QString("Open Configuration"));
        expectTexts(d, {{"L_SW_Code", "SW48R26", ""},
                        {"L_SW_Desc", "Open an Existing Configuration", ""},
                        {"Label1", "List of Avaliable Configurations", ""},
                        {"ListBox1", "", "Select from this list the configuration to open"},
                        {"Btn_OK", "OK", "Open the Selected Configuration"},
                        {"Btn_Cancel", "Cancel", "Cancel open of Configuration"}});
    }

    // The active project's folder is matched to the listed names regardless of letter case, so
    // "PLANT2" selects "plant2" at row 1. With no active project, or one that is no longer listed,
    // row 0 is selected.
    void openDialogPreselectsTheActiveProjectElseTheFirst() {
        struct Case {
            const char* name;
            const char* activeFolder; // "" for no project
            int selected;
        };
        const Case cases[] = {
            {"active project", "Plant2", 1},
            {"active project in other letter case", "PLANT2", 1},
            {"no project", "", 0},
            {"active project no longer listed", "Plant9", 0},
        };
        // Each case starts from a fresh workspace with three folders and one plain file. The
        // expected list omits the file and orders Plant1, plant2, Plant3, so folders alone are
        // listed and sorted ignoring case.
        for (const Case& c : cases) {
            test::TestWorkspace ws;
            for (const char* name : {"Plant1", "plant2", "Plant3"})
                fs::create_directories(ws.state.projectsFolder / name);
            std::ofstream(ws.state.projectsFolder / "Notes.txt") << "a plain file";
            // Only the active folder is set; an empty entry leaves the workspace with no project.
            if (*c.activeFolder) ws.state.activeProjectFolder = ws.state.projectsFolder / c.activeFolder;
            TFOpenConf d(ws.ctx, nullptr);
            d.show();
            auto* list = d.findChild<QListWidget*>("ListBox1");
            QCOMPARE(listed(list), (QStringList{"Plant1", "plant2", "Plant3"}));
            QCOMPARE(list->currentRow(), c.selected);
            QVERIFY2(list->item(c.selected)->isSelected(), c.name);
            // Name_Conf must already equal the preselected row's text after show, without any
            // click.
            QCOMPARE(d.Name_Conf, list->item(c.selected)->text());
        }
    }

    void nameConfFollowsTheUsersChoiceAndSurvivesAnEmptyList() {
        test::TestWorkspace ws;
        for (const char* name : {"Plant1", "Plant2"})
            fs::create_directories(ws.state.projectsFolder / name);
        TFOpenConf d(ws.ctx, nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto* list = d.findChild<QListWidget*>("ListBox1");
        // visualItemRect is in viewport coordinates, which matches clicking on the viewport.
        const QRect second = list->visualItemRect(list->item(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(d.Name_Conf, QString("Plant2"));
        // A click beside the entries changes nothing.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(5, list->viewport()->height() - 5));
        QCOMPARE(d.Name_Conf, QString("Plant2"));
        d.hide();

        // With both folders removed, the list is refilled from disk at the next show: zero rows
        // and nothing selected. Name_Conf keeps the last choice instead of being cleared.
        fs::remove_all(ws.state.projectsFolder / "Plant1");
        fs::remove_all(ws.state.projectsFolder / "Plant2");
        d.show();
        QCOMPARE(list->count(), 0);
        QVERIFY(list->selectedItems().isEmpty());
        QCOMPARE(d.Name_Conf, QString("Plant2"));
    }
};

QTEST_MAIN(ProjectDialogsTest)
#include "project_dialogs_test.moc"
