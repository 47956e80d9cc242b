// Both CAN rule editors driven through their widgets, on a temporary project.
#include "can/ui/receive_can_dialog.h"
#include "can/ui/transmit_can_dialog.h"
#include "catalog/entries.h"
#include "editing/ui/choice_delegate.h"
#include "editing/ui/position_delegate.h"
#include "editing/ui/rule_table_model.h"
#include "editing/ui/rule_table_view.h"
#include "editing/ui/variable_bytes_dialog.h"
#include "support/temp_folder.h"
#include "support/test_workspace.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <tuple>

using namespace zz;

namespace {

using zz::test::readText;
using zz::test::writeText;
using Rx = CanReceiveRule;
using Tx = CanSendRule;

// Wraps one editor dialog for the tests. Each helper finds the dialog's RuleTableView again on
// every call, so it still works after the dialog is shown or hidden. set() writes straight into
// the model and skips the cell's editor widget. at() and press() go through the view as a user
// would.
struct Editor {
    CanRulesDialog& dialog;
    RuleTableView* view() const { return dialog.findChild<RuleTableView*>(); }
    RuleTableModel* model() const { return view()->ruleModel(); }
    // Reads the model's stored text for the cell, not the view's display. This is what the file is
    // saved from, so a cell left alone shows its own text, such as "0x10".
    QString cell(int row, int column) const { return qs(model()->table().text(row, column)); }
    void set(int row, int column, const QString& text) const {
        // A QVERIFY failure inside this helper returns only from the helper. QTest has still
        // recorded the failure, so the test is marked failed.
        QVERIFY(model()->setData(model()->indexOf({row, column}), text, Qt::EditRole));
    }
    void click(const char* button) const { dialog.findChild<QPushButton*>(button)->click(); }
    void at(int row, int column) const { view()->setCurrentCell({row, column}); }
    // Presses keys in the window, with the focus in the table as a user's would be.
    void press(const QKeySequence& keys) const {
        // Keys such as Paste and Undo act as shortcuts, which reach the table only while its
        // window is active. The wait makes sure the window is active before any key is sent.
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        view()->setFocus();
        QTest::keySequence(view(), keys);
    }
};

// Fills row `row` of the receive table with a valid frame.
void fillReceiveRow(const Editor& e, int row, const QString& cobId) {
    // Only the byte cells are left alone. A test can then put the value it checks into a byte cell
    // and have OK complain about that cell alone.
    e.set(row, tableColumn(Rx::CobId), cobId);
    e.set(row, tableColumn(Rx::Type), "2.0A (11 bits)");
    e.set(row, tableColumn(Rx::Dim), "2");
    e.set(row, tableColumn(Rx::TimeOut), "0");
}

} // namespace

