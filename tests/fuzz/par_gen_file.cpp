// ParGen.xml: parsed from memory, checked as the editor does, written with the save's own writer, and
// parsed again to the same values.
#include "fuzz_input.h"
#include "parameters/par_gen.h"
#include "parameters/par_gen_check.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zz::LoadedParGen loaded = zz::loadParGenBuffer(zz::fuzz::asText(data, size));
    (void)zz::Controllo_dati(loaded.values);
    const zz::LoadedParGen again = zz::loadParGenBuffer(zz::parGenText(loaded.values));
    if (again.status != zz::LoadStatus::Loaded || !(again.values == loaded.values)) std::abort();
    return 0;
}
