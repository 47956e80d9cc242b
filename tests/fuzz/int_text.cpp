// The integer text: both widths agree wherever the narrower one reads a number.
#include "common/int_text.h"
#include "fuzz_folder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = zz::fuzz::asText(data, size);
    const auto narrow = zz::parseInt32(text);
    const auto wide = zz::parseInt64(text);
    if (narrow && (!wide || *wide != *narrow)) std::abort();
    return 0;
}
