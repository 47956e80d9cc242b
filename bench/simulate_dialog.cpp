// The replay dialog playing a long log as fast as possible through the largest project (every receive
// rule fed, a signal on every variable, eight rows plotted): the window must stay responsive, so no
// turn of its event loop may take longer than 50 ms. Reported: the longest turn and the frames a second.
#include "simulation/ui/simulate_dialog.h"

#include "simulation/can_log.h"
#include "simulation/log_replay.h"
#include "simulation/ui/replay_values_model.h"
#include "support/bench_main.h"
#include "support/dialog_context.h"
#include "support/maximal_project.h"
#include "tests/support/temp_folder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <fstream>

namespace {

using namespace zz;

constexpr int kFrames = 300000;

// The largest project with its signals made the active one, and a folder for the run's files.
struct Workspace : bench::DialogContext {
    Workspace() : DialogContext(bench::maximalProjectWithSignals()) {}
    test::TempFolder folder;
};

// Frames 1 ms apart, each receive entry in turn, with data that changes every frame.
std::filesystem::path writeLog(const std::filesystem::path& folder, const ReplayModel& model) {
    std::vector<const ReplayEntry*> receive;
    for (const ReplayEntry& e : model.entries())
        if (!e.send) receive.push_back(&e);
    const std::filesystem::path file = folder / "long.log";
    std::ofstream out(file, std::ios::binary);
    std::string text;
    for (int i = 0; i < kFrames; ++i) {
        const ReplayEntry& e = *receive[static_cast<std::size_t>(i) % receive.size()];
        CanFrame f;
        f.timeUs = 1700000000000000 + std::int64_t{i} * 1000;
        f.identifier = e.identifier;
        f.extended = e.extended;
        f.length = 8;
        for (int b = 0; b < 8; ++b)
            f.data[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(i * 7 + b);
        appendCandumpLine(f, "can0", text);
    }
    out << text;
    return file;
}

void BM_PlayAsFastAsPossible(benchmark::State& s) {
    Workspace w;
    TFSimulate dialog(w.ctx, nullptr);
    dialog.show();
    QApplication::processEvents();
    if (!dialog.replay()) return s.SkipWithError("the project did not compile");
    const auto log = writeLog(w.folder.path(), dialog.replay()->model());
    if (!dialog.openLog(QString::fromStdString(log.string()))) return s.SkipWithError("the log did not open");
    ReplayValuesModel* inputs = dialog.inputs();
    for (int row = 0, picked = 0; row < inputs->rowCount() && picked < 8; row += 37, ++picked)
        inputs->setPicked(row, true);
    dialog.setSpeed(TFSimulate::AsFastAsPossible);
    qint64 longest = 0;
    std::uint64_t frames = 0;
    double seconds = 0;
    for (auto _ : s) {
        dialog.seekTo(0);
        while (dialog.playing())
            QApplication::processEvents();
        QElapsedTimer played;
        played.start();
        dialog.play();
        while (dialog.playing()) {
            QElapsedTimer turn;
            turn.start();
            QApplication::processEvents();
            longest = std::max(longest, turn.elapsed());
        }
        seconds += static_cast<double>(played.nsecsElapsed()) / 1e9;
        frames += dialog.replay()->model().summary().framesRead;
    }
    s.counters["longest_turn_ms"] = static_cast<double>(longest);
    s.counters["frames_per_s"] = static_cast<double>(frames) / seconds;
    s.counters["timeouts"] = 0;
    for (const EntryCount& c : dialog.replay()->model().summary().timeouts)
        s.counters["timeouts"] += static_cast<double>(c.count);
}
BENCHMARK(BM_PlayAsFastAsPossible)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    return zz::bench::runWithQt(argc, argv);
}
