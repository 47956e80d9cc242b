// Load catalog with a language file that lists all 5400 entries: what start-up and every language
// switch pay for the texts.
#include "catalog/catalog.h"
#include "common/atomic_file.h"
#include "tests/support/temp_folder.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

void BM_LoadCatalogWithAFullLanguageFile(benchmark::State& state) {
    const zz::test::TempFolder folder;
    zz::Catalog english;
    english.resetToEnglish();
    // The translator's template: one line per entry, every text between pilcrows.
    if (!zz::writeFileAtomically(folder.file("Full.lng"), "\xEF\xBB\xBF" + zz::catalogTemplate(english)).ok)
        std::abort();

    zz::Catalog catalog;
    for (auto _ : state) {
        std::string language = "Full";
        zz::loadCatalog(catalog, language, folder.path());
        if (language != "Full") std::abort(); // the file must have been found
        benchmark::DoNotOptimize(catalog.text(zz::CatalogEntry(5399)));
    }
}
BENCHMARK(BM_LoadCatalogWithAFullLanguageFile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
