// Writing the PLC code of the largest importable project (every message of the largest shared CAN
// database received, as many as fit) against compiling the same project: the counter is held to at most 1.
#include "candb/dbc_reader.h"
#include "image/compile.h"
#include "plc/plc_files.h"
#include "plc/plc_source.h"
#include "support/bench_main.h"
#include "support/maximal_project.h"
#include "tests/plc/plc_project.h"
#include "tests/support/temp_folder.h"

#include <benchmark/benchmark.h>

namespace {

// The project, written once; empty when the shared database is absent.
const std::filesystem::path& importedProject() {
    static const zz::test::TempFolder folder;
    static const std::filesystem::path project = [] {
        const auto file = std::filesystem::path(ZZ_SHARED_DIR) / "can" / "dbc" / "vehicle.dbc";
        zz::DbcReadResult read = zz::readDbcFile(file);
        if (!std::holds_alternative<zz::CanDatabase>(read)) return std::filesystem::path();
        const zz::CanDatabase& db = std::get<zz::CanDatabase>(read);
        const auto folderPath = folder.path() / "Vehicle";
        std::filesystem::create_directories(folderPath);
        const std::vector<std::optional<zz::CanImportDirection>> all(db.messages.size(),
                                                                     zz::CanImportDirection::Receive);
        if (zz::test::importFitting(folderPath, db, all)) return std::filesystem::path();
        return folderPath;
    }();
    return project;
}

// The command's default: Structured Text with mapped addresses, in memory.
bool writeOnce(const std::filesystem::path& project) {
    const zz::PlcCode code = zz::buildPlcCode(zz::readPlcSource(project), {});
    const std::vector<zz::PlcFile> files = zz::plcFiles(code, zz::PlcFormat::StructuredText);
    benchmark::DoNotOptimize(files.data());
    return !code.blocks.empty();
}

void BM_PlcCode(benchmark::State& state) {
    const auto& project = importedProject();
    if (project.empty()) {
        state.SkipWithError("no shared vehicle.dbc");
        return;
    }
    for (auto _ : state)
        if (!writeOnce(project)) state.SkipWithError("no block written");
}
BENCHMARK(BM_PlcCode)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_PlcCodeOverCompile(benchmark::State& state) {
    const auto& project = importedProject();
    if (project.empty()) {
        state.SkipWithError("no shared vehicle.dbc");
        return;
    }
    state.counters["plc_over_compile"] = zz::bench::timeInTurns(
        state, [&] { return writeOnce(project); }, [&] { return zz::bench::compileOnce(project); },
        "the code or the compile failed");
}
BENCHMARK(BM_PlcCodeOverCompile)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    return zz::bench::runWithSteadyHeap(argc, argv);
}
