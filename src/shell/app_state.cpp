/*
 * Derives the workspace folders from the program folder, and the project file paths from the
 * active project folder.
 */
#include "shell/app_state.h"

namespace zz {

void setProgramFolder(AppState& state, const std::filesystem::path& programFolder) {
    state.programFolder = programFolder;
    state.masterFolder = programFolder / "MASTER";
    state.projectsFolder = programFolder / "PROJECTS";
    state.languageFolder = programFolder / "LANGUAGE";
}

void Set_Files(AppState& state) { state.paths = projectPaths(state.activeProjectFolder); }

} // namespace zz
