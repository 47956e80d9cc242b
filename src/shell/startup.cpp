#include "shell/startup.h"

#include "shell/project_store.h"
#include "shell/settings.h"

namespace zz {

void startUp(AppState& state, Catalog& catalog, const std::filesystem::path& programFolder) {
    setProgramFolder(state, programFolder);
    for (const auto& folder : {state.masterFolder, state.projectsFolder, state.languageFolder}) {
        std::error_code ec; // a folder that cannot be created fails later, where it is used
        if (!std::filesystem::exists(folder, ec)) std::filesystem::create_directory(folder, ec);
    }
    state.activeProjectName.clear();
    state.readBack = true;
    readSettings(state, state.settingsFile());
    loadCatalog(catalog, state.language, state.languageFolder);
    // The remembered name stays even when its folder is gone, so a later start can reopen it.
    const auto folder = state.projectsFolder / state.activeProjectName;
    std::error_code ec;
    if (!state.activeProjectName.empty() && isSafeProjectName(state.activeProjectName) &&
        std::filesystem::is_directory(folder, ec))
        state.activeProjectFolder = folder;
    else
        state.activeProjectFolder.clear();
    Set_Files(state);
}

} // namespace zz
