#pragma once
// What the program does before its main window is first shown, apart from placing controls.
#include "catalog/catalog.h"
#include "common/message.h"
#include "workspace/app_state.h"

#include <optional>

namespace zz {

// Workspace folders, settings file, catalog, remembered project and project paths, in the start-up
// order. The caller creates the (empty) catalog before and applies the window texts after. Returns the
// report of a workspace that cannot be created; the start goes on all the same.
std::optional<Message> startUp(AppState& state, Catalog& catalog, const std::filesystem::path& programFolder);

} // namespace zz
