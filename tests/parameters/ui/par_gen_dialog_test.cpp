// The communication parameters editor driven through its widgets, as a user would.
#include "catalog/entries.h"
#include "common/ui/category_panel.h"
#include "parameters/par_gen.h"
#include "parameters/ui/par_gen_dialog.h"
#include "support/temp_folder.h"
#include "support/test_workspace.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

using namespace zz;

namespace {

// A workspace with Plant1 open and the editor built once, as at program start.
struct Editor {
    // The project is opened first, then the dialog is built on the workspace context; file() gives
    // that project's ParGen.xml path.
    Editor() {
        project = ws.openProject("Plant1");
        dialog = std::make_unique<TFParGen>(ws.ctx, nullptr);
    }
    std::filesystem::path file() const { return ws.state.paths.parGen(); }
    void writeFile(const std::string& bytes) const { test::writeText(file(), bytes); }
    std::string fileBytes() const { return test::readText(file()); }
    // Shows the editor and makes it the active window, so focus moves as it does for the user.
    bool open() {
        dialog->show();
        dialog->activateWindow();
        // Returns false when the window never becomes active, and the caller's QVERIFY then stops
        // the test.
        return QTest::qWaitForWindowActive(dialog.get());
    }
    template <class W = QWidget> W* find(const QString& name) const {
        W* w = dialog->findChild<W*>(name);
        // A missing control aborts the whole run and names the control, instead of handing back a
        // null pointer.
        if (!w) qFatal("no control %s", qPrintable(name));
        return w;
    }
    QLineEdit* field(const QString& name) const { return find<QLineEdit>(name); }
    QString text(const QString& name) const { return field(name)->text(); }
    // A real mouse click, so the button reacts as it does for the user.
    void clickOk() const { QTest::mouseClick(find<QPushButton>("Btn_OK"), Qt::LeftButton); }
    // Types into whichever field has the focus, key by key, so a dot may move on to the next field.
    void typeIntoFocus(const QString& keys) const {
        for (QChar c : keys)
            QTest::keyClick(dialog->focusWidget(), c.toLatin1());
    }

    test::TestWorkspace ws;
    std::filesystem::path project;
    std::unique_ptr<TFParGen> dialog;
};

// Object names of the four octet fields of one address, numbered 1 to 4.
QStringList octetNames(const QString& prefix) {
    return {prefix + "1", prefix + "2", prefix + "3", prefix + "4"};
}

QStringList fixedAddressControlNames() {
    // 4 IP fields, 4 mask fields, the gateway switch and 4 gateway fields: 13 names, a count the
    // DHCP test checks.
    return octetNames("E_Ethernet_IP") + octetNames("E_Ethernet_SM") + QStringList{"CB_Ethernet_En_GAT"} +
           octetNames("E_Ethernet_GAT");
}

} // namespace

class ParGenDialogTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void newProjectShowsTheDefaultsAndOkWritesThem() {
        Editor e;
        QVERIFY(e.open());
        QCOMPARE(e.text("E_EthConn_Device_Name"), QString());
        QCOMPARE(e.text("E_EthConn_Sec_DNS_IP3"), QString("4"));
        QCOMPARE(e.text("E_EtherCAT_Slave_Name"), QString("devicename1"));
        QCOMPARE(e.find<QComboBox>("CB_CAN_Baudrate")->currentText(), QString("1000K"));
        QCOMPARE(e.text("E_Ethernet_IP4"), QString("5"));
        QVERIFY(!e.find<QCheckBox>("CB_Ethernet_En_GAT")->isChecked());
        e.clickOk();
        // OK closes the dialog as accepted, and the saved file loads back as exactly the defaults.
        QVERIFY(!e.dialog->isVisible());
        QCOMPARE(e.dialog->result(), int(QDialog::Accepted));
        const LoadedParGen saved = loadParGen(e.file());
        QCOMPARE(saved.status, LoadStatus::Loaded);
        QVERIFY(saved.values == ParGen{});
        QVERIFY(e.ws.prompter.shown.empty());
    }

    void cableDhcpDisablesTheThirteenFixedAddressControls() {
        Editor e;
        // Both DHCP flags are on, and an IP octet is set that fails its check.
        e.writeFile(
            "<Par_Gen><Eth_Conn_DHCP_Cable>1</Eth_Conn_DHCP_Cable><Eth_Conn_DHCP_WiFi>1</Eth_Conn_DHCP_WiFi>"
            "<Ethernet_IP1>abc</Ethernet_IP1></Par_Gen>");
        QVERIFY(e.open());
        const QStringList names = fixedAddressControlNames();
        QCOMPARE(names.size(), 13);
        for (const QString& n : names)
            QVERIFY2(!e.find(n)->isEnabled(), qPrintable(n));
        auto* wifi = e.find<QCheckBox>("CB_EthConn_En_DHCP_WiFi");
        // The Wi-Fi box shows unchecked although the file holds 1; it stays visible but cannot be
        // changed.
        QVERIFY(!wifi->isChecked() && !wifi->isEnabled() && wifi->isVisible());

        auto* dhcp = e.find<QCheckBox>("CB_EthConn_En_DHCP_Cable");
        // Turning cable DHCP off enables all 13 controls again and leaves their texts as they
        // were.
        QTest::mouseClick(dhcp, Qt::LeftButton);
        for (const QString& n : names)
            QVERIFY2(e.find(n)->isEnabled(), qPrintable(n));
        QCOMPARE(e.text("E_Ethernet_IP1"), QString("abc"));
        QTest::mouseClick(dhcp, Qt::LeftButton);
        for (const QString& n : names)
            QVERIFY2(!e.find(n)->isEnabled(), qPrintable(n));

        // A disabled field is still checked.
        e.clickOk();
        QCOMPARE(e.ws.prompter.lastText(),
                 QString("Error Ethernet!! IP Address 1 must be between 0 and 255"));
    }

    void dotsMoveAlongTheOctetChain() {
        Editor e;
        QVERIFY(e.open());
        // Focus for a tab reason makes the line edit select its text, so the first key replaces
        // it.
        e.field("E_Ethernet_IP1")->setFocus(Qt::TabFocusReason);
        // Each dot moves focus to the next octet and is not typed, so the four parts land in the
        // four IP fields.
        e.typeIntoFocus("10.20.30.40");
        QCOMPARE(QStringList({e.text("E_Ethernet_IP1"), e.text("E_Ethernet_IP2"), e.text("E_Ethernet_IP3"),
                              e.text("E_Ethernet_IP4")}),
                 QStringList({"10", "20", "30", "40"}));
        QCOMPARE(e.dialog->focusWidget(), e.field("E_Ethernet_IP4"));
        // The chain runs on from IP 4 into the mask: the leading dot moves focus to SM1, and the
        // last part lands in SM4.
        e.typeIntoFocus(".255.255.0.0");
        QCOMPARE(e.dialog->focusWidget(), e.field("E_Ethernet_SM4"));
        QCOMPARE(e.text("E_Ethernet_SM3"), QString("0"));

        e.field("E_Ethernet_GAT4")->setFocus(Qt::TabFocusReason);
        // GAT4 ends its chain, so a dot there keeps the focus and adds nothing.
        e.typeIntoFocus("7.");
        QCOMPARE(e.dialog->focusWidget(), e.field("E_Ethernet_GAT4"));
        QCOMPARE(e.text("E_Ethernet_GAT4"), QString("7"));

        e.field("E_EthConn_Pri_DNS_IP4")->setFocus(Qt::TabFocusReason);
        // Primary DNS 4 leads on to secondary DNS 1, and secondary DNS 4 ends that chain.
        e.typeIntoFocus("1.");
        QCOMPARE(e.dialog->focusWidget(), e.field("E_EthConn_Sec_DNS_IP1"));
        e.field("E_EthConn_Sec_DNS_IP4")->setFocus(Qt::TabFocusReason);
        e.typeIntoFocus("9.");
        QCOMPARE(e.dialog->focusWidget(), e.field("E_EthConn_Sec_DNS_IP4"));

        // No dot was entered into any field along the way.
        for (QLineEdit* f : e.dialog->findChildren<QLineEdit*>())
            QVERIFY2(!f->text().contains('.'), qPrintable(f->objectName()));
    }

    void typingTheAddressIntoTheFirstIpField() {
        Editor e;
        // The fields hold 1 to 4 beforehand and end with only the new parts. So each field a dot
        // reaches has its old text replaced, not added to.
        e.writeFile("<Par_Gen><Ethernet_IP1>1</Ethernet_IP1><Ethernet_IP2>2</Ethernet_IP2>"
                    "<Ethernet_IP3>3</Ethernet_IP3><Ethernet_IP4>4</Ethernet_IP4></Par_Gen>");
        QVERIFY(e.open());
        e.field("E_Ethernet_IP1")->setFocus(Qt::TabFocusReason);
        e.typeIntoFocus("192.168.0.5");
        QCOMPARE(QStringList({e.text("E_Ethernet_IP1"), e.text("E_Ethernet_IP2"), e.text("E_Ethernet_IP3"),
                              e.text("E_Ethernet_IP4")}),
                 QStringList({"192", "168", "0", "5"}));
    }

    void entryLimitsHoldForTypedAndPastedText() {
        Editor e;
        // 40 characters, written to the file past the field's limit.
        const QString longName = QString("N").repeated(40);
        e.writeFile(
            "<Par_Gen><Eth_Conn_Device_Name>" + longName.toStdString() +
            "</Eth_Conn_Device_Name><EtherCAT_Slave_Revision_Number>0x1F</EtherCAT_Slave_Revision_Number>"
            "<Ethernet_SM1>2.5</Ethernet_SM1></Par_Gen>");
        QVERIFY(e.open());
        // What the file holds is shown as it is, past every limit.
        QCOMPARE(e.text("E_EthConn_Device_Name"), longName);
        QCOMPARE(e.text("E_EtherCAT_Slave_Revision_Number"), QString("0x1F"));
        QCOMPARE(e.text("E_Ethernet_SM1"), QString("2.5"));

        // A text over the limit can still be shortened, but not lengthened.
        QLineEdit* device = e.field("E_EthConn_Device_Name");
        device->setFocus();
        device->end(false);
        // With the text over the limit, Backspace removes one character and the typed "xy" is
        // refused, leaving 39.
        QTest::keyClick(device, Qt::Key_Backspace);
        QTest::keyClicks(device, "xy");
        QCOMPARE(device->text(), QString("N").repeated(39));
        device->selectAll();
        // Typing over a selection stops at kDeviceNameMaxLength characters.
        QTest::keyClicks(device, QString("d").repeated(40));
        QCOMPARE(device->text(), QString("d").repeated(kDeviceNameMaxLength));

        QLineEdit* node = e.field("E_EtherCAT_Slave_Node_Address");
        node->selectAll();
        // Only digits are accepted, so letters, blanks and the minus sign are dropped.
        QTest::keyClicks(node, "1a2 -3");
        QCOMPARE(node->text(), QString("123"));

        QApplication::clipboard()->setText("4x5.6");
        QLineEdit* revision = e.field("E_EtherCAT_Slave_Revision_Number");
        revision->selectAll();
        // Pasted text is filtered the same way: "4x5.6" keeps only its digits.
        revision->paste();
        QCOMPARE(revision->text(), QString("456"));

        QApplication::clipboard()->setText("Packaging line 12 east");
        QLineEdit* slave = e.field("E_EtherCAT_Slave_Name");
        slave->setText(QString());
        slave->paste();
        // The paste is cut to the field's length: "Packaging line " is its first 15 characters.
        QCOMPARE(slave->text(), QString("Packaging line "));

        QApplication::clipboard()->setText("10.0");
        QLineEdit* octet = e.field("E_Ethernet_IP1");
        octet->selectAll();
        octet->paste();
        // In an octet a pasted dot is dropped rather than moving focus on, so "10.0" becomes 100.
        QCOMPARE(octet->text(), QString("100"));
    }

    // The device name is what the converter announces on the network: rows copied from a spreadsheet keep
    // their first cell, with a word beside the field, and no control character gets in.
    void aPasteOfCellsOrLinesKeepsItsFirstCellAndSaysSo() {
        // The pasted text, what the field should then hold, and whether the tooltip should say the
        // paste was cut.
        const struct {
            const char* pasted;
            const char* field;
            bool told;
        } cases[] = {
            {"Line 7\tSpare\nPress 2\tOld", "Line 7", true},
            {"Press\r\n", "Press", true},
            {"\tSecond", "", true},
            {"Bell\x07Name\x1b", "BellName", false},
            {"Plain", "Plain", false},
        };
        // A new editor for each case starts from an empty device name.
        for (const auto& c : cases) {
            Editor e;
            QVERIFY(e.open());
            // Hides any tooltip left over from before, so only this paste can make one visible.
            QToolTip::hideText();
            QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
            QLineEdit* device = e.field("E_EthConn_Device_Name");
            device->setFocus();
            device->paste();
            QCOMPARE(device->text(), QString(c.field));
            QCOMPARE(QToolTip::isVisible() && QToolTip::text() ==
                                                  "Only the first line or cell was pasted: this "
                                                  "field holds one line of text.",
                     c.told);
            // OK saves the field's text, which the file must then hold.
            e.clickOk();
            QCOMPARE(QString::fromStdString(loadParGen(e.file()).values.Eth_Conn_Device_Name),
                     QString(c.field));
        }
    }

    void cancelDiscardsTheEditsAndTheNextShowingReadsTheFile() {
        Editor e;
        // Baud rate 12 has no entry in the list.
        e.writeFile("<Par_Gen><EtherCAT_Slave_Name>Press "
                    "7</EtherCAT_Slave_Name><CAN_BAUDRATE>12</CAN_BAUDRATE></Par_Gen>");
        const std::string before = e.fileBytes();
        QVERIFY(e.open());
        // A bit-rate index with no list entry shows as no selection, -1.
        QCOMPARE(e.find<QComboBox>("CB_CAN_Baudrate")->currentIndex(), -1);
        QLineEdit* slave = e.field("E_EtherCAT_Slave_Name");
        slave->selectAll();
        QTest::keyClicks(slave, "Other");
        e.find<QComboBox>("CB_CAN_Baudrate")->setCurrentIndex(2);
        // Cancel closes the dialog as rejected and leaves the file as it was.
        QTest::mouseClick(e.find<QPushButton>("Btn_Cancel"), Qt::LeftButton);
        QVERIFY(!e.dialog->isVisible());
        QCOMPARE(e.dialog->result(), int(QDialog::Rejected));
        QCOMPARE(e.fileBytes(), before);

        // Opening again reads the file, not the cancelled edits.
        QVERIFY(e.open());
        QCOMPARE(e.text("E_EtherCAT_Slave_Name"), QString("Press 7"));
        QCOMPARE(e.find<QComboBox>("CB_CAN_Baudrate")->currentIndex(), -1);
        e.clickOk(); // no selection is saved as such
        // The missing selection is written as -1, as it stands.
        QVERIFY(e.fileBytes().find("<CAN_BAUDRATE>-1</CAN_BAUDRATE>") != std::string::npos);
    }

    void okWithAnErrorKeepsTheDialogOpenAndWritesNothing() {
        Editor e;
        QVERIFY(e.open());
        QLineEdit* node = e.field("E_EtherCAT_Slave_Node_Address");
        node->selectAll();
        QTest::keyClicks(node, "193");
        e.field("E_Ethernet_IP1")->setText("999"); // a later failure: only the first one is shown
        e.clickOk();
        QVERIFY(e.dialog->isVisible());
        // One error prompt, for the node address, which comes before the IP in check order.
        QCOMPARE(e.ws.prompter.shown.size(), size_t(1));
        QCOMPARE(e.ws.prompter.lastKind(), QString("error"));
        QCOMPARE(e.ws.prompter.lastText(),
                 QString("Error EtherCAT Slave!! Node Address must be between 1 and 192"));
        // The failed check writes no file and keeps the typed text.
        QVERIFY(!std::filesystem::exists(e.file()));
        QCOMPARE(node->text(), QString("193"));

        node->selectAll();
        QTest::keyClicks(node, "192");
        e.clickOk();
        // With the node fixed, the next OK reports the IP octet.
        QCOMPARE(e.ws.prompter.lastText(),
                 QString("Error Ethernet!! IP Address 1 must be between 0 and 255"));
        QVERIFY(!std::filesystem::exists(e.file()));
    }

    void damagedFileWarnsAndIsReplacedOnlyOnOk() {
        Editor e;
        const std::string damaged = "<Par_Gen><Ethernet_IP1>10</Par_Gen>";
        e.writeFile(damaged);
        QVERIFY(e.open());
        QCOMPARE(e.ws.prompter.lastKind(), QString("warning"));
        QCOMPARE(e.ws.prompter.lastText(),
                 e.ws.ctx.tr(kEntryFileDamaged) + QString::fromStdString(e.file().string()));
        // A damaged file shows the defaults, here IP 1 as 192 rather than the 10 it held.
        QCOMPARE(e.text("E_Ethernet_IP1"), QString("192"));
        QTest::mouseClick(e.find<QPushButton>("Btn_Cancel"), Qt::LeftButton);
        // Cancel leaves the damaged bytes in place.
        QCOMPARE(e.fileBytes(), damaged);

        QVERIFY(e.open());
        // Opening again warns again, so two prompts have now been shown.
        QCOMPARE(e.ws.prompter.shown.size(), size_t(2));
        e.clickOk();
        QVERIFY(!e.dialog->isVisible());
        // OK replaces the damaged file with one that loads.
        QCOMPARE(loadParGen(e.file()).status, LoadStatus::Loaded);
    }

    void failedSaveNamesTheFileAndKeepsTheDialogOpen() {
        Editor e;
        QVERIFY(e.open());
        QLineEdit* slave = e.field("E_EtherCAT_Slave_Name");
        slave->selectAll();
        QTest::keyClicks(slave, "Kept");
        // Removing the project folder makes the save fail.
        std::filesystem::remove_all(e.project);
        e.clickOk();
        QVERIFY(e.dialog->isVisible());
        QCOMPARE(e.ws.prompter.lastKind(), QString("error"));
        const QString expectedStart =
            e.ws.ctx.tr(kEntryFileNotWritten) + QString::fromStdString(e.file().string()) + "\n";
        QVERIFY2(e.ws.prompter.lastText().startsWith(expectedStart), qPrintable(e.ws.prompter.lastText()));
        // The dialog stays open with the edit kept.
        QCOMPARE(slave->text(), QString("Kept"));
    }

    void panelsCollapseFromTheirHeaderAndFollowTheHeightRule() {
        Editor e;
        QVERIFY(e.open());
        const char* names[] = {"CP_Ethernet_Connection", "CP_EtherCAT_Slave", "CP_CAN", "CP_Ethernet"};
        const char* last[] = {"E_EthConn_Sec_DNS_IP4", "CB_EtherCAT_Slave_Clear_Data", "CB_CAN_ReturnInitVal",
                              "E_Ethernet_GAT4"};
        const char* captions[] = {"1. Ethernet Connection", "2. EtherCAT Slave", "3. CAN", "4. Ethernet"};
        // Panels must appear in order, top to bottom.
        int previousTop = -1;
        for (int i = 0; i < 4; ++i) {
            auto* panel = e.find<CategoryPanel>(names[i]);
            QCOMPARE(panel->caption(), QString(captions[i]));
            QVERIFY(panel->y() > previousTop);
            previousTop = panel->y();
            const QWidget* control = e.find(last[i]);
            // Each expanded panel's height is the bottom of its last control, plus the header
            // height, plus 12.
            QCOMPARE(panel->height(), control->y() + control->height() + CategoryPanel::kHeaderHeight + 12);
        }
        auto* can = e.find<CategoryPanel>("CP_CAN");
        auto* below = e.find<CategoryPanel>("CP_Ethernet");
        const int expanded = can->height();
        const int belowTop = below->y();
        // A click on the header collapses the panel to its header and hides its controls.
        QTest::mouseClick(can->header(), Qt::LeftButton);
        QCOMPARE(can->height(), CategoryPanel::kHeaderHeight);
        QVERIFY(!e.find("CB_CAN_Baudrate")->isVisible());
        // The panel below moves up by the height given back. QTRY_COMPARE waits because the move
        // may happen later in the event loop.
        QTRY_COMPARE(below->y(), belowTop - (expanded - CategoryPanel::kHeaderHeight));
        // A second click restores the height and the position of the panel below.
        QTest::mouseClick(can->header(), Qt::LeftButton);
        QCOMPARE(can->height(), expanded);
        QVERIFY(e.find("CB_CAN_Baudrate")->isVisible());
        QTRY_COMPARE(below->y(), belowTop);
    }

    void panelCaptionsKeepTheStartUpLanguage() {
        Editor e;
        // Only these four catalog entries are changed before Set_Lang runs.
        e.ws.catalog.set(kEntryEthernetConnectionPanel, "Connessione Ethernet");
        e.ws.catalog.set(kEntryDeviceNameLabel, "Nome dispositivo");
        e.ws.catalog.set(kEntryDeviceNameHint, "Inserire il nome");
        e.ws.catalog.set(kEntryParGenCaption, "Imposta comunicazione");
        e.dialog->Set_Lang();
        // Panel captions stay in English, while the label, hint and title follow the catalog.
        QCOMPARE(e.find<CategoryPanel>("CP_Ethernet_Connection")->caption(),
                 QString("1. Ethernet Connection"));
        QCOMPARE(e.find<QLabel>("L_EthConn_Device_Name")->text(), QString("Nome dispositivo"));
        QCOMPARE(e.field("E_EthConn_Device_Name")->toolTip(), QString("Inserire il nome"));
        QCOMPARE(e.dialog->windowTitle(), QString("Imposta comunicazione"));
        // Entries not set here keep their English text.
        QCOMPARE(e.find<QCheckBox>("CB_Ethernet_En_GAT")->text(), QString("Gateway"));
        QCOMPARE(e.find<QPushButton>("Btn_OK")->toolTip(),
                 QString("Confirm and Save the current configuration"));
    }

    void wheelOverThePanelsScrollsTheGroupByLines() {
        Editor e;
        // A height of 300 is less than the panels need, so the scroll area has a range.
        e.dialog->resize(460, 300);
        QVERIFY(e.open());
        QCOMPARE(e.dialog->width(), 460);
        auto* group = e.find<QScrollArea>("CPG");
        QScrollBar* bar = group->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        auto* list = e.find<QComboBox>("CB_CAN_Baudrate");
        list->setCurrentIndex(4);
        // Sends a vertical wheel event at point (5, 5) of the target and reports whether it was
        // accepted.
        auto wheel = [](QWidget* target, int delta) {
            const QPointF at(5, 5);
            QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &event);
            return event.isAccepted();
        };
        const int lines = QApplication::wheelScrollLines();
        // A notch down over the combo box scrolls the group by the wheel-lines setting times the
        // bar's single step, at most to its end.
        QVERIFY(wheel(list, -120));
        QCOMPARE(bar->value(), std::min(bar->maximum(), lines * bar->singleStep()));
        QCOMPARE(list->currentIndex(), 4); // the list under the pointer keeps its choice
        // A notch up over the viewport scrolls back to the top.
        QVERIFY(wheel(group->viewport(), 120));
        QCOMPARE(bar->value(), 0);
    }

    void widthSnapsBackTo460() {
        Editor e;
        QVERIFY(e.open());
        // The width is held at 460, while the height follows the resize.
        e.dialog->resize(700, 820);
        QCOMPARE(e.dialog->width(), 460);
        QCOMPARE(e.dialog->height(), 820);
    }

    void aFailedCheckFocusesItsFieldInAClosedPanel() {
        // The field to fail, the value that fails it, and the panel holding that field.
        struct Case {
            const char* field;
            const char* value;
            const char* panel;
        };
        const Case cases[] = {
            {"E_EthConn_Pri_DNS_IP3", "300", "CP_Ethernet_Connection"},
            {"E_EtherCAT_Slave_Node_Address", "0", "CP_EtherCAT_Slave"},
            {"E_Ethernet_SM2", "256", "CP_Ethernet"},
        };
        for (const Case& c : cases) {
            Editor e;
            QVERIFY(e.open());
            // DNS is switched on so that the DNS octet gets checked.
            e.find<QCheckBox>("CB_EthConn_Enable_DNS")->setChecked(true);
            e.field(c.field)->setText(c.value);
            auto* panel = e.find<CategoryPanel>(c.panel);
            // The panel is collapsed and focus is put elsewhere, so the test can see OK reopen the
            // panel and move the focus.
            panel->setCollapsed(true);
            e.field("E_EthConn_Device_Name")->setFocus();
            e.clickOk();
            QCOMPARE(e.ws.prompter.lastKind(), QString("error"));
            QVERIFY2(!panel->isCollapsed(), c.field);
            // OK expands the panel, focuses the failing field and selects its whole text.
            QCOMPARE(QApplication::focusWidget(), e.field(c.field));
            QCOMPARE(e.field(c.field)->selectedText(), QString(c.value));
        }
    }
};

QTEST_MAIN(ParGenDialogTest)
#include "par_gen_dialog_test.moc"
