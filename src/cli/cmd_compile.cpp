/*
 * Compiles the project while holding its write lock, then writes both bank files and prints their
 * paths and sizes. A compile failure returns before anything is written, and a write failure is
 * reported the same way. The lock is held until the function returns.
 */
#include "catalog/catalog.h"
#include "cli/cli.h"
#include "image/compile_project.h"
#include "workspace/project_paths.h"

#include <ostream>

namespace zz::cli {

int runCompile(const Arguments& args, const Env& env) {
    const std::filesystem::path project = args.project();
    const auto lock = lockProjectForWriting(project, env);
    if (!lock) return kFailed;
    const CompileResult compiled = compileProject(project);
    auto failure = compiled.failure;
    if (!failure) failure = writeBankFiles(project, compiled.banks);
    if (failure) {
        env.err << englishCatalog().compose(*failure) << "\n";
        return kFailed;
    }
    warnOfBuiltInPresets(project, env);
    env.out << bank1Path(project).string() << ": " << compiled.banks.bank1.size() << " bytes\n"
            << bank2Path(project).string() << ": " << compiled.banks.bank2.size() << " bytes\n";
    return kOk;
}

} // namespace zz::cli
