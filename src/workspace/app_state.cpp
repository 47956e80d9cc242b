/*
 * Fills the workspace part of the application state and rederives the project paths. setWorkspace
 * is the one place the MASTER, PROJECTS and LANGUAGE folders are formed, and setProgramFolder uses
 * it with the workspace set to the program folder itself.
 */
#include "workspace/app_state.h"

namespace zz {

void setProgramFolder(AppState& state, const std::filesystem::path& programFolder) {
    setWorkspace(state, programFolder, programFolder, {});
}

void setWorkspace(AppState& state, const std::filesystem::path& programFolder,
                  const std::filesystem::path& workspaceFolder,
                  const std::filesystem::path& shippedLanguageFolder) {
    state.programFolder = programFolder;
    state.workspaceFolder = workspaceFolder;
    state.masterFolder = workspaceFolder / "MASTER";
    state.projectsFolder = workspaceFolder / "PROJECTS";
    state.languageFolder = workspaceFolder / "LANGUAGE";
    state.shippedLanguageFolder = shippedLanguageFolder;
}

std::vector<std::filesystem::path> AppState::languageFolders() const {
    // An empty shipped folder leaves the user's LANGUAGE folder as the only place searched.
    if (shippedLanguageFolder.empty()) return {languageFolder};
    return {languageFolder, shippedLanguageFolder};
}

void Set_Files(AppState& state) {
    state.paths = projectPaths(state.activeProjectFolder);
}

} // namespace zz
