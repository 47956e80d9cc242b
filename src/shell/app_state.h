#pragma once
// The application state: the one program-wide record, created at start and alive for the whole run.
#include "shell/project_paths.h"

#include <filesystem>
#include <string>

namespace zz {

inline constexpr const char* kDefaultIpAddress = "192.168.2.205";
inline constexpr const char* kDefaultLanguage = "English";

struct AppState {
    std::filesystem::path programFolder;
    std::filesystem::path masterFolder;
    std::filesystem::path projectsFolder;
    std::filesystem::path languageFolder;

    std::string activeProjectName;
    // A project is open exactly when this is not empty.
    std::filesystem::path activeProjectFolder;

    std::string lastIpAddress = kDefaultIpAddress;
    std::string language = kDefaultLanguage;
    bool enable_internet = false;
    bool enable_update = false;
    bool enable_jump_field_tables = false;
    bool Double_Click_Auto_Size = false;

    // Choices of the last device update of this run; never stored in the settings file.
    int updateOptionIndex = 0;
    bool readBack = true;

    ProjectPaths paths;

    bool projectOpen() const { return !activeProjectFolder.empty(); }
    bool updateCheckEnabled() const { return enable_internet && enable_update; }
    std::filesystem::path settingsFile() const { return programFolder / "Zadezorere.xml"; }
};

// Sets the program folder and the three workspace folders beside it.
void setProgramFolder(AppState& state, const std::filesystem::path& programFolder);

// Set_Files: recomputes the project file paths from the active project folder.
void Set_Files(AppState& state);

} // namespace zz
