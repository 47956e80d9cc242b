#pragma once
// The start of the configurator, before its main window is first shown.
#include "shell/ui/main_window.h"

#include <filesystem>
#include <memory>

namespace zz {

// The start-up (shell/startup.h: workspace, settings, catalog, remembered project) over the context's
// state and catalog, then the main window over the ready state. A workspace that cannot be created is
// said once, in the language just loaded, once the main window is built and before anything is tried in it.
std::unique_ptr<TFZadezorereeFirmWare> startConfigurator(AppContext& ctx,
                                                         const std::filesystem::path& programFolder);

} // namespace zz
