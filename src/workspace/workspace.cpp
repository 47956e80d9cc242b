#include "workspace/workspace.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace zz {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProgramName = "zadezorere";

} // namespace

fs::path chooseWorkspace(bool systemLayout, bool programFolderWritable, const fs::path& programFolder,
                         const fs::path& userDataFolder) {
    if ((!systemLayout && programFolderWritable) || userDataFolder.empty()) return programFolder;
    return userDataFolder;
}

fs::path userDataFolder(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && fs::path(xdgDataHome).is_absolute()) return fs::path(xdgDataHome) / kProgramName;
    if (home && *home) return fs::path(home) / ".local" / "share" / kProgramName;
    return {};
}

fs::path userDataFolder() {
    return userDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

bool folderWritable(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return false;
    const fs::path probe = folder / (".zadezorere-probe-" + std::to_string(::getpid()));
    const bool created = std::ofstream(probe).is_open();
    fs::remove(probe, ec);
    return created;
}

fs::path installedDataFolder(const fs::path& programFolder) {
    std::error_code ec;
    const fs::path data = (programFolder / kInstalledDataFolder).lexically_normal();
    return fs::is_directory(data, ec) ? data : fs::path();
}

void locateWorkspace(AppState& state, const fs::path& programFolder) {
    const fs::path data = installedDataFolder(programFolder);
    const bool system = !data.empty();
    // Only a program that may not keep its workspace at home needs to try writing there.
    const bool writable = !system && folderWritable(programFolder);
    const fs::path workspace = chooseWorkspace(system, writable, programFolder, userDataFolder());
    // The languages shipped with the program stay offered when the workspace is elsewhere.
    const fs::path shipped = system ? data / "LANGUAGE" : programFolder / "LANGUAGE";
    setWorkspace(state, programFolder, workspace, workspace == programFolder ? fs::path() : shipped);
}

std::optional<FolderNotCreated> createWorkspace(const AppState& state) {
    auto notCreated = [](const fs::path& folder, const std::error_code& why) {
        return FolderNotCreated{folder, why ? why.message() : "not a folder"};
    };
    std::error_code ec;
    std::error_code made;
    if (!fs::is_directory(state.workspaceFolder, ec)) fs::create_directories(state.workspaceFolder, made);
    if (!fs::is_directory(state.workspaceFolder, ec)) return notCreated(state.workspaceFolder, made);
    // One folder that cannot be made (a file in its place) fails later where it is used, as it always
    // has; only a workspace where none of them could be made is reported.
    std::optional<FolderNotCreated> first;
    bool any = false;
    for (const auto& folder : {state.masterFolder, state.projectsFolder, state.languageFolder}) {
        made.clear();
        if (!fs::exists(folder, ec)) fs::create_directory(folder, made);
        if (fs::is_directory(folder, ec))
            any = true;
        else if (!first)
            first = notCreated(folder, made);
    }
    return any ? std::nullopt : first;
}

} // namespace zz
