#include "catalog/catalog.h"
#include "cli/cli.h"
#include "workspace/app_state.h"
#include "workspace/settings.h"

#include <ostream>

namespace zz::cli {

// The language is the one the configurator in that program folder would load: --language, else the
// settings file's, else English.
int runCatalog(const Args& argsIn, const Env& env) {
    Args args = argsIn;
    int status = kOk;
    std::string folder;
    std::string language;
    if (!takeOption(args, "--program-folder", folder, env, status)) return status;
    if (!takeOption(args, "--language", language, env, status)) return status;
    if (!args.empty()) return usageError(env, "catalog: unexpected argument '" + args.front() + "'");
    // A mistyped folder would otherwise pass for a folder without settings and print English.
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
        return usageError(env, "catalog: no such folder '" + folder + "'");
    AppState state;
    useWorkspace(state, folder, env);
    readSettings(state, state.settingsFile());
    if (!language.empty()) state.language = language;
    Catalog catalog;
    loadCatalog(catalog, state.language, state.languageFolders());
    env.out << catalogTemplate(catalog);
    return kOk;
}

} // namespace zz::cli
