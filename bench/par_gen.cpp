// Reading, checking and writing ParGen.xml: what every showing and every OK of the editor costs.
#include "parameters/par_gen.h"

#include "parameters/par_gen_check.h"
#include "tests/support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace {

// One temporary folder shared by both benchmarks, made on the first call and kept until the
// program ends, so creating it stays outside every timed loop.
const std::filesystem::path& benchFolder() {
    static const zz::test::TempFolder folder;
    return folder.path();
}

void BM_LoadAndCheckParGen(benchmark::State& state) {
    const auto file = benchFolder() / "ParGen.xml";
    zz::ParGen values;
    values.Eth_Conn_Enable_DNS = true;
    values.Ethernet_EN_GAT = true;
    // The file is written once before the loop, with two flags set true, so each turn times only
    // the load and the check; a failed save aborts rather than letting every turn read a missing
    // file.
    if (!zz::saveParGen(values, file).ok) std::abort();
    for (auto _ : state) {
        const zz::LoadedParGen loaded = zz::loadParGen(file);
        benchmark::DoNotOptimize(zz::Controllo_dati(loaded.values));
    }
}
BENCHMARK(BM_LoadAndCheckParGen);

// Each turn rewrites the same file with default-constructed values, under a name of its own so it
// never touches the file the load benchmark reads.
void BM_SaveParGen(benchmark::State& state) {
    const auto file = benchFolder() / "ParGen_save.xml";
    const zz::ParGen values;
    for (auto _ : state)
        benchmark::DoNotOptimize(zz::saveParGen(values, file));
}
BENCHMARK(BM_SaveParGen);

} // namespace

BENCHMARK_MAIN();
