// Load catalog with a language file that lists all 5400 entries: what start-up and every language
// switch pay for the texts.
#include "catalog/catalog.h"
#include "common/atomic_file.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace {

void BM_LoadCatalogWithAFullLanguageFile(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zz_bench_catalog_XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    const std::filesystem::path folder = pattern;
    zz::Catalog english;
    english.resetToEnglish();
    // The translator's template: one line per entry, every text between pilcrows.
    if (!zz::writeFileAtomically(folder / "Full.lng", "\xEF\xBB\xBF" + zz::catalogTemplate(english)).ok) std::abort();

    zz::Catalog catalog;
    for (auto _ : state) {
        std::string language = "Full";
        zz::loadCatalog(catalog, language, folder);
        if (language != "Full") std::abort(); // the file must have been found
        benchmark::DoNotOptimize(catalog.text(5399));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadCatalogWithAFullLanguageFile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
