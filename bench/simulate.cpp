// Replaying a CAN log of 1 000 000 frames through the banks of the largest project (512 receive rules of 8
// bytes, 256 variables a direction), against the floor of only reading the same log and splitting its
// lines into frames. The figure the replay is held to: at most 3 times the floor.
#include "image/compile.h"
#include "simulation/log_replay.h"
#include "support/bench_main.h"
#include "support/maximal_project.h"

#include <benchmark/benchmark.h>
#include <random>
#include <sstream>

namespace {

constexpr std::uint64_t kFrames = 1'000'000;

const zz::ReplayModel& maximalModel() {
    static const zz::ReplayModel model = [] {
        const zz::CompileResult compiled = zz::compileProject(zz::bench::maximalProject(), '.');
        auto load = zz::ReplayModel::fromBanks(compiled.banks.bank1, compiled.banks.bank2);
        if (!load.model) std::abort();
        return std::move(*load.model);
    }();
    return model;
}

// Every receive rule's frame in turn, a millisecond apart, with random bytes.
const std::string& frameLog() {
    static const std::string log = [] {
        std::vector<const zz::ReplayEntry*> receives;
        for (const auto& e : maximalModel().entries())
            if (!e.send) receives.push_back(&e);
        std::mt19937 random(7);
        std::string text;
        text.reserve(kFrames * 48);
        for (std::uint64_t i = 0; i < kFrames; ++i) {
            const zz::ReplayEntry& e = *receives[i % receives.size()];
            zz::CanFrame f;
            f.timeUs = 1'700'000'000'000'000 + static_cast<std::int64_t>(i) * 1000;
            f.identifier = e.identifier;
            f.extended = e.extended;
            f.length = 8;
            for (auto& b : f.data)
                b = static_cast<std::uint8_t>(random());
            zz::appendCandumpLine(f, "can0", text);
        }
        return text;
    }();
    return log;
}

bool readOnly() {
    std::istringstream in(frameLog());
    zz::CanLogReader reader(in);
    zz::LogLine line;
    std::uint64_t frames = 0;
    while (reader.next(line))
        frames += line.kind == zz::LogLineKind::Frame;
    return frames == kFrames;
}

bool replay() {
    std::istringstream in(frameLog());
    zz::LogReplay r(maximalModel());
    r.openStream(in);
    zz::ReplayStep step;
    while (r.step(step))
        step.clear();
    return r.model().summary().framesCarried == kFrames;
}

void BM_ReplayMillionFrames(benchmark::State& state) {
    for (auto _ : state)
        if (!replay()) state.SkipWithError("replay failed");
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(kFrames), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReplayMillionFrames)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ReadLogOnly(benchmark::State& state) {
    for (auto _ : state)
        if (!readOnly()) state.SkipWithError("reading failed");
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(kFrames), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReadLogOnly)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The counter is the figure the replay is held to: its time over the floor's, at most 3.
void BM_ReplayOverReadFloor(benchmark::State& state) {
    frameLog();
    state.counters["replay_over_read"] = zz::bench::timeInTurns(state, replay, readOnly, "replay failed");
}
BENCHMARK(BM_ReplayOverReadFloor)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    return zz::bench::runWithSteadyHeap(argc, argv);
}
