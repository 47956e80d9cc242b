// The replay window on a live interface (Qt's virtual CAN bus, a peer device playing the machine): the
// values move as frames come, the Bus page lists the identifiers with the untaken first, Record writes
// a whole log on Disconnect, Emulate sends the converter's frames and nothing goes out without it, an
// interface that cannot be opened is told, and closing the window closes the device.
#include "catalog/entries.h"
#include "shell/project_store.h"
#include "simulation/ui/bus_table_model.h"
#include "simulation/ui/live_panel.h"
#include "simulation/ui/replay_values_model.h"
#include "simulation/ui/replay_window_project.h"
#include "simulation/ui/simulate_dialog.h"
#include "support/test_workspace.h"

#include <QCanBus>
#include <QCanBusFrame>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <fstream>
#include <memory>
#include <sstream>

using namespace zz;
namespace fs = std::filesystem;

namespace {

// The machine: the bus's server, opened before the window connects.
struct Peer {
    std::unique_ptr<QCanBusDevice> device{QCanBus::instance()->createDevice("virtualcan", "can0")};
    Peer() {
        QVERIFY(device->connectDevice());
        QTRY_VERIFY(device->state() == QCanBusDevice::ConnectedState);
    }
    void send(quint32 id, const char* hex) {
        QVERIFY(device->writeFrame(QCanBusFrame(id, QByteArray::fromHex(hex))));
    }
    std::vector<QCanBusFrame> received() {
        std::vector<QCanBusFrame> frames;
        while (device->framesAvailable())
            frames.push_back(device->readFrame());
        return frames;
    }
};

struct Window {
    test::TestWorkspace ws;
    TFSimulate dialog{ws.ctx, nullptr};

    Window() {
        createProject(ws.state, "Plant1");
        const fs::path project = ws.state.activeProjectFolder;
        test::writeReplayWindowProject(project, 0);
        dialog.show();
        dialog.setSource(TFSimulate::LiveInterface);
    }
    bool connectTo(const QString& interface) {
        dialog.live()->choose("virtualcan", interface);
        dialog.findChild<QPushButton*>("Btn_Connect")->click();
        return dialog.live()->connected();
    }
    QString cell(QAbstractItemModel* m, int row, int column) const {
        return m->data(m->index(row, column), Qt::DisplayRole).toString();
    }
};

} // namespace

class LiveWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void theValuesFollowTheBusAndTheRecordIsWholeOnDisconnect() {
        Peer peer;
        Window w;
        const fs::path record = w.ws.folder() / "record.log";
        w.ws.prompter.saveAnswers = {QString::fromStdString(record.string())};
        w.dialog.findChild<QPushButton*>("Btn_Record")->click();
        QVERIFY(w.connectTo("can0"));
        QTRY_VERIFY(w.dialog.live()->bus()->isConnected());
        ReplayValuesModel* in = w.dialog.inputs();
        QCOMPARE(w.cell(in, 0, ReplayValuesModel::Value), QString("21.5"));
        QTest::qWait(200); // the bus's server takes the client a moment after the client is connected
        peer.send(0x181, "0000C841"); // 25.0
        peer.send(0x182, "01");       // no rule takes it
        QTRY_COMPARE(int(w.dialog.live()->bus()->run().model().summary().framesRead), 2);
        QTRY_COMPARE(w.cell(in, 0, ReplayValuesModel::Value), QString("25"));
        // The Bus page: the identifier no rule takes first.
        QAbstractItemModel* bus = w.dialog.bus();
        QTRY_COMPARE(bus->rowCount(), 2);
        QCOMPARE(w.cell(bus, 0, BusTableModel::Identifier), QString("0x182"));
        QCOMPARE(w.cell(bus, 0, BusTableModel::Rule), QString("none"));
        QCOMPARE(w.cell(bus, 1, BusTableModel::Data), QString("00 00 C8 41"));
        QVERIFY(w.cell(bus, 1, BusTableModel::Rule).startsWith("receive rule row 1"));

        w.dialog.findChild<QPushButton*>("Btn_Disconnect")->click();
        QVERIFY(!w.dialog.live()->connected());
        QCOMPARE(w.cell(in, 0, ReplayValuesModel::Value), QString("25")); // the run's values stay in view
        // There is no log: the summary's times count from the first frame the interface received.
        const auto* summary = w.dialog.findChild<QPlainTextEdit*>("M_Summary");
        QTRY_VERIFY2(summary->toPlainText().contains(" s after the first frame received, received at "),
                     qPrintable(summary->toPlainText()));
        std::ifstream in2(record);
        std::stringstream text;
        text << in2.rdbuf();
        QVERIFY2(text.str().find(" can0 181#0000C841 R\n") != std::string::npos, text.str().c_str());
        QVERIFY(text.str().find(" can0 182#01 R\n") != std::string::npos);
    }

    void emulateSendsTheConvertersFramesAndNothingWithoutIt() {
        Peer peer;
        for (const bool emulate : {false, true}) {
            Window w;
            QVERIFY(!w.dialog.findChild<QCheckBox*>("CB_Emulate")->isChecked()); // off by default
            QVERIFY(!w.dialog.findChild<QLabel*>("L_Emulate_Warning")->text().isEmpty());
            w.dialog.live()->setEmulate(emulate);
            QVERIFY(w.connectTo("can0"));
            QTRY_VERIFY(w.dialog.live()->bus()->isConnected());
            ReplayValuesModel* out = w.dialog.outputs();
            QVERIFY(out->setData(out->index(0, ReplayValuesModel::Value), "515", Qt::EditRole));
            QTRY_COMPARE(w.dialog.sentFrames()->rowCount(), 1);
            QTest::qWait(200);
            const auto frames = peer.received();
            if (!emulate) {
                QVERIFY(frames.empty());
                continue;
            }
            QCOMPARE(int(frames.size()), 1);
            QCOMPARE(frames[0].frameId(), quint32(0x201));
            QCOMPARE(frames[0].payload().toHex(), QByteArray("0302")); // 515, least significant byte first
        }
    }

    void anInterfaceThatCannotBeOpenedIsToldAndClosingTheWindowClosesTheDevice() {
        Peer peer;
        {
            Window w;
            QVERIFY(!w.connectTo("nosuch"));
            QCOMPARE(int(w.ws.prompter.shown.size()), 1);
            QCOMPARE(w.ws.prompter.shown.front().kind, QString("error"));
            QVERIFY(w.ws.prompter.shown.front().text.contains("can0, can1"));
            QVERIFY(w.connectTo("can0"));
            w.dialog.close();
            QVERIFY(!w.dialog.live()->connected());
        }
    }
};

QTEST_MAIN(LiveWindowTest)
#include "live_window_test.moc"
