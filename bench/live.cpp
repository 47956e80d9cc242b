// The replay window on a live bus at 8 000 frames a second (a 1 Mbit/s bus at full load) through the
// largest project, every receive rule fed in turn: the run must keep up, the window's longest event-loop
// turn stay under 50 ms, and the model take at most a quarter of a core. A peer device on Qt's virtual
// bus (in this process) sends the frames. Reported: the frames taken a second, the longest turn, and the
// process's CPU share, an upper bound of the model's, since the peer and the bus's server count in it.
#include "simulation/ui/live_panel.h"
#include "simulation/ui/simulate_dialog.h"
#include "support/bench_main.h"
#include "support/dialog_context.h"
#include "support/maximal_project.h"
#include "tests/support/temp_folder.h"

#include <QApplication>
#include <QCanBus>
#include <QCanBusFrame>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <memory>
#include <sys/resource.h>

namespace {

using namespace zz;

constexpr int kFramesPerSecond = 8000;
constexpr int kSeconds = 5;

// The largest project with its signals made the active one, and a folder for the run's files.
struct Workspace : bench::DialogContext {
    Workspace() : DialogContext(bench::maximalProjectWithSignals()) {}
    test::TempFolder folder;
};

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_LiveAtFullLoad(benchmark::State& s) {
    std::unique_ptr<QCanBusDevice> peer(QCanBus::instance()->createDevice("virtualcan", "can0"));
    if (!peer || !peer->connectDevice()) return s.SkipWithError("the virtual bus cannot be opened");
    Workspace w;
    TFSimulate dialog(w.ctx, nullptr);
    dialog.show();
    dialog.setSource(TFSimulate::LiveInterface);
    dialog.live()->choose("virtualcan", "can0");
    if (!dialog.live()->connectBus()) return s.SkipWithError("the window did not connect");
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        QApplication::processEvents();
    std::vector<const ReplayEntry*> receive;
    for (const ReplayEntry& e : dialog.live()->bus()->run().model().entries())
        if (!e.send) receive.push_back(&e);

    qint64 longest = 0;
    double cpu = 0, wall = 0;
    std::uint64_t sent = 0;
    for (auto _ : s) {
        const double cpuBefore = cpuSeconds();
        QElapsedTimer clock, sinceLast;
        clock.start();
        sinceLast.start();
        // A timer every millisecond sends the frames due by then; the time between its firings beyond
        // that millisecond is how long the window's other work kept the event loop.
        QTimer pace;
        pace.setTimerType(Qt::PreciseTimer);
        QEventLoop loop;
        QObject::connect(&pace, &QTimer::timeout, &loop, [&] {
            longest = std::max(longest, sinceLast.restart());
            if (clock.elapsed() >= kSeconds * 1000) return loop.quit();
            const auto due = static_cast<std::uint64_t>(clock.elapsed()) * kFramesPerSecond / 1000;
            for (; sent < due; ++sent) {
                const ReplayEntry& e = *receive[sent % receive.size()];
                QByteArray data(8, 0);
                for (int b = 0; b < 8; ++b)
                    data[b] = static_cast<char>(sent * 7 + static_cast<std::uint64_t>(b));
                QCanBusFrame f(e.identifier, data);
                f.setExtendedFrameFormat(e.extended);
                peer->writeFrame(f);
            }
        });
        pace.start(1);
        loop.exec();
        wall += static_cast<double>(clock.nsecsElapsed()) / 1e9;
        cpu += cpuSeconds() - cpuBefore;
    }
    QElapsedTimer drain;
    drain.start();
    while (drain.elapsed() < 500)
        QApplication::processEvents();
    const std::uint64_t taken = dialog.live()->bus()->run().model().summary().framesRead;
    s.counters["frames_sent"] = static_cast<double>(sent);
    s.counters["frames_taken"] = static_cast<double>(taken);
    s.counters["frames_per_s"] = static_cast<double>(taken) / wall;
    s.counters["longest_turn_ms"] = static_cast<double>(longest); // between two 1 ms firings
    s.counters["cpu_share"] = cpu / wall;
    dialog.live()->disconnectBus();
    peer->disconnectDevice();
}
BENCHMARK(BM_LiveAtFullLoad)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    return zz::bench::runWithQt(argc, argv);
}
