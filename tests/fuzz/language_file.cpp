// A language file of the LANGUAGE folder applied over the catalog.
#include "catalog/catalog.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static zz::Catalog catalog = [] {
        zz::Catalog c;
        c.resetToEnglish();
        return c;
    }();
    zz::applyLanguageText(catalog, zz::fuzz::asText(data, size));
    return 0;
}
