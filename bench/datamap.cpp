// The data map of the largest project the editors can make (see support/maximal_project.h) against the
// compile of the same project, which reads the same files: the map must never take longer than the
// compile the user runs.
#include "datamap/data_map.h"
#include "image/compile_project.h"
#include "support/bench_main.h"
#include "support/maximal_project.h"

#include <benchmark/benchmark.h>

namespace {

using zz::bench::compileOnce;
using zz::bench::maximalProject;
using zz::bench::maximalProjectWithSignals;

bool analyseOnce(const std::filesystem::path& folder) {
    const zz::DataMap map = zz::analyseProject(folder);
    benchmark::DoNotOptimize(map.findings.data());
    return map.fileProblems.empty() && map.of(zz::Direction::SlaveToMaster).frames.size() == 512;
}

void analyseEach(benchmark::State& state, const std::filesystem::path& folder) {
    for (auto _ : state)
        if (!analyseOnce(folder)) state.SkipWithError("the map did not read the project");
}

void BM_AnalyseMaximalProject(benchmark::State& state) {
    analyseEach(state, maximalProject());
}
BENCHMARK(BM_AnalyseMaximalProject)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_AnalyseMaximalProjectWithSignals(benchmark::State& state) {
    analyseEach(state, maximalProjectWithSignals());
}
BENCHMARK(BM_AnalyseMaximalProjectWithSignals)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The map's time over the compile's work in memory alone (reading the files and laying out both banks,
// writing nothing): how much of that work the map costs. Reading the files is most of both; the map's
// findings, which have no counterpart in the compile, keep it above 1.
void BM_AnalysisOverCompile(benchmark::State& state) {
    const auto& folder = maximalProject();
    state.counters["analysis_over_compile"] = zz::bench::timeInTurns(
        state, [&] { return analyseOnce(folder); }, [&] { return compileOnce(folder); },
        "the map or the compile failed");
}
BENCHMARK(BM_AnalysisOverCompile)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The map's time over the compile as step 7 and the command-line tool run it, which also writes the two
// bank files, as the counter `name`.
void overCompileToBankFiles(benchmark::State& state, const std::filesystem::path& folder, const char* name) {
    state.counters[name] = zz::bench::timeInTurns(
        state, [&] { return analyseOnce(folder); },
        [&] { return !zz::compileProjectToBankFiles(folder).has_value(); }, "the map or the compile failed");
}

// The counter is the figure the map is held to, at most 1. Step 7 runs the map before that compile, so
// the map never keeps the user waiting longer than the compile does.
void BM_AnalysisOverCompileToBankFiles(benchmark::State& state) {
    overCompileToBankFiles(state, maximalProject(), "analysis_over_compile_to_bank_files");
}
BENCHMARK(BM_AnalysisOverCompileToBankFiles)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The same figure with 2048 imported signals to find and to compare with their rules' bytes.
void BM_AnalysisWithSignalsOverCompileToBankFiles(benchmark::State& state) {
    overCompileToBankFiles(state, maximalProjectWithSignals(),
                           "analysis_with_signals_over_compile_to_bank_files");
}
BENCHMARK(BM_AnalysisWithSignalsOverCompileToBankFiles)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    return zz::bench::runWithSteadyHeap(argc, argv);
}
