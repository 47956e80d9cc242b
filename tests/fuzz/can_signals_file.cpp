// CAN_Signals.xml: read as the import reads it, checked as the check command does, written with the
// save's own writer, and read again to the same text.
#include "canimport/signal_file.h"
#include "fuzz_input.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zz::CanSignals loaded = zz::parseCanSignals(zz::fuzz::asText(data, size));
    if (loaded.status == zz::LoadStatus::Missing) std::abort();
    const std::string text = zz::canSignalsText(loaded.messages);
    const zz::CanSignals again = zz::parseCanSignals(text);
    if (again.status != zz::LoadStatus::Loaded || zz::canSignalsText(again.messages) != text) std::abort();
    return 0;
}
