// The device-image road through the real configurator: a project edited in every editor, then
// "Update Device UDP" compiles it, writes both bank files and only then opens the update dialog.
#include "can/ui/receive_can_dialog.h"
#include "can/ui/transmit_can_dialog.h"
#include "common/atomic_file.h"
#include "editing/ui/rule_table_model.h"
#include "editing/ui/rule_table_view.h"
#include "ethercat/group_grid.h"
#include "ethercat/ui/ethercat_group_dialog.h"
#include "ethercat/ui/ethercat_slave_dialog.h"
#include "ethercat/variable_grid.h"
#include "image/byte_order.h"
#include "parameters/ui/par_gen_dialog.h"
#include "shell/project_store.h"
#include "shell/ui/main_window.h"
#include "shell/ui/start.h"
#include "support/configurator.h"
#include "support/test_workspace.h"
#include "update/ui/boot_dialog.h"
#include "workspace/project_paths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <memory>
#include <optional>

using namespace zz;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads the whole file as bytes. A file that cannot be read gives an empty vector, so a later size
// or slice comparison fails instead of the test stopping here.
Bytes readBytes(const fs::path& p) {
    std::string s;
    if (!readWholeFile(p, s)) return {};
    return Bytes(s.begin(), s.end());
}

// Copies n bytes from offset. When the range runs past the end it returns an empty vector, so the
// comparison against the expected bytes fails rather than reading beyond the data; for example,
// offset 0x7FC with n 8 on a 2048-byte bank 1 gives an empty vector.
Bytes slice(const Bytes& b, std::size_t offset, std::size_t n) {
    if (offset + n > b.size()) return {};
    return Bytes(b.begin() + static_cast<std::ptrdiff_t>(offset),
                 b.begin() + static_cast<std::ptrdiff_t>(offset + n));
}

using test::Configurator;

// Set Communication confirmed, so that step 7 asks nothing about the built-in presets.
const std::pair<std::string, std::string> kParametersConfirmed{"ParGen.xml", "<Par_Gen/>"};

// Finds the push button by its object name and clicks it, which runs the same slot as a mouse
// click does.
void click(QWidget* dialog, const char* button) {
    dialog->findChild<QPushButton*>(button)->click();
}

// Writes through the model with EditRole, the path a finished cell edit takes; QVERIFY fails the
// test if the model refuses the text.
void setCell(RuleTableView* grid, int row, int column, const QString& text) {
    RuleTableModel* m = grid->ruleModel();
    QVERIFY(m->setData(m->indexOf({row, column}), text, Qt::EditRole));
}

