/*
 * Gives each test its own program folder with master, projects and language folders created, and
 * an English catalog.
 */
#include "support/test_workspace.h"

#include "shell/project_store.h"

namespace zz::test {

TestWorkspace::TestWorkspace() {
    setProgramFolder(state, folder());
    std::filesystem::create_directories(state.masterFolder);
    std::filesystem::create_directories(state.projectsFolder);
    std::filesystem::create_directories(state.languageFolder);
    catalog.resetToEnglish();
}

std::filesystem::path TestWorkspace::openProject(const std::string& name) {
    // An existing project is opened, otherwise it is created; either way the active folder is
    // returned.
    if (!zz::openProject(state, name)) createProject(state, name);
    return state.activeProjectFolder;
}

} // namespace zz::test
