// The CAN editors as a user goes through them: OK on a list cut by an empty row, Cancel after edits,
// undo and redo, and a whole editing session that must leave no warning of the toolkit in the log.
#include "can/ui/transmit_can_dialog.h"
#include "editing/ui/rule_table_model.h"
#include "editing/ui/rule_table_view.h"
#include "support/qt_warnings.h"
#include "support/temp_folder.h"
#include "support/test_workspace.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <optional>

using namespace zz;

namespace {

using zz::test::readText;
using zz::test::writeText;

// Send columns.
using Tx = CanSendRule;
constexpr int kCobId = tableColumn(Tx::CobId), kType = tableColumn(Tx::Type), kDim = tableColumn(Tx::Dim),
              kByte1 = tableColumn(Tx::Byte1), kMnemonic = tableColumn(Tx::Mnemonic);

struct Editor {
    TFTransmitCAN& dialog;
    RuleTableView* view() const { return dialog.findChild<RuleTableView*>(); }
    RuleTableModel* model() const { return view()->ruleModel(); }
    QString cell(int row, int column) const { return qs(model()->table().text(row, column)); }
    void set(int row, int column, const QString& text) const {
        QVERIFY(model()->setData(model()->indexOf({row, column}), text, Qt::EditRole));
    }
    void click(const char* button) const {
        QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    }
    void at(int row, int column) const { view()->setCurrentCell({row, column}); }
    // Presses a standard shortcut in the window, with the focus in the table as a user's would be.
    void press(QKeySequence::StandardKey key) const {
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        view()->setFocus();
        QTest::keySequence(view(), key);
    }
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
    // Types into a byte-position cell's spin box and ends it with Enter, as a user does.
    void typePosition(int row, int column, const QString& text) const {
        at(row, column);
        QTest::keyClick(view(), Qt::Key_F2);
        auto* box = qobject_cast<QSpinBox*>(view()->indexWidget(view()->currentIndex()));
        QVERIFY(box);
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::qWait(1);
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
  private Q_SLOTS:
    void scriptedEditingSessionLeavesNoWarning() {
        test::TestWorkspace ws;
        ws.openProject();
        TFTransmitCAN tx(ws.ctx, nullptr);
        tx.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tx));
        const Editor e{tx};
        std::optional<test::QtWarnings> warnings(std::in_place);
        for (const bool jump : {true, false}) {
            ws.state.enableJumpFieldTables = jump;
            e.typeInto(1, kCobId, "300", Qt::Key_Return);
            e.pick(1, kType, "2.0B (29 bits)");
            e.typePosition(1, kByte1, "5");
        }
        e.typeInto(1, kCobId, "100");
        e.pick(1, kType, "2.0B (29 bits)");
        e.typeInto(1, kDim, "2");
        e.typePosition(1, kByte1, "7");
        e.typePosition(1, kByte1 + 1, "none");
        e.typeInto(1, kMnemonic, "speed");
        e.at(1, kCobId);
        e.click("Btn_CopyRow");
        e.at(2, kCobId);
        e.click("Btn_PasteRow");
        e.click("Btn_InsRow");
        e.press(QKeySequence::Undo);
        e.press(QKeySequence::Redo);
        ws.prompter.confirmAnswers = {true};
        e.click("Btn_DelRow");
        e.click("Btn_OK");
        const QStringList seen = warnings->all();
        warnings.reset();
        QCOMPARE(seen, QStringList());
        QCOMPARE(e.cell(1, kType), QString("2.0B (29 bits)"));
        QCOMPARE(e.cell(1, kByte1), QString("7"));
        QCOMPARE(e.cell(1, kByte1 + 1), QString("None"));
        QCOMPARE(e.cell(2, kMnemonic), QString("speed"));
        QVERIFY(!tx.isVisible());
    }

