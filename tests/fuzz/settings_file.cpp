// The settings file: read, written back, and read again to the same values.
#include "shell/settings.h"
#include "fuzz_folder.h"

#include <cstdlib>

namespace {
auto values(const zz::AppState& s) {
    return std::tuple(s.activeProjectName, s.lastIpAddress, s.language, s.enable_internet, s.enable_update,
                      s.enable_jump_field_tables, s.Double_Click_Auto_Size);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = zz::fuzz::fuzzFolder() / "Zadezorere.xml";
    zz::fuzz::writeBytes(file, zz::fuzz::asText(data, size));
    zz::AppState first;
    zz::readSettings(first, file);
    if (!zz::writeSettings(first, file).ok) std::abort();
    zz::AppState second;
    if (zz::readSettings(second, file) != zz::LoadStatus::Loaded || values(second) != values(first)) std::abort();
    return 0;
}
