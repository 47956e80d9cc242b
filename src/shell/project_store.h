#pragma once
// The project store: named project folders inside PROJECTS, each with its bin folder.
#include "common/catalog_entry.h"
#include "workspace/app_state.h"

#include <optional>
#include <string>
#include <vector>

namespace zz {

// True when `name` can only make a folder directly inside PROJECTS: no separator, not "." or "..",
// no control character.
bool isSafeProjectName(const std::string& name);

// Creates project `name` (as typed) and makes it active; returns the catalog entry of the refusal, or
// none when the project was created.
// A name that differs from an existing project only in the letters a to z is taken as that project:
// the open dialog finds projects without regard to case, and so does the desktop the projects are
// shared with.
std::optional<CatalogEntry> createProject(AppState& state, const std::string& name);

// Load_Existing_Configuration: the folders directly inside PROJECTS (plain files skipped), sorted by
// name without regard to the case of a to z so that the list reads the same on every file system.
std::vector<std::string> listProjects(const std::filesystem::path& projectsFolder);

// Search_Open_Conf: index of the first name equal to `name` with a-z compared without case, or -1.
int Search_Open_Conf(const std::vector<std::string>& names, const std::string& name);

// The current name the open dialog preselects: the active project folder without the PROJECTS folder.
std::string currentProjectName(const AppState& state);

// Opens project `name` (empty: no project). A name whose folder does not exist keeps the current
// project and returns false.
bool openProject(AppState& state, const std::string& name);

} // namespace zz
