#pragma once
// The language files the options dialog offers: the ".lng" files of the LANGUAGE folder.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zz {

inline constexpr std::string_view kLanguageFileSuffix = ".lng";

// File names (with ".lng") of the regular, readable, writable files of `folder` whose name ends in
// ".lng", sorted without regard to the case of a to z. Folders, symbolic links and read-only files are
// left out. A missing folder gives an empty list.
std::vector<std::string> languageFileNames(const std::filesystem::path& folder);
// The same over several folders, the user's own first: a name offered by more than one is listed once.
std::vector<std::string> languageFileNames(const std::vector<std::filesystem::path>& folders);

// The file `fileName` (a plain name) in the first of `folders` that holds it as a regular file, so that
// the user's own file wins over a shipped one of the same name; empty when none holds it.
std::filesystem::path findLanguageFile(const std::vector<std::filesystem::path>& folders,
                                       const std::string& fileName);

// The language a file name stands for: the name without ".lng".
std::string languageOfFile(const std::string& fileName);

} // namespace zz