// Sets a check-box cell through CheckStateRole, the role the view uses when the user ticks it.
void tick(RuleTableView* grid, int row, int column, bool on) {
    RuleTableModel* m = grid->ruleModel();
    QVERIFY(m->setData(m->indexOf({row, column}), on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
}

// Picks a type from the Type cell's drop-down and leaves the cell, as the user does.
void pickType(RuleTableView* grid, int row, const QString& type) {
    // Waits until no combo-box editor from an earlier pick is left under the grid, so the
    // findChild below finds the one opened for this cell.
    QTRY_COMPARE(grid->findChildren<QComboBox*>().size(), qsizetype(0));
    RuleTableModel* m = grid->ruleModel();
    const VariableColumns c = variableColumns(Direction::SlaveToMaster); // the same on both tabs
    const QModelIndex cell = m->indexOf({row, c.type});
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    auto* box = grid->findChild<QComboBox*>();
    QVERIFY(box);
    box->setCurrentIndex(box->findText(type));
    // Moving the current cell to Name closes the editor, which commits the picked type the way
    // leaving the cell does.
    grid->setCurrentIndex(m->indexOf({row, c.name}));
}

void editParameters(TFParGen* d) {
    d->show();
    d->findChild<QLineEdit*>("E_EtherCAT_Slave_Name")->setText("Line 7");
    d->findChild<QLineEdit*>("E_EtherCAT_Slave_Revision_Number")->setText("3000000000");
    d->findChild<QComboBox*>("CB_CAN_Baudrate")->setCurrentIndex(7);
    d->findChild<QCheckBox*>("CB_CAN_ReturnInitVal")->setChecked(true);
    d->findChild<QLineEdit*>("E_Ethernet_IP4")->setText("60");
    click(d, "Btn_OK");
}

void editGroupsAndVariables(TFEtherCATSlave_Group* groups, TFEtherCATSlave* variables) {
    groups->show();
    auto* toMaster = groups->findChild<RuleTableView*>("ACG_Group_StoM");
    // Group row 1 becomes Temperatures holding two variables. So the first two slave-to-master
    // variables below get group 0, and the third gets 0xFFFFFFFF in its record.
    setCell(toMaster, 1, tableColumn(GroupField::Name), "Temperatures");
    setCell(toMaster, 1, tableColumn(GroupField::NumVariables), "2");
    click(groups, "Btn_OK");

    variables->show();
    auto* in = variables->findChild<RuleTableView*>("ASG_SlaveMaster");
    const VariableColumns c = variableColumns(Direction::SlaveToMaster);
    // Three input variables of 4, 2 and 4 bytes, so their positions in the records come out 0, 4
    // and 6.
    pickType(in, 1, "Float32");
    setCell(in, 1, c.name, "Boiler");
    setCell(in, 1, c.initValue, "21.5");
    pickType(in, 2, "Int16");
    setCell(in, 2, c.name, "Outside");
    setCell(in, 2, c.initValue, "-40");
    pickType(in, 3, "String");
    setCell(in, 3, c.length, "4");
    setCell(in, 3, c.name, "Tag");
    setCell(in, 3, c.initValue, "AB");
    auto* out = variables->findChild<RuleTableView*>("ASG_MasterSlave");
    // One output variable with no initial value: its record shows access 0 and initial-value
    // address 0.
    pickType(out, 1, "UInt8");
    setCell(out, 1, variableColumns(Direction::MasterToSlave).name, "Mode");
    click(variables, "Btn_OK");
}

void editCanRules(TFReceiveCAN* receive, TFTransmitCAN* transmit) {
    receive->show();
    auto* rx = receive->findChild<RuleTableView*>("ACG_CAN_Receive");
    using Rx = CanReceiveRule;
    // CobID, Type, Dimension, TimeOut, Byte1, Byte2.
    const char* rows[][7] = {{"385", "2.0A (11 bits)", "2", "1000", "10", "11"},
                             {"386", "2.0A (11 bits)", "1", "0", "", ""},
                             {"387", "2.0A (11 bits)", "8", "0", "", ""}};
    // Fills six adjacent columns starting at CobId, which relies on the CanReceiveRule columns
    // from CobId to Byte2 being consecutive in that order.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c)
            setCell(rx, r + 1, tableColumn(Rx::CobId + c), rows[r][c]);
    // Row 2 holds CobID 386, which bank 2 skips, so the second entry written is 387.
    tick(rx, 2, tableColumn(Rx::Enable), false); // disabled: saved, not compiled
    click(receive, "Btn_OK");

    transmit->show();
    auto* tx = transmit->findChild<RuleTableView*>("ACG_CAN_Transmit");
    using Tx = CanSendRule;
    // A 29-bit id. Bank 2 stores it as 0x9FFFF000, bit 31 set on top of 0x1FFFF000, while the
    // 11-bit receive ids stay as typed.
    setCell(tx, 1, tableColumn(Tx::CobId), "0x1FFFF000");
    setCell(tx, 1, tableColumn(Tx::Type), "2.0B (29 bits)");
    setCell(tx, 1, tableColumn(Tx::Dim), "1");
    tick(tx, 1, tableColumn(Tx::OnChange), true);
    tick(tx, 1, tableColumn(Tx::OnCMD), false);
    tick(tx, 1, tableColumn(Tx::OnTimer), true);
    setCell(tx, 1, tableColumn(Tx::Time), "100");
    // Byte1 2499 becomes the entry's first position, and the other seven are filled with 0xFFFF.
    setCell(tx, 1, tableColumn(Tx::Byte1), "2499");
    click(transmit, "Btn_OK");
}

// Builds the expected 32-byte CAN entry: id at 0, period at 4, timeout at 8, flags at byte 13,
// length at byte 14, and eight 16-bit positions from byte 16; positions not given become 0xFFFF.
Bytes canEntry(std::uint32_t id, std::uint32_t period, std::uint32_t timeout, std::uint8_t flags,
               std::uint8_t length, std::vector<std::uint16_t> positions) {
    Bytes e(32, 0);
    putU32(e, 0, id);
    putU32(e, 4, period);
    putU32(e, 8, timeout);
    e[13] = flags;
    e[14] = length;
    positions.resize(8, 0xFFFF);
    for (std::size_t k = 0; k < 8; ++k)
        putU16(e, 16 + 2 * k, positions[k]);
    return e;
}

// Builds the expected 32-byte variable record: type, length and access in the first three bytes,
// then position, subindex, group, initial-value address, name length and name address as 32-bit
// words at 4, 8, 16, 20, 24 and 28.
Bytes record(std::uint8_t type, std::uint8_t length, std::uint8_t access, std::uint32_t position,
             std::uint32_t subindex, std::uint32_t group, std::uint32_t initAddress, std::uint32_t nameLength,
             std::uint32_t nameAddress) {
    Bytes r(32, 0);
    r[0] = type, r[1] = length, r[2] = access;
    putU32(r, 4, position);
    putU32(r, 8, subindex);
    putU32(r, 16, group);
    putU32(r, 20, initAddress);
    putU32(r, 24, nameLength);
    putU32(r, 28, nameAddress);
    return r;
}

} // namespace

class UpdateDeviceTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Float32 initial values follow the user's decimal separator; these projects are typed with ".".
    void initTestCase() { qputenv("LC_ALL", "C"); }

    void aProjectEditedInEveryEditorCompilesToItsBytes() {
        Configurator c;
        // The Configurator has Plant1 open in its test workspace, and both banks are looked up
        // under this project folder.
        QCOMPARE(c.project(), c.ws.folder() / "PROJECTS" / "Plant1");
        editParameters(c.window->parGenDialog());
        editGroupsAndVariables(c.window->etherCATGroupDialog(), c.window->etherCATSlaveDialog());
        editCanRules(c.window->receiveCANDialog(), c.window->transmitCANDialog());
        // No editor may have prompted; if one did, the text of its last prompt is printed.
        QVERIFY2(c.ws.prompter.shown.empty(), qPrintable(c.ws.prompter.lastText()));

        c.updateDevice();
        QVERIFY(c.ws.prompter.shown.empty());
        QVERIFY(c.updateDialogOpened);
        const Bytes bank1 = readBytes(bank1Path(c.project()));
        const Bytes bank2 = readBytes(bank2Path(c.project()));

        // Bank 1 is 2048 bytes, and its last word at 0x7FC is the plain byte sum of the 0x7FC
        // bytes before it.
        QCOMPARE(bank1.size(), std::size_t(2048));
        QCOMPARE(slice(bank1, 0x000, 8), Bytes({0x20, 0xA1, 0x07, 0, 0x20, 0xA1, 0x07, 0}));
        QCOMPARE(slice(bank1, 0x028, 12), Bytes({192, 168, 0, 60, 255, 255, 255, 0, 255, 255, 255, 255}));
        QCOMPARE(slice(bank1, 0x050, 8), Bytes({'L', 'i', 'n', 'e', ' ', '7', 0, 0}));
        QCOMPARE(getU32(bank1, 0x070), 3u);
        // The same 1.003 text that a saved ParGen.xml carries in its closing comment.
        QCOMPARE(slice(bank1, 0x66C, 8), Bytes({'1', '.', '0', '0', '3', 0, 0, 0}));
        std::uint32_t sum = 0;
        for (std::size_t i = 0; i < 0x7FC; ++i)
            sum += bank1[i];
        QCOMPARE(getU32(bank1, 0x7FC), sum);

        // Names and initial values are addressed from here, and their file offset in bank 2 is the
        // address minus 0x80000, as the two slices at the end read them.
        const std::uint32_t heap = 0x88000 + 16557;
        // 37 is the five names each with its zero byte: 7 + 8 + 4 + 5 + 13.
        const std::uint32_t values = heap + 37; // Boiler Outside Tag Mode Temperatures, each + zero
        // The empty-project size 49325, plus 37 bytes of names, plus 4 + 2 + 4 bytes for the
        // Boiler, Outside and Tag values; Mode has no value.
        QCOMPARE(bank2.size(), std::size_t(49325 + 37 + 4 + 2 + 4));
        // Enabled receive rules come first in table order, then the transmit rule, then a zeroed
        // slot.
        QCOMPARE(slice(bank2, 0, 32), canEntry(385, 0, 1000, 0x20, 2, {10, 11}));
        QCOMPARE(slice(bank2, 32, 32), canEntry(387, 0, 0, 0x20, 8, {}));
        QCOMPARE(slice(bank2, 64, 32), canEntry(0x9FFFF000, 100, 0, 0x07, 1, {2499}));
        QCOMPARE(slice(bank2, 96, 32), canEntry(0, 0, 0, 0, 0, {}));
        // The 40-byte bank 2 header sits at 0x8000, and the input records start right after it.
        const Bytes header = slice(bank2, 0x8000, 40);
        QCOMPARE(slice(header, 0, 14),
                 Bytes({0x80, 0x0F, 0, 0xCC, 0x88, 0x13, 0xFF, 0, 0, 0, 0, 0x80, 0, 0}));
        QCOMPARE(getU16(header, 14), std::uint16_t(1));
        // The revision number typed in Set Communication, 3000000000, stored as a 32-bit word.
        QCOMPARE(getU32(header, 24), 3000000000u);
        // The 3 and the 1 match the three input variables and the one output variable edited
        // above.
        QCOMPARE(getU16(header, 28), std::uint16_t(3));
        QCOMPARE(getU16(header, 30), std::uint16_t(1));
        // Output records begin 8192 bytes after the input records, which is room for 256 slots of
        // 32 bytes.
        const std::size_t in = 0x8000 + 40, out = 0x8000 + 8232;
        // Name addresses step by each name plus its zero: Boiler at heap, Outside at heap + 7, Tag
        // at heap + 15 and Mode at heap + 19. Value addresses step by the lengths 4 and 2.
        QCOMPARE(slice(bank2, in, 32), record(8, 4, 1, 0, 0, 0, values, 6, heap));
        QCOMPARE(slice(bank2, in + 32, 32), record(3, 2, 1, 4, 1, 0, values + 4, 7, heap + 7));
        QCOMPARE(slice(bank2, in + 64, 32), record(9, 4, 1, 6, 2, 0xFFFFFFFF, values + 6, 3, heap + 15));
        QCOMPARE(slice(bank2, out, 32), record(5, 1, 0, 0, 0, 0xFFFFFFFF, 0, 4, heap + 19));
        // The name address of Temperatures, heap + 24, right after the four variable names.
        QCOMPARE(getU32(bank2, 0x8000 + 16424), heap + 24);
        QCOMPARE(bank2[0x8000 + 16552], std::uint8_t(1));
        const char names[] = "Boiler\0Outside\0Tag\0Mode\0Temperatures";
        QCOMPARE(slice(bank2, heap - 0x80000, sizeof names), Bytes(names, names + sizeof names));
        // The values in record order: 21.5 as a Float32 in four bytes, -40 as 0xD8 0xFF with the
        // low byte first, then Tag's 4 bytes holding "AB" and two zeros.
        QCOMPARE(slice(bank2, values - 0x80000, 10), Bytes({0, 0, 0xAC, 0x41, 0xD8, 0xFF, 'A', 'B', 0, 0}));

        // Nothing changed: the next update writes the same bytes.
        c.updateDevice();
        QCOMPARE(readBytes(bank1Path(c.project())), bank1);
        QCOMPARE(readBytes(bank2Path(c.project())), bank2);
    }

    // A new project whose Set Communication was never confirmed would flash bank 1's presets (250 kbit/s)
    // while step 2 shows 1000K: step 7 asks first, and only the presets answer compiles them.
    void stepSevenAsksBeforeCompilingTheBuiltInPresets() {
        // Compared whole against the first prompt, so every word and the line break must match.
        const QString question =
            "No ParGen.xml: the device gets the built-in presets, CAN 250 kbit/s, IP "
            "192.168.2.205, an empty EtherCAT slave name, node address 0: not what Set "
            "Communication shows.\nOpen Set Communication to confirm the values it shows, "
            "or compile with the presets?";
        const QStringList answers = {"Open Set Communication", "Compile with the Presets", "Cancel"};
        // Indices into answers, as the prompter returns them for a choose prompt.
        enum { OpenSetCommunication, CompileWithPresets, Cancel };
        struct Case {
            const char* name;
            int answer;
            const char* parGenButton;             // the button pressed in Set Communication, when it opens
            std::optional<std::uint32_t> bitRate; // bank 1's, when the step compiled
        };
        const Case cases[] = {
            {"cancel", Cancel, nullptr, std::nullopt},
            {"presets", CompileWithPresets, nullptr, 250000},
            {"set communication, confirmed", OpenSetCommunication, "Btn_OK", 1000000},
            {"set communication, cancelled", OpenSetCommunication, "Btn_Cancel", std::nullopt},
        };
        for (const Case& k : cases) {
            Configurator c;
            // The prompter answers the choose prompt with this case's index.
            c.ws.prompter.chooseAnswers = {k.answer};
            bool parGenShown = false;
            TFParGen* parGen = c.window->parGenDialog();
            // Posted before updateDevice with parGen as context, so it runs at the first
            // event-loop pass. Only if Set Communication is showing by then does it press the
            // case's button and record that the dialog opened.
            QTimer::singleShot(0, parGen, [&] {
                if (!parGen->isVisible()) return;
                parGenShown = true;
                click(parGen, k.parGenButton);
            });
            c.updateDevice();
            // At least the question must have been shown, and the checks that follow read the
            // first prompt.
            QVERIFY2(c.ws.prompter.shown.size() >= 1, k.name);
            QCOMPARE(c.ws.prompter.shown.front().kind, QString("choose"));
            QCOMPARE(c.ws.prompter.shown.front().text, question);
            QCOMPARE(c.ws.prompter.choices.front(), answers);
            QVERIFY2(parGenShown == (k.parGenButton != nullptr), k.name);
            QVERIFY2(c.updateDialogOpened == k.bitRate.has_value(), k.name);
            // Bank 1 exists only when the step went on to compile. Its first word is then 250000
            // from the presets, or 1000000 from the 1000K that step 2 shows.
            QVERIFY2(fs::exists(bank1Path(c.project())) == k.bitRate.has_value(), k.name);
            if (k.bitRate) QCOMPARE(getU32(readBytes(bank1Path(c.project())), 0), *k.bitRate);
        }

        // Once ParGen.xml exists nothing is asked.
        Configurator c({kParametersConfirmed});
        c.updateDevice();
        QVERIFY2(c.ws.prompter.shown.empty(), qPrintable(c.ws.prompter.lastText()));
        QVERIFY(c.updateDialogOpened);
    }

    void aCompileThatStopsShowsItsErrorAndNoUpdateDialog() {
        Configurator c({kParametersConfirmed});
        c.updateDevice(); // the pair of a project with no rules
        QVERIFY(c.updateDialogOpened);
        const Bytes before1 = readBytes(bank1Path(c.project()));
        const Bytes before2 = readBytes(bank2Path(c.project()));
        // 49325 is bank 2 for a project with no rules, the base that the first test's size adds
        // names and values to.
        QCOMPARE(before2.size(), std::size_t(49325));

        const fs::path damaged = c.ws.state.paths.canReceive();
        // A receive-rules file whose row element is never closed, so it does not parse.
        std::ofstream(damaged) << "<Receive_Frames><row COBID=\"1\"></Receive_Frames>";
        // Reset so the check below sees this update alone.
        c.updateDialogOpened = false;
        c.updateDevice();
        QVERIFY(!c.updateDialogOpened);
        QCOMPARE(c.ws.prompter.lastKind(), QString("error"));
        // The message names the damaged file by its full path.
        QCOMPARE(c.ws.prompter.lastText(),
                 QString("Error! The device image was not compiled. The file is not well-formed XML: ") +
                     QString::fromStdString(damaged.string()));
        // Neither bank is touched when the compile stops.
        QCOMPARE(readBytes(bank1Path(c.project())), before1);
        QCOMPARE(readBytes(bank2Path(c.project())), before2);

        fs::remove(damaged);
        fs::remove(bank2Path(c.project()));
        fs::create_directory(bank2Path(c.project())); // the bank file cannot be written
        c.updateDevice();
        QVERIFY(!c.updateDialogOpened);
        // Only the start is compared, and whatever follows the path is not checked.
        QVERIFY(c.ws.prompter.lastText().startsWith("Error! The file cannot be written: " +
                                                    QString::fromStdString(bank2Path(c.project()).string())));
        // Bank 1 still holds the bytes from the first update.
        QCOMPARE(readBytes(bank1Path(c.project())), before1);
    }
};

QTEST_MAIN(UpdateDeviceTest)
#include "update_device_test.moc"
