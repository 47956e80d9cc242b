#pragma once
// Writing an import into a project folder: the files it changes (the rule files, the variable file and
// the signals file) are replaced together or not at all, and the files as they were are first copied
// into a dated backup folder of the project, so that one import is always one step back.
#include "canimport/import_plan.h"
#include "canimport/signal_file.h"
#include "common/message.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zz {

// The project's files an import reads, and the first one it cannot read (a damaged file, or rows beyond
// a table: the import would lose them).
struct ImportProject {
    CanImportTables tables;
    std::vector<ImportedMessage> signals;
    std::optional<Message> problem;
};

ImportProject loadImportProject(const std::filesystem::path& projectFolder);

struct ImportWriteResult {
    SaveResult saved;
    std::filesystem::path backupFolder; // empty when nothing was there to keep
    std::vector<std::filesystem::path> written;
};

// The backup folder's date for an import now: the local time, as the user reads the folder list.
std::string importStamp();

// Writes `plan` (which must fit) over `project`, read from `projectFolder`; `stamp` names the backup
// folder "import-backup-<stamp>" (a suffix is added when that folder exists).
ImportWriteResult writeCanImport(const std::filesystem::path& projectFolder, const ImportProject& project,
                                 const CanImportPlan& plan, const std::string& stamp);

} // namespace zz
