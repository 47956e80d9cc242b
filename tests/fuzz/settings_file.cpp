// The settings file: read, written with the save's own writer, and read again to the same values.
#include "fuzz_input.h"
#include "workspace/settings.h"

#include <cstdlib>
#include <tuple>

namespace {
auto values(const zz::AppState& s) {
    return std::tuple(s.activeProjectName, s.lastIpAddress, s.language, s.enableInternet, s.enableUpdate,
                      s.enableJumpFieldTables, s.doubleClickAutoSize);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zz::AppState first;
    zz::readSettingsText(first, zz::fuzz::asText(data, size));
    zz::AppState second;
    if (zz::readSettingsText(second, zz::settingsText(first)) != zz::LoadStatus::Loaded ||
        values(second) != values(first))
        std::abort();
    return 0;
}
