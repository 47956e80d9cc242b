/*
 * Runs the start-up steps in a fixed order: workspace folders, settings file, catalog in the
 * chosen language, then the remembered project and its file paths.
 */
#include "shell/startup.h"

#include "catalog/entries.h"
#include "shell/project_store.h"
#include "workspace/settings.h"
#include "workspace/workspace.h"

namespace zz {

std::optional<Message> startUp(AppState& state, Catalog& catalog,
                               const std::filesystem::path& programFolder) {
    locateWorkspace(state, programFolder);
    std::optional<Message> notCreated;
    // A workspace that cannot be created becomes a message naming the folder and the reason, and
    // start-up goes on.
    if (const auto failure = createWorkspace(state))
        notCreated = Message::entry(kEntryWorkspaceNotCreated)
                         .then(failure->folder.string())
                         .then("\n" + failure->reason);
    // The name is cleared before reading, so only a name found in the settings file is taken as
    // the remembered project.
    state.activeProjectName.clear();
    state.readBack = true;
    readSettings(state, state.settingsFile());
    loadCatalog(catalog, state.language, state.languageFolders());
    // The remembered name stays even when its folder is gone, so a later start can reopen it.
    const auto folder = state.projectsFolder / state.activeProjectName;
    std::error_code ec;
    // The folder is set only for a safe name whose folder exists. Otherwise only the folder is
    // cleared, so no project is open.
    if (!state.activeProjectName.empty() && isSafeProjectName(state.activeProjectName) &&
        std::filesystem::is_directory(folder, ec))
        state.activeProjectFolder = folder;
    else
        state.activeProjectFolder.clear();
    // Set_Files runs last, after the folder has been decided, so the paths match the project that
    // is actually open.
    Set_Files(state);
    return notCreated;
}

} // namespace zz
