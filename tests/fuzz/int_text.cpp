// The integer text: both widths agree wherever the narrower one reads a number, and a text ended by a
// zero byte reads exactly as the same text given with its length.
#include "common/int_text.h"

#include "fuzz_input.h"

#include <cstdlib>
#include <limits>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = zz::fuzz::asText(data, size);
    const auto narrow = zz::parseInt32(text);
    const auto wide = zz::parseInt64(text);
    if (narrow && (!wide || *wide != *narrow)) std::abort();
    if (text.find('\0') == std::string_view::npos) {
        const std::string terminated(text);
        std::int64_t value = 0;
        const bool read = zz::readInteger(terminated.c_str(), std::numeric_limits<std::int32_t>::min(),
                                          std::numeric_limits<std::int32_t>::max(), value);
        if (read != narrow.has_value() || (read && value != *narrow)) std::abort();
    }
    return 0;
}
