#pragma once
// What a benchmarked dialog finds around it, as the configurator gives it: the application state with a
// project open, the English catalog, a prompter that shows nothing and the row clipboard.
#include "catalog/catalog.h"
#include "catalog/ui/app_context.h"
#include "support/silent_prompter.h"
#include "workspace/app_state.h"
#include "workspace/row_clipboard.h"

#include <filesystem>

namespace zz::bench {

struct DialogContext {
    explicit DialogContext(const std::filesystem::path& project) {
        catalog.resetToEnglish();
        state.activeProjectFolder = project;
        state.activeProjectName = project.filename().string();
        Set_Files(state);
    }
    AppState state;
    Catalog catalog;
    SilentPrompter prompter;
    RowClipboard clipboard;
    AppContext ctx{state, catalog, prompter, clipboard};
};

} // namespace zz::bench
