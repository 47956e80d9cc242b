// The dotted address split: whatever it accepts, joining and splitting again gives the same parts.
#include "update/address_split.h"

#include "fuzz_input.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = zz::splitDottedAddress(zz::fuzz::asText(data, size));
    if (!parts) return 0;
    const auto again = zz::splitDottedAddress(zz::joinOctets(*parts));
    if (!again || *again != *parts) std::abort();
    return 0;
}
