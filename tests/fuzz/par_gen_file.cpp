// ParGen.xml: loaded from memory, checked as the editor does, saved, and loaded again to the same values.
#include "parameters/par_gen.h"
#include "parameters/par_gen_check.h"
#include "fuzz_folder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zz::LoadedParGen loaded = zz::loadParGenBuffer(zz::fuzz::asText(data, size));
    (void)zz::Controllo_Dati(loaded.values);
    const auto file = zz::fuzz::fuzzFolder() / "ParGen.xml";
    if (!zz::saveParGen(loaded.values, file).ok) std::abort();
    const zz::LoadedParGen again = zz::loadParGen(file);
    if (again.status != zz::LoadStatus::Loaded || !(again.values == loaded.values)) std::abort();
    return 0;
}
