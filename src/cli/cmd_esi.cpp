/*
 * Writes the project's ESI description to the path given as the second argument, and refuses to
 * replace an existing file unless --force is given. The project's lock is taken only when that
 * path lies inside the project. Damaged parameter or variable files only raise warnings and their
 * defaults are used. A refusal from reading the data stops the command before anything is written.
 */
#include "catalog/catalog.h"
#include "cli/cli.h"
#include "esi/esi_writer.h"
#include "workspace/project_paths.h"

#include <ostream>

namespace zz::cli {

int runEsi(const Arguments& args, const Env& env) {
    const bool force = args.has("--force");
    const std::filesystem::path project = args.project();
    const std::filesystem::path out = args[1];
    std::error_code ec;
    // This overload of exists returns false when it reports an error, so an unreadable path passes
    // this check and any failure is left to the write itself.
    if (std::filesystem::exists(out, ec) && !force) {
        env.err << "zadezorere-cli: " << out.string() << " already exists (use --force to replace it)\n";
        return kFailed;
    }
    // A file inside the project is written only while this command holds the project's lock.
    std::optional<ProjectLock> lock;
    if (writesIntoProject(out, project)) {
        lock = lockProjectForWriting(project, env);
        if (!lock) return kFailed;
    }
    const EsiData data = Read_ESI_Data(project);
    for (const auto& [status, name] :
         {std::pair{data.parGenStatus, kProjectFileNames[kParGenFile]},
          std::pair{data.variablesStatus, kProjectFileNames[kEtherCATSlaveFile]}}) {
        if (status == LoadStatus::Damaged)
            env.err << "zadezorere-cli: warning: " << name << " is damaged; its defaults are used\n";
    }
    if (data.refusal) {
        env.err << "zadezorere-cli: " << englishCatalog().compose(*data.refusal) << "\n";
        return kFailed;
    }
    const SaveResult saved = Write_ESI_File(data, out);
    if (!saved.ok) {
        env.err << "zadezorere-cli: " << saved.error << "\n";
        return kFailed;
    }
    return kOk;
}

} // namespace zz::cli
