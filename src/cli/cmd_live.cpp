// zadezorere-cli live: the project's banks run on a CAN interface's live traffic, until a duration ends
// or Ctrl+C (SIGINT, SIGTERM) stops it; the record and the CSV are whole either way.
#include "canbus/live_bus.h"
#include "catalog/catalog.h"
#include "catalog/entries.h"
#include "cli/replay_output.h"
#include "common/atomic_file.h"
#include "common/hex_text.h"
#include "simulation/replay_text.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <csignal>
#include <ostream>

namespace zz::cli {
namespace {

// The options of a live run as parsed from the command line. interface keeps its default value
// when --interface does not parse. durationMs holds --duration converted from seconds, so 5
// becomes 5000.
struct LiveOptions {
    std::filesystem::path project;
    CanInterfaceName interface;
    std::optional<std::uint32_t> bitRate;
    std::string record, outputs, csv;
    std::optional<std::int64_t> durationMs;
    bool emulate = false;
    bool json = false;
};

// Written only by the signal handler and read by the stop-watch timer. A volatile sig_atomic_t is
// the type a handler may write.
volatile std::sig_atomic_t stopAsked = 0;

extern "C" void askToStop(int) {
    stopAsked = 1;
}

// SIGINT and SIGTERM ask the run to stop, for the time it runs; the handlers before come back after.
class StopSignals {
  public:
    // Clears any stop request left from an earlier run, then points SIGINT and SIGTERM at one
    // handler with no extra flags. The previous actions are saved for the destructor to put back.
    // Copying is deleted, because a copy's destructor would restore the handlers a second time.
    StopSignals() {
        stopAsked = 0;
        struct sigaction action {};
        action.sa_handler = askToStop;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &oldInt_);
        sigaction(SIGTERM, &action, &oldTerm_);
    }
    ~StopSignals() {
        sigaction(SIGINT, &oldInt_, nullptr);
        sigaction(SIGTERM, &oldTerm_, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

  private:
    struct sigaction oldInt_ {};
    struct sigaction oldTerm_ {};
};

// The event loop Qt's CAN bus module needs; the command line's own when it has one already.
class EventLoopApplication {
  public:
    // Creates a QCoreApplication only when none exists yet. It is owned by app_, which is declared
    // last and so destroyed before argc_ and argv_, which Qt requires to stay valid for the
    // application's whole lifetime.
    EventLoopApplication() {
        if (!QCoreApplication::instance()) app_ = std::make_unique<QCoreApplication>(argc_, argv_);
    }

  private:
    int argc_ = 1;
    // Sized for the 14 characters of the name plus the terminating zero.
    char name_[15] = "zadezorere-cli";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QCoreApplication> app_;
};

// Adds one JSON object per identifier seen on the bus. taken_by names the model entry only when
// entry is not negative, and rate is none when the row cannot give one.
void addBus(ReportNode& list, const std::vector<BusIdentifier>& rows, const ReplayModel& model,
            const Catalog& english) {
    for (const BusIdentifier& row : rows) {
        ReportNode& o = list.object("");
        o.add("identifier", canIdentifierHex(row.identifier, row.extended));
        o.addFlag("extended", row.extended);
        o.add("count", row.count);
        if (const auto rate = row.rate())
            o.addReal("rate", *rate);
        else
            o.addNone("rate");
        o.add("last_data", dataText(row.last));
        if (row.entry >= 0)
            o.add("taken_by",
                  english.compose(entryLabel(model.entries()[static_cast<std::size_t>(row.entry)])));
        else
            o.addNone("taken_by");
        o.addFlag("other_frame_type", row.otherTypeEntry >= 0);
        o.addFlag("shorter_than_dim", row.shorterThanDim);
    }
}

LiveOptions liveOptions(const Arguments& args) {
    LiveOptions o;
    o.project = args.project();
    if (const auto name = parseCanInterface(args.value("--interface"))) o.interface = *name;
    if (args.has("--bitrate")) o.bitRate = static_cast<std::uint32_t>(std::stoul(args.value("--bitrate")));
    if (args.has("--duration")) o.durationMs = std::stoll(args.value("--duration")) * 1000;
    o.record = args.value("--record");
    o.outputs = args.value("--outputs");
    o.csv = args.value("--csv");
    o.emulate = args.has("--emulate");
    o.json = args.has("--json");
    return o;
}

} // namespace

int runLive(const Arguments& args, const Env& env) {
    const LiveOptions o = liveOptions(args);
    // An interface that does not parse leaves plugin empty and is reported as a usage error.
    if (o.interface.plugin.empty())
        return usageError(env, "--interface takes PLUGIN:NAME, such as socketcan:can0");
    const Catalog english = englishCatalog();

    auto model = replayModelOf(o.project, {}, false, env);
    if (!model) return kFailed;
    // --bitrate overrides the bit rate the project model gives.
    const std::uint32_t bitRate = o.bitRate.value_or(model->bitRate());
    LiveRun run(std::move(*model));
    if (!o.outputs.empty()) {
        auto writes = readOutputsFile(o.outputs, env);
        if (!writes) return kFailed;
        run.setMasterWrites(std::move(*writes));
    }
    if (!o.record.empty()) run.recordTo(o.record, o.interface.name);

    std::optional<AtomicFileWriter> csv;
    if (!o.csv.empty()) {
        csv.emplace(o.csv);
        csv->write(csvHeading(false));
    }
    // Written in pieces, so that a long run needs no more memory than a short one.
    constexpr std::size_t kPiece = 1 << 16;
    std::string csvText;

    EventLoopApplication application;
    // The callback reaches the run through bus, which can only be set once live has been
    // constructed.
    LiveBus* bus = nullptr;
    LiveBus live(std::move(run), [&](const ReplayStep& step) {
        const LiveRun& r = bus->run();
        printEvents(step, r.origin(), english, env);
        if (!csv) return;
        appendCsvRows(step, r.model(), r.origin(), false, csvText);
        // std::exchange hands the buffered text to write and leaves csvText empty for the next
        // rows.
        if (csvText.size() > kPiece) csv->write(std::exchange(csvText, {}));
    });
    bus = &live;
    live.setEmulate(o.emulate);
    if (const auto failure = live.open(o.interface, bitRate)) {
        env.err << "zadezorere-cli: " << english.compose(Message::entry(kEntryLiveNotOpened).then(*failure))
                << "\n";
        return kFailed;
    }

    QEventLoop loop;
    bool lost = false;
    // Any close reported through onClosed marks the run as lost and ends the loop. A lost run
    // makes the exit status a failure.
    live.onClosed([&] {
        lost = true;
        loop.quit();
    });
    // The handlers are installed only after the bus has opened, and they are restored when signals
    // goes out of scope at return.
    const StopSignals signals;
    QTimer stopWatch;
    // The handler only sets a flag. This 50 ms poll turns the flag into loop.quit on Qt's thread,
    // so a stop takes effect within about one tick.
    QObject::connect(&stopWatch, &QTimer::timeout, &loop, [&] {
        if (stopAsked) loop.quit();
    });
    stopWatch.start(50);
    // Without --duration the loop runs until a signal arrives or the bus closes.
    if (o.durationMs)
        QTimer::singleShot(std::chrono::milliseconds(*o.durationMs), &loop, [&] { loop.quit(); });
    loop.exec();
    live.close();

    const LiveRun& r = live.run();
    int status = lost ? kFailed : kOk;
    // The last buffered rows are written before commit. If commit fails, the status becomes a
    // failure, but the summary below is still printed.
    if (csv) {
        csv->write(csvText);
        if (const SaveResult saved = csv->commit(); !saved.ok) {
            env.err << "zadezorere-cli: " << saved.error << "\n";
            status = kFailed;
        }
    }
    // finish writes the record when one was asked for. A failure marks the status as failed but
    // does not skip the summary.
    if (const SaveResult saved = live.run().finish(); !saved.ok) {
        env.err << "zadezorere-cli: "
                << english.compose(Message::entry(kEntryLiveRecordNotWritten).then(saved.error)) << "\n";
        status = kFailed;
    }
    // The bus overview rows feed both the JSON report and the text lines.
    const auto rows = r.overview().rows();
    if (o.json) {
        ReportNode root = jsonReport(r.model(), english, false, FrameSource::LiveBus);
        addBus(root.list("bus"), rows, r.model(), english);
        printJson(root, env.out);
    } else {
        for (const Message& line :
             summaryLines(r.model().summary(), r.model(), LogRead::Whole, FrameSource::LiveBus))
            env.out << english.compose(line) << "\n";
        // Without the user's choice nothing goes on the bus: the count above must not read as frames sent.
        if (!o.emulate && r.model().summary().framesSent > 0)
            env.out << english.compose(Message::entry(kEntryLiveNotEmulated)) << "\n";
        for (const Message& line : overviewLines(rows, r.model()))
            env.out << english.compose(line) << "\n";
    }
    return status;
}

} // namespace zz::cli
