// The three ways out of every project file editor without OK: the Cancel button, the Escape key and the
// window's close box. An editor shown and left alone closes at once; after a change it asks first, No
// keeps it open with the change, Yes closes it and writes nothing. A change taken back is no change.
#include "editing/ui/rule_table_view.h"
#include "support/project_editors.h"
#include "support/temp_folder.h"
#include "support/test_workspace.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <map>

namespace zz {
namespace {

namespace fs = std::filesystem;
using test::projectEditors;

const QString kDiscardQuestion = "Discard the changes made in this window?";

enum Way { CancelButton, EscapeKey, CloseBox };

void leave(QDialog& dialog, Way way) {
    switch (way) {
    case CancelButton:
        QTest::mouseClick(dialog.findChild<QPushButton*>("Btn_Cancel"), Qt::LeftButton);
        break;
    case EscapeKey:
        // Where the user's Escape goes: the control with the focus, which leaves it to the dialog.
        QTest::keyClick(dialog.focusWidget() ? dialog.focusWidget() : &dialog, Qt::Key_Escape);
        break;
    case CloseBox:
        dialog.close();
        break;
    }
}

// One user edit of an editor and its way back to what was shown: in a table, the last cell of the first
// row (Mnemonic in every table) typed over through its cell editor, then undone; in the parameters, a
// check box toggled and toggled back.
struct Edit {
    std::function<void()> make;
    std::function<void()> takeBack;
    std::function<bool()> shown; // whether the dialog shows the edit
};

void pressInWindow(QDialog& dialog, QWidget* target, const QKeySequence& keys) {
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    target->setFocus();
    QTest::keySequence(target, keys);
}

Edit editOf(QDialog& dialog) {
    if (auto* view = dialog.findChild<RuleTableView*>()) {
        const auto cell = [view] {
            return view->ruleModel()->indexOf({1, view->ruleModel()->columnCount() - 1});
        };
        const auto type = [&dialog, view, cell] {
            view->setCurrentIndex(cell());
            pressInWindow(dialog, view, Qt::Key_F2);
            auto* line = qobject_cast<QLineEdit*>(view->indexWidget(cell()));
            QVERIFY(line);
            line->selectAll();
            QTest::keyClicks(line, "changed");
            QTest::keyClick(line, Qt::Key_Return);
        };
        return {type, [&dialog, view] { pressInWindow(dialog, view, QKeySequence::Undo); },
                [cell] { return cell().data().toString() == "changed"; }};
    }
    auto* box = dialog.findChild<QCheckBox*>("CB_CAN_ReturnInitVal");
    const bool asShown = box->isChecked();
    return {[box] { box->toggle(); }, [box] { box->toggle(); },
            [box, asShown] { return box->isChecked() != asShown; }};
}

std::map<fs::path, std::string> filesOf(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    for (const auto& f : fs::recursive_directory_iterator(folder))
        if (f.is_regular_file()) files[f.path()] = test::readText(f.path());
    return files;
}

} // namespace

class CancelEscapeClose : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void asksOnlyAfterAChangeAndNeverWrites_data() {
        QTest::addColumn<int>("editor");
        QTest::addColumn<int>("way");
        const char* names[] = {"Cancel", "Escape", "close box"};
        for (int e = 0; e < static_cast<int>(projectEditors().size()); ++e)
            for (const int w : {CancelButton, EscapeKey, CloseBox})
                QTest::addRow("%s %s", projectEditors()[e].fileName, names[w]) << e << w;
    }
    void asksOnlyAfterAChangeAndNeverWrites() {
        QFETCH(int, editor);
        QFETCH(int, way);
        const Way w = static_cast<Way>(way);
        test::TestWorkspace ws;
        const fs::path project = ws.openProject();
        fs::copy(test::kSampleProject, project,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const auto before = filesOf(project);
        auto dialog = projectEditors()[static_cast<std::size_t>(editor)].make(ws.ctx);

        // Unchanged: closes without a question.
        dialog->show();
        leave(*dialog, w);
        QVERIFY(ws.prompter.shown.empty());
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));

        // Changed: No keeps the dialog and the edit, Yes closes it.
        dialog->show();
        Edit edit = editOf(*dialog);
        edit.make();
        QVERIFY(edit.shown());
        ws.prompter.confirmAnswers = {false};
        leave(*dialog, w);
        QCOMPARE(ws.prompter.lastKind(), QString("confirm"));
        QCOMPARE(ws.prompter.lastText(), kDiscardQuestion);
        QVERIFY(dialog->isVisible());
        QVERIFY(edit.shown());
        ws.prompter.confirmAnswers = {true};
        leave(*dialog, w);
        QCOMPARE(ws.prompter.shown.size(), std::size_t(2));
        QVERIFY(!dialog->isVisible());
        QVERIFY(filesOf(project) == before);

        // The next showing reads the file; a change taken back is no change.
        dialog->show();
        edit = editOf(*dialog);
        QVERIFY(!edit.shown());
        edit.make();
        edit.takeBack();
        QVERIFY(!edit.shown());
        ws.prompter.shown.clear();
        leave(*dialog, w);
        QVERIFY(ws.prompter.shown.empty());
        QVERIFY(!dialog->isVisible());
        QVERIFY(filesOf(project) == before);
    }
};

} // namespace zz

QTEST_MAIN(zz::CancelEscapeClose)
#include "cancel_escape_close_test.moc"
