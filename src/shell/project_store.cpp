/*
 * Creates, lists, finds and opens project folders directly inside the projects folder named in
 * AppState. Creating or opening a project sets the active name and folder and then calls
 * Set_Files, so the project paths follow. Names are compared through upperAZ, and listProjects
 * sorts the same way, so names that differ only in letter case count as one project.
 */
#include "shell/project_store.h"

#include "catalog/entries.h"
#include "common/text.h"

#include <algorithm>

namespace zz {

bool isSafeProjectName(const std::string& name) {
    return isPlainFileName(name);
}

std::optional<CatalogEntry> createProject(AppState& state, const std::string& name) {
    // A name of blanks only would be an invisible entry in every list and shell.
    if (trimView(name).empty()) return kEntryNameEmpty;
    if (!isSafeProjectName(name)) return kEntryNameNotValid;
    const auto folder = state.projectsFolder / name;
    std::error_code ec;
    // exists catches any entry of that exact name, a plain file included. The list search catches
    // a folder that differs only in case on a case-sensitive file system.
    if (std::filesystem::exists(folder, ec) ||
        Search_Open_Conf(listProjects(state.projectsFolder), name) >= 0)
        return kEntryNameExists;
    // Belt and braces: whatever the name, the folder must sit directly inside PROJECTS.
    if (folder.parent_path() != state.projectsFolder) return kEntryNameNotValid;
    // create_directory returns false when the folder already exists, for example if it was made
    // after the checks above, so that case is refused as well.
    if (!std::filesystem::create_directory(folder, ec) || ec) return kEntryNameNotValid;
    std::filesystem::create_directories(folder / "bin", ec); // a missing bin is not reported
    state.activeProjectName = name;
    state.activeProjectFolder = folder;
    Set_Files(state);
    return std::nullopt;
}

std::vector<std::string> listProjects(const std::filesystem::path& projectsFolder) {
    std::vector<std::string> names;
    std::error_code ec;
    // Any iteration error ends the loop quietly, so an unreadable projects folder yields an empty
    // or partial list.
    for (std::filesystem::directory_iterator it(projectsFolder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string ua = upperAZ(a);
        const std::string ub = upperAZ(b);
        // Names equal under upperAZ are ordered by plain byte comparison, so "ABC" sorts before
        // "abc" and the order is total.
        return ua != ub ? ua < ub : a < b;
    });
    return names;
}

int Search_Open_Conf(const std::vector<std::string>& names, const std::string& name) {
    const std::string wanted = upperAZ(name);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (upperAZ(names[i]) == wanted) return static_cast<int>(i);
    return -1;
}

std::string currentProjectName(const AppState& state) {
    if (!state.projectOpen()) return {};
    // For a folder opened or created here, the path relative to the projects folder is the
    // project's name itself.
    return state.activeProjectFolder.lexically_relative(state.projectsFolder).string();
}

bool openProject(AppState& state, const std::string& name) {
    // An empty name closes the project. Name, folder and paths are all cleared, and this always
    // succeeds.
    if (name.empty()) {
        state.activeProjectName.clear();
        state.activeProjectFolder.clear();
        Set_Files(state);
        return true;
    }
    const auto folder = state.projectsFolder / name;
    std::error_code ec;
    // An unsafe name or a missing folder returns false before any field of the state is touched.
    if (!isSafeProjectName(name) || !std::filesystem::is_directory(folder, ec)) return false;
    state.activeProjectName = name;
    state.activeProjectFolder = folder;
    Set_Files(state);
    return true;
}

} // namespace zz
