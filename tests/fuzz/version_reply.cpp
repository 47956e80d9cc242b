// The version service's reply: read as a version and compared with this configurator's.
#include "catalog/version.h"
#include "fuzz_input.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view reply = zz::fuzz::asText(data, size);
    const int version = zz::Conv_Version(reply);
    if (version < -1 || version > 9999) std::abort();
    (void)zz::announcesNewerVersion(reply);
    return 0;
}
