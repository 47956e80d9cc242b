// Compiling the largest project the editors can make (see support/maximal_project.h), against the
// floor of only parsing the same five files with pugixml.
#include "support/bench_main.h"
#include "support/maximal_project.h"
#include "workspace/project_paths.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <pugixml.hpp>

namespace {

using zz::bench::compileOnce;
using zz::bench::maximalProject;

// The floor: reading and parsing the five files, nothing else.
void parseOnce(const zz::ProjectPaths& paths) {
    for (const auto* file : {&paths.parGen(), &paths.canReceive(), &paths.canSend(), &paths.etherCATGroup(),
                             &paths.etherCATSlave()}) {
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_file(file->c_str()));
    }
}

void BM_CompileMaximalProject(benchmark::State& state) {
    const auto& folder = maximalProject();
    for (auto _ : state)
        if (!compileOnce(folder)) state.SkipWithError("compile failed");
}
BENCHMARK(BM_CompileMaximalProject)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_ParseMaximalProjectOnly(benchmark::State& state) {
    const zz::ProjectPaths paths = zz::projectPaths(maximalProject());
    for (auto _ : state)
        parseOnce(paths);
}
BENCHMARK(BM_ParseMaximalProjectOnly)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The counter is the figure the compile is held to: its time over the floor's, at most 2.
void BM_CompileOverParseFloor(benchmark::State& state) {
    const auto& folder = maximalProject();
    const zz::ProjectPaths paths = zz::projectPaths(folder);
    state.counters["compile_over_parse"] = zz::bench::timeInTurns(
        state, [&] { return compileOnce(folder); },
        [&] {
            parseOnce(paths);
            return true;
        },
        "compile failed");
}
BENCHMARK(BM_CompileOverParseFloor)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    return zz::bench::runWithSteadyHeap(argc, argv);
}
