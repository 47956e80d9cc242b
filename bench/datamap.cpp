// The data map of the largest project the editors can make (see support/maximal_project.h) against the
// compile of the same project: the map reads the same files and must never take longer.
#include "datamap/data_map.h"
#include "image/compile.h"
#include "support/maximal_project.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using zz::bench::maximalProject;

bool compileOnce(const std::filesystem::path& folder) {
    zz::CompileResult r = zz::compileProject(folder, '.');
    benchmark::DoNotOptimize(r.banks.bank2.data());
    return !r.failure;
}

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
BENCHMARK(BM_AnalyseMaximalProject)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The two in turns within one loop, so that a busy moment of the machine weighs on both alike. The
// counter is the figure the map is held to: its time over the compile's, at most 1.
void BM_AnalysisOverCompile(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto& folder = maximalProject();
    Clock::duration analysing{};
    Clock::duration compiling{};
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!analyseOnce(folder)) state.SkipWithError("the map did not read the project");
        const auto analysed = Clock::now();
        if (!compileOnce(folder)) state.SkipWithError("compile failed");
        compiling += Clock::now() - analysed;
        analysing += analysed - start;
    }
    state.counters["analysis_ms"] = std::chrono::duration<double, std::milli>(analysing).count() /
                                    static_cast<double>(state.iterations());
    state.counters["compile_ms"] = std::chrono::duration<double, std::milli>(compiling).count() /
                                   static_cast<double>(state.iterations());
    state.counters["analysis_over_compile"] =
        static_cast<double>(analysing.count()) / static_cast<double>(compiling.count());
}
BENCHMARK(BM_AnalysisOverCompile)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
