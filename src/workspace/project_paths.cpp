/*
 * Turns a project folder into the paths of its files: one for each name in kProjectFileNames, kept
 * at the same index, plus the two bank files under bin.
 */
#include "workspace/project_paths.h"

namespace zz {

ProjectPaths projectPaths(const std::filesystem::path& projectFolder) {
    ProjectPaths p;
    for (std::size_t i = 0; i < kProjectFileNames.size(); ++i)
        p.all[i] = projectFilePath(projectFolder, i);
    return p;
}

std::filesystem::path projectFilePath(const std::filesystem::path& projectFolder, std::size_t file) {
    // file must be below kProjectFileNames.size(), since the array index is not checked.
    return projectFolder / std::filesystem::path(kProjectFileNames[file]);
}

std::filesystem::path bank1Path(const std::filesystem::path& projectFolder) {
    return projectFolder / "bin" / "bank1.bin";
}
std::filesystem::path bank2Path(const std::filesystem::path& projectFolder) {
    return projectFolder / "bin" / "bank2.bin";
}

} // namespace zz
