#pragma once
// The settings file Zadezorere.xml beside the program: last project, device address, language and the
// four option flags, carried from one run to the next.
#include "common/load_status.h"
#include "workspace/app_state.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zz {

// Reads the seven values into the state, each with its default; a missing or damaged file gives the
// defaults of a first run. Returns what was found.
LoadStatus readSettings(AppState& state, const std::filesystem::path& file);
// The same from bytes in memory (fuzzing).
LoadStatus readSettingsText(AppState& state, std::string_view bytes);

// Save_Setting: rewrites the whole file from the state.
SaveResult Save_Setting(const AppState& state);
SaveResult writeSettings(const AppState& state, const std::filesystem::path& file);
// The bytes writeSettings writes.
std::string settingsText(const AppState& state);

} // namespace zz
