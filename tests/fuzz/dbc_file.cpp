// A DBC file the user names to the import: any bytes. The reader gives a whole database or an error
// placed inside the text; every signal it keeps lies within a CAN FD frame, so a full payload decodes it.
#include "candb/dbc_reader.h"
#include "candb/signal_bits.h"
#include "fuzz_input.h"

#include <algorithm>
#include <array>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = zz::fuzz::asText(data, size);
    const zz::DbcReadResult r = zz::readDbc(text);
    if (const auto* error = std::get_if<zz::DbcError>(&r)) {
        const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
        if (error->line < 1 || error->line > lines || error->column < 1) std::abort();
        return 0;
    }
    static constexpr std::array<std::uint8_t, zz::kCanMaxPayloadBytes> payload{0xA5, 0x5A, 0xFF, 0x01};
    for (const zz::CanMessage& m : std::get<zz::CanDatabase>(r).messages) {
        if (m.length < 0 || m.length > zz::kCanMaxPayloadBytes) std::abort();
        for (const zz::CanSignal& s : m.signals)
            if (!zz::decodeRawSignal(payload, s)) std::abort();
    }
    return 0;
}
