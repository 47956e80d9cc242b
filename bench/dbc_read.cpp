// Reading the largest of the sample CAN databases shared beside the project, against the least any
// reader of it must do: read the file and split it into lines. The reading is held to at most three times
// that floor, and the import plan of all its messages to at most the reading.
#include "candb/dbc_reader.h"
#include "canimport/import_plan.h"
#include "common/atomic_file.h"
#include "common/text_decoding.h"
#include "support/bench_main.h"
#include "support/maximal_project.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string_view>
#include <vector>

namespace {

// The largest .dbc file of the shared folder; empty when there is none.
const std::filesystem::path& largestDbcFile() {
    static const std::filesystem::path largest = [] {
        std::filesystem::path found;
        std::uintmax_t size = 0;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(ZZ_SHARED_DIR "/can/dbc", ec))
            if (e.path().extension() == ".dbc" && e.file_size() > size)
                found = e.path(), size = e.file_size();
        return found;
    }();
    return largest;
}

bool readOnce(const std::filesystem::path& file) {
    const zz::DbcReadResult r = zz::readDbcFile(file);
    benchmark::DoNotOptimize(&r);
    return std::holds_alternative<zz::CanDatabase>(r);
}

bool splitOnce(const std::filesystem::path& file) {
    std::string bytes;
    if (!zz::readWholeFile(file, bytes)) return false;
    std::vector<std::string_view> lines;
    zz::forEachLine(bytes, [&](std::string_view line) { lines.push_back(line); });
    benchmark::DoNotOptimize(lines.data());
    return !lines.empty();
}

void BM_ReadLargestDbc(benchmark::State& state) {
    const auto& file = largestDbcFile();
    state.SetLabel(file.filename().string());
    for (auto _ : state)
        if (!readOnce(file)) state.SkipWithError("no shared DBC file, or it did not read");
}
BENCHMARK(BM_ReadLargestDbc)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_SplitLargestDbcIntoLines(benchmark::State& state) {
    const auto& file = largestDbcFile();
    for (auto _ : state)
        if (!splitOnce(file)) state.SkipWithError("no shared DBC file");
}
BENCHMARK(BM_SplitLargestDbcIntoLines)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The counter is the figure the reader is held to, at most 3.
void BM_ReadingOverSplitting(benchmark::State& state) {
    const auto& file = largestDbcFile();
    state.SetLabel(file.filename().string());
    state.counters["reading_over_splitting"] = zz::bench::timeInTurns(
        state, [&] { return readOnce(file); }, [&] { return splitOnce(file); },
        "no shared DBC file, or it did not read");
}
BENCHMARK(BM_ReadingOverSplitting)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

// The same comparison with the file's bytes already in memory: the reader's own work over the splitting
// alone, without the file reading both share.
void BM_ParsingOverSplittingInMemory(benchmark::State& state) {
    std::string bytes;
    if (!zz::readWholeFile(largestDbcFile(), bytes)) state.SkipWithError("no shared DBC file");
    std::vector<std::string_view> lines;
    state.counters["parsing_over_splitting"] = zz::bench::timeInTurns(
        state,
        [&] {
            const zz::DbcReadResult r = zz::readDbc(bytes);
            benchmark::DoNotOptimize(&r);
            return std::holds_alternative<zz::CanDatabase>(r);
        },
        [&] {
            lines.clear();
            zz::forEachLine(bytes, [&](std::string_view line) { lines.push_back(line); });
            benchmark::DoNotOptimize(lines.data());
            return !lines.empty();
        },
        "the file did not read");
}
BENCHMARK(BM_ParsingOverSplittingInMemory)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Every message of the file received, planned into an empty project, against reading the file: the
// counter is held to at most 1.
void BM_PlanAllOverReading(benchmark::State& state) {
    const auto& file = largestDbcFile();
    state.SetLabel(file.filename().string());
    zz::DbcReadResult read = zz::readDbcFile(file);
    if (!std::holds_alternative<zz::CanDatabase>(read)) {
        state.SkipWithError("no shared DBC file, or it did not read");
        return;
    }
    const zz::CanDatabase& db = std::get<zz::CanDatabase>(read);
    zz::CanImportChoice all;
    all.receive = {"all"};
    const zz::CanImportTables empty;
    state.counters["plan_over_reading"] = zz::bench::timeInTurns(
        state,
        [&] {
            const zz::CanImportPlan plan = zz::planCanImport(db, all, empty);
            benchmark::DoNotOptimize(&plan);
            return !plan.messages.empty();
        },
        [&] { return readOnce(file); }, "the file did not plan");
}
BENCHMARK(BM_PlanAllOverReading)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    return zz::bench::runWithSteadyHeap(argc, argv);
}