class CanEditors : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Checks both editors before they are shown: window titles, view names, the six row buttons,
    // and each listed column's title, width and tooltip. It then checks the spin box that opens in
    // a byte cell.
    void buildsTheColumnsHeadersHintsAndButtonsOfEachEditor() {
        test::TestWorkspace ws;
        ws.openProject();
        TFReceiveCAN rx(ws.ctx, nullptr);
        TFTransmitCAN tx(ws.ctx, nullptr);
        QCOMPARE(rx.windowTitle(), QString("Receive CAN Frames Set Access"));
        QCOMPARE(tx.windowTitle(), QString("Transmit CAN Frames Set Access"));
        QVERIFY(rx.findChild<RuleTableView*>("ACG_CAN_Receive"));
        QVERIFY(tx.findChild<RuleTableView*>("ACG_CAN_Transmit"));
        for (const char* name :
             {"Btn_OK", "Btn_Cancel", "Btn_DelRow", "Btn_InsRow", "Btn_CopyRow", "Btn_PasteRow"}) {
            QVERIFY2(rx.findChild<QPushButton*>(name), name);
            QVERIFY2(tx.findChild<QPushButton*>(name), name);
        }
        QCOMPARE(tx.findChild<QPushButton*>("Btn_PasteRow")->toolTip(),
                 QString("Paste the Copied Fields in the Selected Row"));

        struct Expect {
            CanRulesDialog* dialog;
            int column;
            const char* header;
            int width;
            const char* hint;
        };
        // Byte1 + 7 is the Byte8 column. A null hint stands for a column with no tooltip, which is
        // compared with an empty QString.
        const Expect cases[] = {
            {&rx, kNumberColumn, "N", 40, nullptr},
            {&rx, tableColumn(Rx::TimeOut), "TimeOut", 75,
             "Insert the TimeOut in milliseconds of data for each CAN frames, insert 0 do disable the "
             "function"},
            {&rx, tableColumn(Rx::Byte1 + 7), "Byte8", 48,
             "Insert the position of array where put the byte 8 of CAN frame"},
            {&rx, tableColumn(Rx::Mnemonic), "Mnemonic", 185, "Insert a description of the CAN Frame"},
            {&tx, tableColumn(Tx::OnCMD), "OnCMD", 50,
             "Enable or Disable the possibility to send the CAN Frame by Command"},
            {&tx, tableColumn(Tx::Time), "Time", 70,
             "Insert the Time in milliseconds between the sending of CAN frames, only if checked the OnTimer "
             "Option"},
            {&tx, tableColumn(Tx::Mnemonic), "Mnemonic", 110, "Insert a description of the CAN Frame"},
        };
        // As built, and again after a showing has refilled the table from the file.
        for (const bool shown : {false, true}) {
            // Showing a dialog refills its table from the file, so the second pass checks that the
            // headers and widths survive that refill.
            if (shown) {
                rx.show();
                tx.show();
            }
            for (const auto& c : cases) {
                auto* view = c.dialog->findChild<RuleTableView*>();
                auto* model = view->model();
                QCOMPARE(model->headerData(c.column, Qt::Horizontal, Qt::DisplayRole).toString(),
                         QString(c.header));
                // The laid-out width, or wider where the title needs it in the test's font.
                QVERIFY(view->columnWidth(c.column) >= c.width);
                // The column must be at least as wide as the width listed in the case and as the
                // header's own size hint. In the test's font, the hint can be the larger of the
                // two.
                QVERIFY(view->columnWidth(c.column) >= view->horizontalHeader()->sectionSizeHint(c.column));
                QCOMPARE(model->headerData(c.column, Qt::Horizontal, Qt::ToolTipRole).toString(),
                         c.hint ? QString(c.hint) : QString());
            }
        }
        // One shared position editor per editor, from "None" (below 0) up to its limit.
        const auto delegate = [](QDialog& d, int column) {
            // qobject_cast gives null when the column's delegate is not a PositionDelegate, and
            // the QVERIFY below catches that.
            return qobject_cast<PositionDelegate*>(
                d.findChild<RuleTableView*>()->itemDelegateForColumn(column));
        };
        const auto rxBytes = delegate(rx, tableColumn(Rx::Byte1));
        const auto txBytes = delegate(tx, tableColumn(Tx::Byte1 + 7));
        QVERIFY(rxBytes && txBytes);
        // Getting the same pointer for Byte1 and Byte8 shows that the byte columns of an editor
        // share one delegate.
        QCOMPARE(rxBytes, delegate(rx, tableColumn(Rx::Byte1 + 7)));
        // Each tuple holds a dialog, a byte column and that editor's top limit: 1999 for receive
        // and 2499 for transmit. A minimum of -1 is the spin box step that shows as "None".
        for (const auto& [dialog, column, top] :
             {std::tuple{static_cast<QDialog*>(&rx), tableColumn(Rx::Byte1), 1999},
              std::tuple{static_cast<QDialog*>(&tx), tableColumn(Tx::Byte1 + 7), 2499}}) {
            auto* view = dialog->findChild<RuleTableView*>();
            view->setCurrentIndex(view->model()->index(0, column));
            view->edit(view->currentIndex());
            auto* box = qobject_cast<QSpinBox*>(view->indexWidget(view->currentIndex()));
            QVERIFY(box);
            QCOMPARE(box->maximum(), top);
            QCOMPARE(box->minimum(), -1);
            // Closes the spin box so no open editor is left behind before the next dialog is
            // tried.
            view->finishEditing();
        }
    }

    // As in the EtherCAT editors: a click on a row number selects the whole row, and the row buttons
    // act on it.
    void aClickOnARowNumberSelectsTheWholeRow() {
        test::TestWorkspace ws;
        ws.openProject();
        TFReceiveCAN rx(ws.ctx, nullptr);
        TFTransmitCAN tx(ws.ctx, nullptr);
        for (CanRulesDialog* dialog : std::initializer_list<CanRulesDialog*>{&rx, &tx}) {
            const Editor e{*dialog};
            dialog->show();
            RuleTableView* view = e.view();
            // Row 3's number cell. Its visual rect is only valid once the dialog is shown.
            const QModelIndex number = e.model()->indexOf({3, kNumberColumn});
            // An item view takes mouse events on its viewport, so the click goes there, at the
            // centre of the cell.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(number).center());
            QVERIFY(view->selectionModel()->isRowSelected(number.row(), {}));
            // One selected index per model column means the whole row is selected, number column
            // included.
            QCOMPARE(view->selectionModel()->selectedIndexes().size(), e.model()->columnCount());
            QCOMPARE(view->currentTableRow(), 3);
            // Hidden again so the next dialog is tested on its own.
            dialog->hide();
        }
    }

    // What a byte cell holds after the user typed or stepped in it: any integer form, "None" in any
    // case, or empty; a number past the limit stays as typed and OK refuses it, naming the limit; a
    // cell left alone keeps its own text.
    void bytePositionCellsTakeTypedNumbersAndNone() {
        test::TestWorkspace ws;
        ws.openProject();
        TFReceiveCAN rx(ws.ctx, nullptr);
        rx.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rx));
        const Editor e{rx};
        constexpr int kByte1 = tableColumn(Rx::Byte1);
        struct Case {
            const char* before;
            std::function<void(QSpinBox*)> act;
            const char* after;
        };
        // selectAll first, so the typed text replaces the spin box's contents instead of being
        // added to them.
        const auto type = [](const char* text) {
            return [text](QSpinBox* box) {
                box->selectAll();
                QTest::keyClicks(box, text);
            };
        };
        const auto key = [](Qt::Key k) { return [k](QSpinBox* box) { QTest::keyClick(box, k); }; };
        // Each case gives the cell's text before, a user action in the spin box, and the text the
        // cell must hold after Return. For example, "0x10" is stored as "16", and 2000, past the
        // 1999 limit, is kept as typed. Up from empty gives 0, Down from 0 reaches the -1 step
        // stored as "None", and Up from "None" gives 0.
        const Case cases[] = {
            {"", type("12"), "12"},
            {"", type("0x10"), "16"},
            {"", type("none"), "None"},
            {"5", type("NONE"), "None"},
            {"", type("2000"), "2000"}, // past the limit: kept for OK to refuse
            {"", type("-5"), "-5"},
            {"", key(Qt::Key_Up), "0"},
            {"0", key(Qt::Key_Down), "None"},
            {"None", key(Qt::Key_Up), "0"},
            {"7",
             [](QSpinBox* box) {
                 box->selectAll();
                 QTest::keyClick(box, Qt::Key_Backspace);
             },
             ""},
            {"0x10", [](QSpinBox*) {}, "0x10"},
            {"", [](QSpinBox*) {}, ""},
        };
        for (const auto& c : cases) {
            // Written through the model, so each case starts from a known text whatever the
            // previous case left.
            e.set(1, kByte1, c.before);
            e.at(1, kByte1);
            // F2 opens the delegate's editor on the current cell.
            QTest::keyClick(e.view(), Qt::Key_F2);
            auto* box = qobject_cast<QSpinBox*>(e.view()->indexWidget(e.view()->currentIndex()));
            QVERIFY(box);
            c.act(box);
            QTest::keyClick(box, Qt::Key_Return);
            // Gives the event loop one turn so the committed value and the closed editor are
            // settled before the cell is read.
            QTest::qWait(1);
            QCOMPARE(e.cell(1, kByte1), QString(c.after));
        }

        // The number typed past the limit is refused at OK with the limit named, at its cell.
        fillReceiveRow(e, 1, "16");
        e.set(1, kByte1, "");
        e.at(1, kByte1);
        QTest::keyClick(e.view(), Qt::Key_F2);
        auto* box = qobject_cast<QSpinBox*>(e.view()->indexWidget(e.view()->currentIndex()));
        QVERIFY(box);
        // The spin box is still open when OK is clicked. The cell check below shows that OK took
        // the typed "2500" into the cell before refusing it.
        QTest::keyClicks(box, "2500");
        e.click("Btn_OK");
        QCOMPARE(ws.prompter.lastText(), QString("Error row 1!! Byte1 must be between 0 and 1999 or None"));
        QCOMPARE(e.cell(1, kByte1), QString("2500"));
        // A refused OK keeps the dialog open for the user to correct the cell.
        QVERIFY(rx.isVisible());
    }

    // "Bytes from Variables...": shown once the editor has a source of variables; the fill takes the
    // Dimension when it is set and sets it when it is empty, and is one undo step.
    void bytesFromVariablesFillTheRowAsOneStep() {
        test::TestWorkspace ws;
        ws.openProject();
        TFReceiveCAN rx(ws.ctx, nullptr);
        rx.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rx));
        const Editor e{rx};
        auto* button = rx.findChild<QPushButton*>("Btn_BytesFromVariables");
        // The button exists from the start but stays hidden until a variable source is set.
        QVERIFY(button && !button->isVisible());
        // In the picker shown later, variable d's place reads "8.0" and c's size reads 4.
        const std::vector<BlockVariable> variables = {{"a", "Int16", 0, 0, 2, false, true},
                                                      {"b", "Int16", 2, 0, 2, false, true},
                                                      {"c", "UInt32", 4, 0, 4, false, true},
                                                      {"d", "Bool", 8, 0, 1, true, false}};
        std::vector<BlockVariable> offered;
        // offered is captured by reference and is still empty here, so the first click finds no
        // variable. The path given here is the file named in the warning.
        rx.setVariableSource({[&] { return offered; }, [] { return std::filesystem::path("vars.xml"); }});
        QVERIFY(button->isVisible());
        QCOMPARE(button->text(), QString("Bytes from Variables..."));

        // No variable: said, nothing changes.
        e.at(1, tableColumn(Rx::CobId));
        button->click();
        QCOMPARE(ws.prompter.lastKind(), QString("warning"));
        QCOMPARE(ws.prompter.lastText(),
                 QString("There is no enabled EtherCAT variable of this direction in vars.xml"));

        constexpr int kDim = tableColumn(Rx::Dim);
        constexpr int kByte1 = tableColumn(Rx::Byte1);
        const auto bytes = [&](int row) {
            QStringList b;
            for (int k = 0; k < 8; ++k)
                b << e.cell(row, kByte1 + k);
            return b;
        };
        // Row 1 is filled from variable 0 with no reversal and an empty Dimension. a, b and c
        // together give places 0 to 7, so Dimension is set to 8.
        rx.fillBytesFromVariables(1, variables, 0, false);
        QCOMPARE(e.cell(1, kDim), QString("8"));
        QCOMPARE(bytes(1), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7"}));
        e.set(2, kDim, "3");
        // With Dimension 3 set, the fill stops after three bytes. Reversed from b, it gives b's
        // places as 3, 2, then c's last place, 7, and the other bytes stay empty.
        rx.fillBytesFromVariables(2, variables, 1, true);
        QCOMPARE(e.cell(2, kDim), QString("3"));
        QCOMPARE(bytes(2), (QStringList{"3", "2", "7", "", "", "", "", ""}));
        // Variable d alone fills one byte, place 8, so the empty Dimension becomes 1.
        rx.fillBytesFromVariables(3, variables, 3, false);
        QCOMPARE(e.cell(3, kDim), QString("1"));
        QCOMPARE(bytes(3).first(), QString("8"));

        // One Undo removes only the row 3 fill, and row 2 keeps its bytes, so each fill is a
        // separate undo step.
        QTest::keySequence(&rx, QKeySequence::Undo);
        QCOMPARE(e.cell(3, kDim), QString());
        QCOMPARE(bytes(3).first(), QString());
        QCOMPARE(bytes(2).first(), QString("3"));

        // The button offers the variable after the last one used in this editor: the first while the
        // last fill reached the end of the list.
        offered = variables;
        // The picker is modal, so button->click() blocks inside its event loop. The zero-delay
        // timer runs inside that loop: it records which variable was preselected and then accepts
        // or rejects the picker.
        const auto pickWith = [&](const std::function<void(QTreeWidget*, VariableBytesDialog*)>& act) {
            QString preselected;
            QTimer::singleShot(0, [&] {
                auto* picker = qobject_cast<VariableBytesDialog*>(QApplication::activeModalWidget());
                QVERIFY(picker);
                auto* list = picker->findChild<QTreeWidget*>("LV_Variables");
                preselected = list->currentItem()->text(0);
                act(list, picker);
            });
            button->click();
            return preselected;
        };
        e.at(4, tableColumn(Rx::CobId));
        e.set(4, kDim, "2");
        // The last fill used d, the end of the list, so the offer goes back to a. Picking b with
        // Dimension 2 gives places 2 and 3.
        QCOMPARE(pickWith([](QTreeWidget* list, VariableBytesDialog* picker) {
                     list->setCurrentItem(list->topLevelItem(1));
                     picker->accept();
                 }),
                 QString("a"));
        QCOMPARE(bytes(4), (QStringList{"2", "3", "", "", "", "", "", ""}));
        e.at(5, tableColumn(Rx::CobId));
        // After b was used, c is offered. Rejecting only closes the picker.
        QCOMPARE(pickWith([](QTreeWidget*, VariableBytesDialog* picker) { picker->reject(); }), QString("c"));

        // The picking dialog lists every variable with its place and size, the one asked for picked.
        VariableBytesDialog picker(ws.ctx, variables, 1, &rx);
        QCOMPARE(picker.choice().first, std::size_t{1});
        auto* list = picker.findChild<QTreeWidget*>("LV_Variables");
        QVERIFY(list);
        QCOMPARE(list->topLevelItemCount(), 4);
        QCOMPARE(list->topLevelItem(3)->text(0), QString("d"));
        // Column 2 shows the place and column 3 the size.
        QCOMPARE(list->topLevelItem(3)->text(2), QString("8.0"));
        QCOMPARE(list->topLevelItem(2)->text(3), QString("4"));
        list->setCurrentItem(list->topLevelItem(2));
        picker.findChild<QCheckBox*>("CB_Reverse")->setChecked(true);
        // choice() follows the list's current item and the Reverse box at the time it is called.
        QCOMPARE(picker.choice().first, std::size_t{2});
        QVERIFY(picker.choice().reverse);
    }

    void opensAFileWithItsDefaultsAndNoWidgetPerCell() {
        test::TestWorkspace ws;
        ws.openProject();
        // Only two rows with few attributes. Every other value has to come from the editor's
        // defaults.
        writeText(ws.state.paths.canSend(), "<Transmit_Frames><row COBID=\"16\" Dim=\"2\"/>"
                                            "<row COBID=\"17\" OnTimer=\"Y\"/></Transmit_Frames>");
        TFTransmitCAN tx(ws.ctx, nullptr);
        tx.show();
        const Editor e{tx};
        QCOMPARE(e.model()->rowCount(), 512);
        // Columns 1 to 8 of row 1, where the file gave only COBID and Dim. The other values are
        // the defaults filled in on load.
        const QStringList row1 = {"Y", "16", "2.0A (11 bits)", "2", "Y", "N", "N", ""};
        for (int c = 1; c <= 8; ++c)
            QCOMPARE(e.cell(1, c), row1[c - 1]);
        // Row 2 turns OnTimer on in the file but gives no Time, so Time defaults to "0".
        QCOMPARE(e.cell(2, tableColumn(Tx::Time)), QString("0"));
        // Row 3 is not in the file, yet its Enable cell reads "Y" while its COB-ID stays empty.
        QCOMPARE(e.cell(3, tableColumn(Tx::Enable)), QString("Y"));
        QCOMPARE(e.cell(3, tableColumn(Tx::CobId)), QString());
        // The "N" text of OnTimer is shown to the view as an unchecked box.
        QCOMPARE(
            e.model()->data(e.model()->indexOf({1, tableColumn(Tx::OnTimer)}), Qt::CheckStateRole).toInt(),
            int(Qt::Unchecked));
        QVERIFY(ws.prompter.shown.empty());
        // No combo box, and only a few widgets under the view, show that editors are made on
        // demand rather than one per cell.
        QCOMPARE(tx.findChildren<QComboBox*>().size(), 0);
        QVERIFY(e.view()->findChildren<QWidget*>().size() < 30);
    }

    void damagedOrOversizedFilesWarnAndStayUntouchedUntilOk() {
        test::TestWorkspace ws;
        ws.openProject();
        const auto path = ws.state.paths.canReceive();
        // Cut off in the middle of a tag, so the XML cannot be parsed.
        const std::string damaged = "<Receive_Frames><row COBID=\"1\"";
        writeText(path, damaged);
        TFReceiveCAN rx(ws.ctx, nullptr);
        rx.show();
        QCOMPARE(ws.prompter.lastKind(), QString("warning"));
        // The warning is the translated catalog entry followed by the file's path.
        QCOMPARE(ws.prompter.lastText(),
                 ws.ctx.tr(kEntryFileDamaged) + QString::fromStdString(path.string()));
        const Editor e{rx};
        QCOMPARE(e.cell(1, tableColumn(Rx::CobId)), QString());
        e.click("Btn_Cancel");
        // Cancel writes nothing, so the damaged bytes stay exactly as they were.
        QCOMPARE(readText(path), damaged);

        std::string big = "<Receive_Frames>";
        // Writes 513 rows, one more than the table holds.
        for (int i = 0; i < 513; ++i)
            big += "<row COBID=\"" + std::to_string(i) + "\" Dim=\"1\"/>";
        writeText(path, big + "</Receive_Frames>");
        // The same dialog, shown again, reloads the file.
        rx.show();
        QCOMPARE(ws.prompter.lastText(),
                 ws.ctx.tr(kEntryRowsBeyondTable) + QString::fromStdString(path.string()));
        // Table row k holds the file row with i = k − 1, so row 512 shows "511". The extra row is
        // dropped and the earlier ones are kept.
        QCOMPARE(e.cell(512, tableColumn(Rx::CobId)), QString("511"));
    }

    void okWithAnErrorShowsTheComposedMessageAndWritesNothing() {
        test::TestWorkspace ws;
        ws.openProject();
        TFReceiveCAN rx(ws.ctx, nullptr);
        rx.show();
        const Editor e{rx};
        // Rows 1 to 3 share one COB-ID. The message checked below names only row 4.
        for (int r = 1; r <= 3; ++r)
            fillReceiveRow(e, r, "1");
        e.set(4, tableColumn(Rx::CobId), "5");
        e.set(4, tableColumn(Rx::Type), "2.0B (29 bits)");
        e.set(4, tableColumn(Rx::Dim), "3");
        e.set(4, tableColumn(Rx::TimeOut), "0");
        // 2000 is one past the receive limit of 1999.
        e.set(4, tableColumn(Rx::Byte1 + 2), "2000");
        e.click("Btn_OK");
        QCOMPARE(ws.prompter.lastKind(), QString("error"));
        QCOMPARE(ws.prompter.lastText(), QString("Error row 4!! Byte3 must be between 0 and 1999 or None"));
        QVERIFY(rx.isVisible());
        // A refused OK creates no file at all.
        QVERIFY(!std::filesystem::exists(ws.state.paths.canReceive()));

        // Typed through the cell's own editor, then OK saves and closes.
        e.at(4, tableColumn(Rx::Byte1 + 2));
        e.view()->edit(e.view()->currentIndex());
        // The only spin box under the view is the one just opened for the byte cell.
        auto* box = e.view()->findChild<QSpinBox*>();
        QVERIFY(box);
        box->selectAll();
        // 1999 is exactly the limit and is accepted. OK is clicked with the editor still open.
        QTest::keyClicks(box, "1999");
        e.click("Btn_OK");
        QVERIFY(!rx.isVisible());
        QCOMPARE(rx.result(), int(QDialog::Accepted));
        const std::string saved = readText(ws.state.paths.canReceive());
        QVERIFY(saved.find("Byte3=\"1999\"") != std::string::npos);
        // Besides the cell values, the saved file carries the SW_VERSION text shown here.
        QVERIFY(saved.find("SW_VERSION = 1.003") != std::string::npos);
    }

    void enterInTheTableNeverConfirmsTheDialog() {
        test::TestWorkspace ws;
        ws.openProject();
        TFReceiveCAN rx(ws.ctx, nullptr);
        rx.show();
        const Editor e{rx};
        for (const bool jump : {false, true}) {
            // The option is read at each key press. With it off, Return leaves the current cell in
            // place; with it on, Return moves to the next column.
            ws.state.enableJumpFieldTables = jump;
            e.at(1, tableColumn(Rx::CobId));
            QTest::keyClick(e.view(), Qt::Key_Return);
            QVERIFY(rx.isVisible());
        }
        // After the jumping pass, the current cell has moved from COB-ID to Type in the same row.
        QCOMPARE(e.model()->cellOf(e.view()->currentIndex()), (CellPos{1, tableColumn(Rx::Type)}));
        ws.state.enableJumpFieldTables = false;
        e.at(1, tableColumn(Rx::CobId));
        e.view()->edit(e.view()->currentIndex());
        auto* line = e.view()->findChild<QLineEdit*>();
        QVERIFY(line);
        QTest::keyClicks(line, "7");
        QTest::keyClick(line, Qt::Key_Return);
        QVERIFY(rx.isVisible());
        // Retries until the committed "7" appears, since the editor may hand its value back after
        // later events.
        QTRY_COMPARE(e.cell(1, tableColumn(Rx::CobId)), QString("7"));
        // Return neither accepted the dialog nor saved: no file exists.
        QVERIFY(!std::filesystem::exists(ws.state.paths.canReceive()));
    }

    void aFailedSaveNamesTheFileAndKeepsTheDialogOpen() {
        test::TestWorkspace ws;
        ws.openProject();
        const auto path = ws.state.paths.canSend();
        // A folder stands where the file must go, so the write fails.
        std::filesystem::create_directories(path / "keep"); // the file cannot replace a folder
        TFTransmitCAN tx(ws.ctx, nullptr);
        tx.show();
        // Clears the warnings from opening, so the last prompt can only come from OK.
        ws.prompter.shown.clear();
        tx.findChild<QPushButton*>("Btn_OK")->click();
        QCOMPARE(ws.prompter.lastKind(), QString("error"));
        // Only the start is checked: the entry text, the path and a line break. The rest of the
        // message is the failure detail.
        QVERIFY(ws.prompter.lastText().startsWith(ws.ctx.tr(kEntryFileNotWritten) +
                                                  QString::fromStdString(path.string()) + "\n"));
        QVERIFY(tx.isVisible());
        QVERIFY(std::filesystem::is_directory(path / "keep"));
    }

    void rowButtonsInsertDeleteCopyAndPaste() {
        test::TestWorkspace ws;
        ws.openProject();
        TFTransmitCAN tx(ws.ctx, nullptr);
        const Editor e{tx};
        // Watches every insert, remove and change the buttons make, and reports any model rule
        // broken as a QtTest failure.
        QAbstractItemModelTester tester(e.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        tx.show();
        e.set(1, tableColumn(Tx::CobId), "100");
        e.set(2, tableColumn(Tx::CobId), "200");
        e.set(2, tableColumn(Tx::Mnemonic), "second");

        e.click("Btn_PasteRow"); // nothing copied in this showing
        QCOMPARE(ws.prompter.lastText(), QString("Error!!! Copy a valid row before Paste it"));

        e.at(2, tableColumn(Tx::Type));
        // Inserting at current row 2 pushes the old row 2 to row 3. The new row has only the
        // Enable default.
        e.click("Btn_InsRow");
        QCOMPARE(e.cell(2, tableColumn(Tx::Enable)), QString("Y"));
        QCOMPARE(e.cell(2, tableColumn(Tx::CobId)), QString());
        QCOMPARE(e.cell(3, tableColumn(Tx::CobId)), QString("200"));

        // The prompter answers the next confirmation from this list. false refuses the delete.
        ws.prompter.confirmAnswers = {false};
        e.click("Btn_DelRow");
        QCOMPARE(ws.prompter.lastText(), QString("Are you sure to delete the Row number 2"));
        QCOMPARE(e.cell(3, tableColumn(Tx::CobId)), QString("200"));
        ws.prompter.confirmAnswers = {true};
        // Confirmed this time: the inserted row goes, and "200" moves back up to row 2.
        e.click("Btn_DelRow");
        QCOMPARE(e.cell(2, tableColumn(Tx::CobId)), QString("200"));

        // Copies row 2, still the current row.
        e.click("Btn_CopyRow"); // row 2
        e.at(5, tableColumn(Tx::CobId));
        ws.prompter.shown.clear();
        // Row 5 is empty, so the paste needs no confirmation.
        e.click("Btn_PasteRow"); // free row: no question
        QVERIFY(ws.prompter.shown.empty());
        QCOMPARE(e.cell(5, tableColumn(Tx::Mnemonic)), QString("second"));
        e.at(1, tableColumn(Tx::CobId));
        ws.prompter.confirmAnswers = {false};
        // Row 1 holds data, so the paste asks first. Refusing keeps "100".
        e.click("Btn_PasteRow");
        QCOMPARE(ws.prompter.lastText(), QString("Row Already used. Do you want to overwrite the values?"));
        QCOMPARE(e.cell(1, tableColumn(Tx::CobId)), QString("100"));

        // The next showing starts from the file again, with nothing copied.
        tx.reject();
        tx.show();
        QCOMPARE(e.cell(2, tableColumn(Tx::CobId)), QString());
        e.click("Btn_PasteRow");
        QCOMPARE(ws.prompter.lastText(), QString("Error!!! Copy a valid row before Paste it"));
    }

    void aSpreadsheetsRowsPasteAsOneUndoStepAndOkSavesThem() {
        test::TestWorkspace ws;
        ws.openProject();
        TFReceiveCAN rx(ws.ctx, nullptr);
        rx.show();
        const Editor e{rx};
        // Snapshot for checking that Undo brings the table back.
        const RuleTable before = e.model()->table();
        // Two rows as a spreadsheet puts them on the clipboard; the second's bytes are left blank and its
        // Mnemonic is quoted.
        QGuiApplication::clipboard()->setText(
            "Y\t0x181\t2.0A (11 bits)\t2\t100\t0\t1\tNone\tNone\tNone\tNone\tNone\tNone\tpump speed\r\n"
            "N\t0x182\t2.0B (29 bits)\t1\t0\t2\t\t\t\t\t\t\t\t\"valve \"\"main\"\"\"\r\n");
        e.at(1, tableColumn(Rx::Enable));
        e.press(QKeySequence::Paste);
        QVERIFY(ws.prompter.shown.empty()); // every cell took its text
        // "0x181" is kept as typed, not turned into a number.
        const QStringList row1 = {"Y", "0x181", "2.0A (11 bits)", "2", "100", "0", "1", "None"};
        for (int c = 1; c <= 8; ++c)
            QCOMPARE(e.cell(1, c), row1[c - 1]);
        QCOMPARE(e.cell(1, tableColumn(Rx::Mnemonic)), QString("pump speed"));
        QCOMPARE(e.cell(2, tableColumn(Rx::Enable)), QString("N"));
        QCOMPARE(e.cell(2, tableColumn(Rx::Byte1 + 1)), QString());
        // The outer quotes are dropped and each doubled quote becomes one.
        QCOMPARE(e.cell(2, tableColumn(Rx::Mnemonic)), QString("valve \"main\""));
        const RuleTable pasted = e.model()->table();

        // A single Undo restores the whole table from before, so the two-row paste was one step.
        e.press(QKeySequence::Undo);
        QVERIFY(e.model()->table().sameData(before));
        // Ctrl+Y redoes the paste.
        e.press(QKeySequence(Qt::CTRL | Qt::Key_Y));
        QVERIFY(e.model()->table().sameData(pasted));

        e.click("Btn_OK");
        QVERIFY(!rx.isVisible());
        QVERIFY(readText(ws.state.paths.canReceive()).find("COBID=\"0x182\"") != std::string::npos);
        // Showing the dialog reloads from the saved file. Matching the pasted table shows a full
        // round trip.
        rx.show();
        QVERIFY(e.model()->table().sameData(pasted));

        // A Byte cell takes a number (past the limit too, for OK to refuse) or "None"; a word is skipped
        // and named.
        QGuiApplication::clipboard()->setText("5\t2000\tnone\tfive");
        e.at(3, tableColumn(Rx::Byte1));
        e.press(QKeySequence::Paste);
        QCOMPARE(e.cell(3, tableColumn(Rx::Byte1)), QString("5"));
        QCOMPARE(e.cell(3, tableColumn(Rx::Byte1 + 1)), QString("2000"));
        QCOMPARE(e.cell(3, tableColumn(Rx::Byte1 + 2)), QString("None"));
        // Three cells took their values. Byte4 is named with the reason it was skipped.
        QCOMPARE(ws.prompter.lastText(),
                 QString("Pasted 3 cells; 1 cell could not take the value and was "
                         "skipped: Byte4 in row 3 (not a position: a number, or None)."));
    }

    void typedTextsRoundTripThroughTheFile() {
        test::TestWorkspace ws;
        ws.openProject();
        TFTransmitCAN tx(ws.ctx, nullptr);
        tx.show();
        const Editor e{tx};
        e.at(1, tableColumn(Tx::CobId));
        e.view()->edit(e.view()->currentIndex());
        auto* line = e.view()->findChild<QLineEdit*>();
        QVERIFY(line);
        // "$10" is left in the open editor. The check after reopening shows it reached the file.
        QTest::keyClicks(line, "$10");
        e.set(1, tableColumn(Tx::Type), "2.0B (29 bits)");
        e.set(1, tableColumn(Tx::Dim), "1");
        // OnTimer is set through the check state, and after reloading it reads "Y".
        QVERIFY(e.model()->setData(e.model()->indexOf({1, tableColumn(Tx::OnTimer)}), Qt::Checked,
                                   Qt::CheckStateRole));
        e.set(1, tableColumn(Tx::Time), "250");
        // Leading and trailing spaces, and characters that XML escapes, must all survive saving
        // and reloading.
        e.set(1, tableColumn(Tx::Mnemonic), " pump <1> ");
        QVERIFY(e.model()->setData(e.model()->indexOf({2, tableColumn(Tx::Enable)}), Qt::Unchecked,
                                   Qt::CheckStateRole)); // saved too
        // A COB-ID of 99999 draws no prompt, so OK saves without complaint.
        e.set(2, tableColumn(Tx::CobId), "99999");
        e.click("Btn_OK");
        QCOMPARE(ws.prompter.lastKind(), QString());
        // Reopened from the file OK just wrote.
        tx.show();
        QCOMPARE(e.cell(1, tableColumn(Tx::CobId)), QString("$10"));
        QCOMPARE(e.cell(1, tableColumn(Tx::OnTimer)), QString("Y"));
        QCOMPARE(e.cell(1, tableColumn(Tx::Mnemonic)), QString(" pump <1> "));
        QCOMPARE(e.cell(2, tableColumn(Tx::Enable)), QString("N"));
        QCOMPARE(e.cell(2, tableColumn(Tx::CobId)), QString("99999"));
        // Row 3 was never touched and reloads empty.
        QCOMPARE(e.cell(3, tableColumn(Tx::CobId)), QString());
    }
};

// Creates the application the widget tests need and runs each private slot as a test. The moc
// include is needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(CanEditors)
#include "can_editors_test.moc"
