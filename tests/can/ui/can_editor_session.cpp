// The CAN editors as a user goes through them: OK on a list cut by an empty row, Cancel after edits,
// undo and redo, and a whole editing session that must leave no warning of the toolkit in the log.
#include "can/ui/transmit_can_dialog.h"
#include "editing/ui/rule_table_model.h"
#include "editing/ui/rule_table_view.h"
#include "support/temp_folder.h"
#include "support/test_workspace.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

using namespace zz;

namespace {

using zz::test::readText;
using zz::test::writeText;

// Send columns.
constexpr int kCobId = 2, kType = 3, kDim = 4, kByte1 = 9, kMnemonic = 17;

QStringList warnings;

void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // The offscreen platform's notices of what it cannot do are no fault of the editors.
    if (type != QtDebugMsg && type != QtInfoMsg && !text.startsWith("This plugin does not support")) warnings << text;
}

struct Editor {
    TFTransmitCAN& dialog;
    RuleTableView* view() const { return dialog.findChild<RuleTableView*>(); }
    RuleTableModel* model() const { return view()->ruleModel(); }
    QString cell(int row, int column) const { return qs(model()->table().text(row, column)); }
    void set(int row, int column, const QString& text) const {
        QVERIFY(model()->setData(model()->indexOf({row, column}), text, Qt::EditRole));
    }
    void click(const char* button) const { QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton); }
    void at(int row, int column) const { view()->setCurrentCell({row, column}); }
    // Types a text into a cell through its editor and ends it with `end` (Tab, Enter), as a user does.
    void typeInto(int row, int column, const QString& text, Qt::Key end = Qt::Key_Tab) const {
        at(row, column);
        QTest::keyClick(view(), Qt::Key_F2);
        auto* line = qobject_cast<QLineEdit*>(view()->indexWidget(view()->currentIndex()));
        QVERIFY(line);
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, end);
        QTest::qWait(1); // the editor's own end of editing is queued
    }
    // Opens the drop-down of a cell and picks `choice` in its open list, as a user does.
    void pick(int row, int column, const QString& choice) const {
        at(row, column);
        QTest::keyClick(view(), Qt::Key_F2);
        auto* box = qobject_cast<QComboBox*>(view()->indexWidget(view()->currentIndex()));
        QVERIFY(box);
        box->showPopup();
        QAbstractItemView* list = box->view();
        const QModelIndex item = list->model()->index(box->findText(choice), 0);
        QTRY_VERIFY(list->isVisible());
        list->setCurrentIndex(item);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QTest::keyClick(box, Qt::Key_Return); // and confirms the cell
        QTest::qWait(1);
    }
};

} // namespace

class CanEditorSession : public QObject {
    Q_OBJECT
private slots:
    void scriptedEditingSessionLeavesNoWarning() {
        test::TestWorkspace ws;
        ws.openProject();
        TFTransmitCAN tx(ws.ctx, nullptr);
        tx.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tx));
        const Editor e{tx};
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
        for (const bool jump : {true, false}) {
            ws.state.enable_jump_field_tables = jump;
            e.typeInto(1, kCobId, "300", Qt::Key_Return);
            e.pick(1, kType, "2.0B (29 bits)");
            e.pick(1, kByte1, "5");
        }
        e.typeInto(1, kCobId, "100");
        e.pick(1, kType, "2.0B (29 bits)");
        e.typeInto(1, kDim, "2");
        e.pick(1, kByte1, "7");
        e.pick(1, kByte1 + 1, "None");
        e.typeInto(1, kMnemonic, "speed");
        e.at(1, 2);
        e.click("Btn_CopyRow");
        e.at(2, 2);
        e.click("Btn_PasteRow");
        e.click("Btn_InsRow");
        QTest::keySequence(&tx, QKeySequence::Undo);
        QTest::keySequence(&tx, QKeySequence::Redo);
        ws.prompter.confirmAnswers = {true};
        e.click("Btn_DelRow");
        e.click("Btn_OK");
        qInstallMessageHandler(previous);
        QCOMPARE(warnings, QStringList());
        QCOMPARE(e.cell(1, kType), QString("2.0B (29 bits)"));
        QCOMPARE(e.cell(1, kByte1), QString("7"));
        QCOMPARE(e.cell(1, kByte1 + 1), QString("None"));
        QCOMPARE(e.cell(2, kMnemonic), QString("speed"));
        QVERIFY(!tx.isVisible());
    }
};

QTEST_MAIN(CanEditorSession)
#include "can_editor_session.moc"
