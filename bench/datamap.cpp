// The data map of the largest project the editors can make (see support/maximal_project.h) against the
// compile of the same project: the map reads the same files and must never take longer.
#include "datamap/data_map.h"
#include "image/compile_project.h"
#include "support/bench_main.h"
#include "support/maximal_project.h"

#include <benchmark/benchmark.h>

namespace {

using zz::bench::compileOnce;
using zz::bench::maximalProject;

bool analyseOnce(const std::filesystem::path& folder) {
    const zz::DataMap map = zz::analyseProject(folder);
    benchmark::DoNotOptimize(map.findings.data());
    return map.fileProblems.empty() && map.of(zz::Direction::SlaveToMaster).frames.size() == 512;
}

void BM_AnalyseMaximalProject(benchmark::State& state) {
    const auto& folder = maximalProject();
    for (auto _ : state)
        if (!analyseOnce(folder)) state.SkipWithError("the map did not read the project");
}
BENCHMARK(BM_AnalyseMaximalProject)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The counter is the figure the map is held to: its time over the compile's, at most 1.
void BM_AnalysisOverCompile(benchmark::State& state) {
    const auto& folder = maximalProject();
    state.counters["analysis_over_compile"] = zz::bench::timeInTurns(
        state, [&] { return analyseOnce(folder); }, [&] { return compileOnce(folder); },
        "the map or the compile failed");
}
BENCHMARK(BM_AnalysisOverCompile)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The same against the compile as step 7 and the command-line tool run it, which also writes the two
// bank files: what the user waits for.
void BM_AnalysisOverCompileToBankFiles(benchmark::State& state) {
    const auto& folder = maximalProject();
    state.counters["analysis_over_compile_to_bank_files"] = zz::bench::timeInTurns(
        state, [&] { return analyseOnce(folder); },
        [&] { return !zz::compileProjectToBankFiles(folder).has_value(); }, "the map or the compile failed");
}
BENCHMARK(BM_AnalysisOverCompileToBankFiles)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    return zz::bench::runWithSteadyHeap(argc, argv);
}
