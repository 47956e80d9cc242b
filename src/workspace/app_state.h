#pragma once
// The application state: the one program-wide record, created at start and alive for the whole run.
#include "common/message.h"
#include "workspace/project_paths.h"
#include "workspace/table_options.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zz {

inline constexpr const char* kDefaultIpAddress = "192.168.2.205";
inline constexpr const char* kDefaultLanguage = "English";

// The table options are part of it, so that a rule table is given only them.
struct AppState : TableOptions {
    std::filesystem::path programFolder;
    // Holds MASTER, PROJECTS, LANGUAGE, the settings file and the updater with its job: the program
    // folder itself in a portable layout, else the user's data folder (workspace/workspace.h).
    std::filesystem::path workspaceFolder;
    std::filesystem::path masterFolder;
    std::filesystem::path projectsFolder;
    std::filesystem::path languageFolder;
    // The languages shipped with an installed program, offered after the user's own LANGUAGE folder;
    // empty when the workspace is beside the program, whose LANGUAGE folder already holds them.
    std::filesystem::path shippedLanguageFolder;

    std::string activeProjectName;
    // A project is open exactly when this is not empty.
    std::filesystem::path activeProjectFolder;

    // Why nothing may be saved into the open project (another program holds its lock, or its folder
    // cannot be written); empty when it may. Every step that writes into the project asks it first.
    std::optional<Message> projectReadOnly;

    std::string lastIpAddress = kDefaultIpAddress;
    std::string language = kDefaultLanguage;
    // The options, with the table options above; the settings file keeps them under its own element
    // names (workspace/settings.cpp).
    bool enableInternet = false;
    bool enableUpdate = false;

    // Choices of the last device update of this run; never stored in the settings file.
    int updateOptionIndex = 0;
    bool readBack = true;

    ProjectPaths paths;

    bool projectOpen() const { return !activeProjectFolder.empty(); }
    bool updateCheckEnabled() const { return enableInternet && enableUpdate; }
    std::filesystem::path settingsFile() const { return workspaceFolder / "Zadezorere.xml"; }
    // Where language files are looked for, the user's own folder first.
    std::vector<std::filesystem::path> languageFolders() const;
};

// Sets the program folder and the three workspace folders beside it.
void setProgramFolder(AppState& state, const std::filesystem::path& programFolder);
// Sets the program folder, the workspace with its three folders, and the shipped language folder.
void setWorkspace(AppState& state, const std::filesystem::path& programFolder,
                  const std::filesystem::path& workspaceFolder,
                  const std::filesystem::path& shippedLanguageFolder);

// Set_Files: recomputes the project file paths from the active project folder.
void Set_Files(AppState& state);

} // namespace zz
