// The live run on Qt's virtual CAN bus (localhost TCP): a peer device plays the machine. The peer opens
// first, so that it is the bus's server and the run a client.
#include "canbus/live_bus.h"
#include "catalog/catalog.h"
#include "catalog/entries.h"
#include "cli/cli.h"
#include "common/atomic_file.h"
#include "image/compile.h"
#include "simulation/log_replay.h"
#include "simulation/replay_text.h"
#include "support/english_text.h"
#include "support/run_cli.h"
#include "support/sample_project.h"
#include "support/temp_folder.h"

#include <QCanBus>
#include <QCanBusFrame>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

namespace zz::test {
namespace {

QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "test_canbus";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

// Runs the event loop until `done` holds or `ms` passed; whether it holds.
bool waitFor(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

void settle(int ms) {
    waitFor([] { return false; }, ms);
}

// The run's device connected, and the bus's server has taken it (a moment after the client connected).
bool connected(const LiveBus& bus) {
    if (!waitFor([&] { return bus.isConnected(); })) return false;
    settle(200);
    return true;
}

ReplayModel plantModel() {
    const CompileResult compiled = compileProject(kSampleProject);
    ReplayModel::Load load = ReplayModel::fromBanks(compiled.banks.bank1, compiled.banks.bank2);
    return std::move(*load.model);
}

struct PeerFrame {
    std::uint32_t id;
    bool extended;
    QByteArray data;
};

// Plant1's sensors and an identifier no rule takes.
const std::vector<PeerFrame> kPlantFrames = {
    {0x181, false, QByteArray::fromHex("0000B041")},
    {0x1A0, false, QByteArray::fromHex("0000904100FF0000")},
    {0x18FF1020, true, QByteArray::fromHex("0102030405060708")},
    {0x7FF, false, QByteArray::fromHex("01")},
    {0x1A1, false, QByteArray::fromHex("4142434445464748")},
    {0x181, false, QByteArray::fromHex("00002041")},
};

// The same frames as a log, 1 ms apart.
std::string plantLog() {
    std::string log;
    std::int64_t t = 1700000000000000;
    for (const PeerFrame& f : kPlantFrames) {
        CanFrame frame;
        frame.timeUs = t += 1000;
        frame.identifier = f.id;
        frame.extended = f.extended;
        frame.length = static_cast<std::uint8_t>(f.data.size());
        std::copy(f.data.begin(), f.data.end(), frame.data.begin());
        appendCandumpLine(frame, "can0", log);
    }
    return log;
}

// The machine's side of the bus.
class Peer {
  public:
    Peer() {
        application();
        QString error;
        device_.reset(QCanBus::instance()->createDevice("virtualcan", "can0", &error));
        EXPECT_TRUE(device_) << error.toStdString();
        EXPECT_TRUE(device_->connectDevice()) << device_->errorString().toStdString();
        waitFor([&] { return device_->state() == QCanBusDevice::ConnectedState; });
    }
    ~Peer() { close(); }
    void send(const PeerFrame& f) {
        QCanBusFrame frame(f.id, f.data);
        frame.setExtendedFrameFormat(f.extended);
        EXPECT_TRUE(device_->writeFrame(frame));
    }
    void sendPlant() {
        for (const PeerFrame& f : kPlantFrames)
            send(f);
    }
    std::vector<QCanBusFrame> received() {
        while (device_ && device_->framesAvailable())
            received_.push_back(device_->readFrame());
        return received_;
    }
    void close() {
        if (!device_) return;
        device_->disconnectDevice();
        device_.reset();
        settle(50);
    }

  private:
    std::unique_ptr<QCanBusDevice> device_;
    std::vector<QCanBusFrame> received_;
};

// A live run of Plant1 on the virtual bus, its steps gathered.
struct Live {
    explicit Live(LiveRun run)
        : bus(std::move(run), [this](const ReplayStep& step) {
              all.events.insert(all.events.end(), step.events.begin(), step.events.end());
              all.sent.insert(all.sent.end(), step.sent.begin(), step.sent.end());
          }) {}
    ReplayStep all;
    LiveBus bus;
};

std::vector<std::string> s2mValues(const ReplayModel& model) {
    std::vector<std::string> values;
    for (std::size_t i = 0; i < model.variables(Direction::SlaveToMaster).size(); ++i)
        values.push_back(model.valueText(Direction::SlaveToMaster, static_cast<int>(i)));
    return values;
}

bool hasEvent(const ReplayStep& step, ReplayEventKind kind) {
    return std::any_of(step.events.begin(), step.events.end(),
                       [&](const ReplayEvent& e) { return e.kind == kind; });
}

class LiveBusTest : public ::testing::Test {
  protected:
    TempFolder folder;
    std::filesystem::path record() const { return folder.path() / "record.log"; }
};

TEST_F(LiveBusTest, ThePeersFramesGiveTheValuesOfTheSameFramesAsALogAndTheRecordReplaysToTheSameSummary) {
    Peer peer;
    LiveRun run(plantModel());
    run.recordTo(record(), "can0");
    Live live(std::move(run));
    ASSERT_FALSE(live.bus.open({"virtualcan", "can0"}, 250000).has_value());
    ASSERT_TRUE(connected(live.bus));
    peer.sendPlant();
    ASSERT_TRUE(waitFor([&] { return live.bus.run().model().summary().framesRead == kPlantFrames.size(); }));
    live.bus.close();
    ASSERT_TRUE(live.bus.run().finish().ok);

    LogReplay replay(plantModel());
    std::istringstream log(plantLog());
    replay.openStream(log);
    ReplayStep step;
    while (replay.step(step))
        step.clear();
    const ReplayModel& liveModel = live.bus.run().model();
    EXPECT_EQ(s2mValues(liveModel), s2mValues(replay.model()));
    EXPECT_EQ(liveModel.summary().framesCarried, 5u);

    LogReplay recorded(plantModel());
    ASSERT_FALSE(recorded.openFile(record()).has_value());
    while (recorded.step(step))
        step.clear();
    EXPECT_EQ(s2mValues(recorded.model()), s2mValues(liveModel));
    const ReplaySummary a = recorded.model().summary(), b = liveModel.summary();
    EXPECT_EQ(a.framesRead, b.framesRead);
    EXPECT_EQ(a.framesCarried, b.framesCarried);
    // The frames sent on timer are not compared: a replay starts the timers at the record's first line,
    // the run at the instant it connected.
    EXPECT_EQ(a.unknownIdentifiers.size(), 1u);
    EXPECT_EQ(a.timeouts.size(), b.timeouts.size());

    const auto rows = live.bus.run().overview().rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().identifier, 0x7FFu); // the one no rule takes comes first
}

TEST_F(LiveBusTest, WithEmulateThePeerReceivesTheConvertersFramesAndWithoutItNothing) {
    const int setpoint = [] {
        const ReplayModel model = plantModel();
        return model.masterVariable("Temperature setpoint");
    }();
    ASSERT_GE(setpoint, 0);
    // What a replay sends for the same master value: the frames simulate --can-out writes.
    LogReplay replay(plantModel());
    std::istringstream log(plantLog());
    replay.openStream(log);
    ReplayStep expected;
    ASSERT_TRUE(replay.step(expected));
    ASSERT_TRUE(replay.write(setpoint, "215", expected));
    std::set<std::pair<std::uint32_t, std::string>> sentByReplay;
    for (const CanFrame& f : expected.sent)
        sentByReplay.emplace(f.identifier,
                             std::string(reinterpret_cast<const char*>(f.data.data()), f.length));
    ASSERT_FALSE(sentByReplay.empty());

    for (const bool emulate : {false, true}) {
        SCOPED_TRACE(emulate ? "emulate" : "listen only");
        Peer peer;
        Live live{LiveRun(plantModel())};
        live.bus.setEmulate(emulate);
        ASSERT_FALSE(live.bus.open({"virtualcan", "can0"}, 0).has_value());
        ASSERT_TRUE(connected(live.bus));
        ASSERT_TRUE(live.bus.write(setpoint, "215"));
        settle(300); // three periods of the cyclic frame
        EXPECT_GE(live.all.sent.size(), 3u);
        const auto received = peer.received();
        if (!emulate) {
            EXPECT_TRUE(received.empty());
            continue;
        }
        ASSERT_GE(received.size(), 3u);
        for (const QCanBusFrame& f : received) {
            const QByteArray data = f.payload();
            EXPECT_TRUE(sentByReplay.count({f.frameId(), data.toStdString()}) || f.frameId() == 0x202 ||
                        f.frameId() == 0x1FFFF000)
                << std::hex << f.frameId();
        }
        // The on-change frame of the setpoint, with its bytes as the replay has them.
        EXPECT_TRUE(std::any_of(received.begin(), received.end(), [&](const QCanBusFrame& f) {
            return f.frameId() == 0x201 && sentByReplay.count({0x201, f.payload().toStdString()});
        }));
    }
}

TEST_F(LiveBusTest, AnInterfaceThatCannotBeOpenedSaysWhyAndLeavesNothingOpen) {
    application();
    const struct {
        CanInterfaceName name;
        const char* says;
    } cases[] = {
        {{"noplugin", "can0"}, "noplugin"},       // Qt's own text names the plugin
        {{"virtualcan", "nosuch"}, "can0, can1"}, // a name the plugin does not list
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.plugin + ":" + c.name.name);
        Live live{LiveRun(plantModel())};
        const auto failure = live.bus.open(c.name, 250000);
        ASSERT_TRUE(failure.has_value());
        EXPECT_NE(englishText(*failure).find(c.says), std::string::npos) << englishText(*failure);
        EXPECT_FALSE(live.bus.isOpen());
    }
    // Through the command line: exit status 1 with the text.
    const CliRun run =
        runCli({"live", kSampleProject.string(), "--interface", "noplugin:can0", "--duration", "1"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("The CAN interface cannot be opened: "), std::string::npos) << run.err;
}

TEST_F(LiveBusTest, ALostConnectionIsAnEventClosesTheDeviceAndLeavesTheRecordWhole) {
    application();
    // The bus's server in a process of its own that ends after two seconds: the command line on the bus.
    QProcess server;
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start(ZZ_CLI_PATH, {"live", QString::fromStdString(kSampleProject.string()), "--interface",
                               "virtualcan:can0", "--duration", "2"});
    ASSERT_TRUE(server.waitForStarted());
    QByteArray said;
    ASSERT_TRUE(waitFor([&] {
        said += server.readAll();
        return said.contains("Server") && said.contains("\n");
    }));
    if (!said.contains("listening"))
        GTEST_SKIP() << "the bus's server runs in this process already (ctest runs each case on its own)";

    Peer peer;
    LiveRun run(plantModel());
    run.recordTo(record(), "can0");
    Live live(std::move(run));
    bool closed = false;
    live.bus.onClosed([&] { closed = true; });
    ASSERT_FALSE(live.bus.open({"virtualcan", "can0"}, 0).has_value());
    ASSERT_TRUE(connected(live.bus));
    peer.sendPlant();
    ASSERT_TRUE(waitFor([&] { return live.bus.run().model().summary().framesRead == kPlantFrames.size(); }));
    ASSERT_TRUE(waitFor([&] { return closed; }, 10000)); // the server ends
    server.waitForFinished();
    EXPECT_FALSE(live.bus.isOpen());
    EXPECT_TRUE(hasEvent(live.all, ReplayEventKind::ConnectionLost));
    ASSERT_TRUE(live.bus.run().finish().ok);

    LogReplay recorded(plantModel());
    ASSERT_FALSE(recorded.openFile(record()).has_value());
    ReplayStep step;
    while (recorded.step(step))
        step.clear();
    EXPECT_EQ(recorded.model().summary().framesRead, kPlantFrames.size());
    EXPECT_EQ(recorded.model().summary().malformedLines, 0u);
}

TEST_F(LiveBusTest, CtrlCEndsTheCommandWithTheRecordAndTheCsvWhole) {
    Peer peer;
    const auto csv = folder.path() / "changes.csv";
    QProcess cli;
    cli.start(ZZ_CLI_PATH, {"live", QString::fromStdString(kSampleProject.string()), "--interface",
                            "virtualcan:can0", "--record", QString::fromStdString(record().string()), "--csv",
                            QString::fromStdString(csv.string())});
    ASSERT_TRUE(cli.waitForStarted());
    // The machine keeps sending until the command has taken its frames for a while.
    for (int i = 0; i < 100; ++i) {
        peer.sendPlant();
        settle(10);
    }
    ::kill(static_cast<pid_t>(cli.processId()), SIGINT);
    ASSERT_TRUE(waitFor([&] { return cli.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const std::string out = cli.readAllStandardOutput().toStdString();
    EXPECT_NE(out.find("Identifiers on the bus:\n0x7FF: "), std::string::npos) << out;
    // Plant1 sends on its timers; without --emulate the summary says that none went on the bus.
    EXPECT_NE(out.find("None of the frames sent was put on the bus"), std::string::npos) << out;
    // There is no log: the times count from the first frame the interface received.
    EXPECT_NE(out.find(" s after the first frame received, received at "), std::string::npos) << out;
    EXPECT_EQ(out.find("log's first frame"), std::string::npos) << out;

    std::string recordText, csvText;
    ASSERT_TRUE(readWholeFile(record(), recordText));
    ASSERT_TRUE(readWholeFile(csv, csvText));
    EXPECT_EQ(recordText.back(), '\n');
    EXPECT_NE(recordText.find(" can0 181#0000B041 R\n"), std::string::npos);
    EXPECT_EQ(csvText.rfind("time,direction,variable,value\n", 0), 0u);
    EXPECT_NE(csvText.find(",S2M,Boiler temperature,"), std::string::npos) << csvText;
}

} // namespace
} // namespace zz::test
