// Composing the slave description of a full project: 256 variables in each direction.
#include "esi/esi_writer.h"

#include <benchmark/benchmark.h>

namespace {

// Builds 256 input and 256 output entries with identical contents, cycling through the eight type
// names; entry 5, for example, uses "Array". Every name contains <, > and &, and non-ASCII bytes,
// so composing handles these characters too.
zz::EsiData fullProject() {
    const char* types[] = {"Bool", "Bool", "Bool", "Int16", "Float32", "Array", "String", "UInt8"};
    zz::EsiData data;
    for (int i = 0; i < 256; ++i) {
        const zz::EsiType t = zz::ESI_Data_Type(types[i % 8], 10);
        const std::string name = "Variable <" + std::to_string(i) + "> & caf\xC3\xA9";
        data.inputs.push_back({t.dataType, t.bitLength, name});
        data.outputs.push_back({t.dataType, t.bitLength, name});
    }
    data.inputByteCount = 1000;
    return data;
}

// The data is built once, outside the loop. DoNotOptimize keeps each composed result from being
// discarded.
void BM_ComposeFullDescription(benchmark::State& state) {
    const zz::EsiData data = fullProject();
    for (auto _ : state)
        benchmark::DoNotOptimize(zz::composeEsiFile(data));
}
BENCHMARK(BM_ComposeFullDescription);

} // namespace

BENCHMARK_MAIN();
