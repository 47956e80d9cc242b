// Preparing a device update: the address split of the remembered address and the job document of the
// largest option (firmware and both banks).
#include "update/update_job.h"

#include "common/xml_access.h"
#include "update/address_split.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SplitDottedAddress(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(zz::splitDottedAddress(" 192 . 168 . 2 . 205 "));
}
BENCHMARK(BM_SplitDottedAddress);

void BM_ComposeUpdateJob(benchmark::State& state) {
    const zz::UpdateJob job{"192.168.2.205", zz::UpdateOption::FirmwareAndConfiguration, true,
                            "/opt/zadezorere/MASTER", "/opt/zadezorere/PROJECTS/Plant1"};
    for (auto _ : state) {
        pugi::xml_document doc;
        zz::buildUpdateJob(job, doc);
        benchmark::DoNotOptimize(zz::xmlToString(doc));
    }
}
BENCHMARK(BM_ComposeUpdateJob);

} // namespace

BENCHMARK_MAIN();
