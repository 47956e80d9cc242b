#pragma once
// Where the configurator keeps its workspace (MASTER, PROJECTS, LANGUAGE and Zadezorere.xml): beside
// the program when the program folder can hold it, else in the user's data folder.
#include "workspace/app_state.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zz {

// The installed program's read-only data, relative to its folder: <prefix>/bin beside
// <prefix>/share/zadezorere. A program folder with this data beside it is a system installation.
inline constexpr const char* kInstalledDataFolder = "../share/zadezorere";

// The one decision: a portable program whose folder it may write keeps its workspace there; an installed
// program, or one whose folder it may not write, keeps it in the user's data folder. Without a user data
// folder (no home) the program folder is all there is.
std::filesystem::path chooseWorkspace(bool systemLayout, bool programFolderWritable,
                                      const std::filesystem::path& programFolder,
                                      const std::filesystem::path& userDataFolder);

// The user's data folder of the configurator by the XDG rule: $XDG_DATA_HOME/zadezorere when that is an
// absolute path, else $HOME/.local/share/zadezorere; empty when neither is known. Null means unset.
// This is the folder the desktop's own application-data location names for this program.
std::filesystem::path userDataFolder(const char* xdgDataHome, const char* home);
std::filesystem::path userDataFolder(); // from the environment

// True when a file can be created in `folder` (tried, then removed): permissions alone do not tell, a
// read-only mount refuses even the administrator.
bool folderWritable(const std::filesystem::path& folder);

// The installed data folder beside the program (see kInstalledDataFolder), or empty in a portable layout.
std::filesystem::path installedDataFolder(const std::filesystem::path& programFolder);

// Sets the program folder, the workspace and the shipped language folder for a program started from
// `programFolder`, deciding as above.
void locateWorkspace(AppState& state, const std::filesystem::path& programFolder);

// A folder of the workspace that is not there after it was tried, with the system's reason.
struct FolderNotCreated {
    std::filesystem::path folder;
    std::string reason;
};

// Creates the workspace and its three folders where missing, each tried; the first one that is not a folder
// afterwards is reported.
std::optional<FolderNotCreated> createWorkspace(const AppState& state);

} // namespace zz
