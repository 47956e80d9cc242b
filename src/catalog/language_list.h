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

// The language a file name stands for: the name without ".lng".
std::string languageOfFile(const std::string& fileName);

} // namespace zz
