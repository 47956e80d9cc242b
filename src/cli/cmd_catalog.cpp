#include "catalog/catalog.h"
#include "cli/cli.h"
#include "workspace/app_state.h"
#include "workspace/settings.h"

#include <ostream>

namespace zz::cli {

// The language is the one the configurator in that program folder would load: --language, else the
// settings file's, else English.
int runCatalog(const Arguments& args, const Env& env) {
    const std::string folder = args.value("--program-folder");
    const std::string language = args.value("--language");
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