    void okOnAListCutByAnInsertedRowAsksAndKeepsTheFileOnNo() {
        test::TestWorkspace ws;
        ws.openProject();
        const std::string before =
            "<Transmit_Frames><row COBID=\"16\" Dim=\"1\"/><row COBID=\"17\" Dim=\"1\"/>"
            "<row COBID=\"18\" Dim=\"1\"/></Transmit_Frames>";
        writeText(ws.state.paths.canSend(), before);
        TFTransmitCAN tx(ws.ctx, nullptr);
        tx.show();
        const Editor e{tx};
        e.at(2, kMnemonic);
        e.click("Btn_InsRow");
        ws.prompter.confirmAnswers = {false};
        e.click("Btn_OK");
        QCOMPARE(ws.prompter.lastKind(), QString("confirm"));
        QCOMPARE(ws.prompter.lastText(),
                 QString("Row 2 is empty and ends the list. Used rows below it, which will "
                         "not be saved: 2. Save anyway?"));
        QVERIFY(tx.isVisible());
        QCOMPARE(readText(ws.state.paths.canSend()), before);
        QCOMPARE(e.model()->cellOf(e.view()->currentIndex()),
                 (CellPos{2, kCobId})); // the empty row, at its key

        // Yes saves as the list rule reads the table: the rows below the cut are left out.
        ws.prompter.confirmAnswers = {true};
        e.click("Btn_OK");
        QVERIFY(!tx.isVisible());
        const std::string saved = readText(ws.state.paths.canSend());
        QVERIFY(saved.find("\"16\"") != std::string::npos);
        QVERIFY(saved.find("\"17\"") == std::string::npos);

        // A list that simply ends asks nothing.
        tx.show();
        ws.prompter.shown.clear();
        e.click("Btn_OK");
        QVERIFY(ws.prompter.shown.empty());
        QVERIFY(!tx.isVisible());
    }

    void undoAndRedoFollowEveryRowOperationAndOnlyThisShowing() {
        test::TestWorkspace ws;
        ws.openProject();
        writeText(ws.state.paths.canSend(), "<Transmit_Frames><row COBID=\"16\" Dim=\"1\"/><row COBID=\"17\" "
                                            "Dim=\"1\"/></Transmit_Frames>");
        TFTransmitCAN tx(ws.ctx, nullptr);
        const Editor e{tx};
        tx.show();
        const auto cobIds = [&] {
            return e.cell(1, kCobId) + "," + e.cell(2, kCobId) + "," + e.cell(3, kCobId);
        };
        e.set(1, kCobId, "20");
        QCOMPARE(cobIds(), QString("20,17,"));
        e.at(2, kCobId);
        e.click("Btn_CopyRow");
        e.at(3, kCobId);
        e.click("Btn_PasteRow");
        QCOMPARE(cobIds(), QString("20,17,17"));
        e.at(1, kCobId);
        e.click("Btn_InsRow");
        QCOMPARE(cobIds(), QString(",20,17"));
        e.click("Btn_DelRow");
        QCOMPARE(cobIds(), QString("20,17,17"));
        const QStringList back = {"20,17,17", ",20,17", "20,17,17", "20,17,", "16,17,"};
        for (const QString& expected : back) {
            QCOMPARE(cobIds(), expected);
            e.press(QKeySequence::Undo);
        }
        QCOMPARE(cobIds(), QString("16,17,")); // nothing left to undo
        for (auto it = back.rbegin() + 1; it != back.rend(); ++it) {
            e.press(QKeySequence::Redo);
            QCOMPARE(cobIds(), *it);
        }
        // Copy changes no cell: its undo step does not exist, and the copied row stays copied.
        e.press(QKeySequence::Undo);
        QVERIFY(e.model()->table().copied());

        ws.prompter.confirmAnswers = {true};
        tx.reject();
        tx.show();
        e.press(QKeySequence::Undo);
        QCOMPARE(cobIds(), QString("16,17,")); // a new showing starts a new history
    }
};

QTEST_MAIN(CanEditorSession)
#include "can_editor_session_test.moc"
