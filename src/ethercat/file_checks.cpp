/*
 * Runs the editors' save check on a group or variable file as loaded, but returns the reading
 * warning first, so a damaged file or one with rows past the table is reported instead of checked.
 */
#include "ethercat/file_checks.h"

#include "ethercat/group_file.h"
#include "ethercat/variable_checks.h"
#include "ethercat/variable_file.h"

namespace zz {

std::optional<Message> checkGroupFile(const std::filesystem::path& path) {
    const GroupsLoad loaded = loadGroups(path);
    if (auto warning = readingWarning(loaded.reading, path)) return warning;
    return Controllo_dati(loaded.groups);
}

std::optional<Message> checkVariableFile(const std::filesystem::path& path) {
    const VariablesLoad loaded = loadVariables(path);
    if (auto warning = readingWarning(loaded.reading, path)) return warning;
    return Controllo_dati(loaded.variables);
}

} // namespace zz
