/*
 * Runs each project file through the check its editor runs on OK, using one shared table that
 * checkRefusal and runCheck both walk in the same order. checkRefusal stops at the first failure
 * and returns it in English as "file: message". runCheck prints one line per file, keeps going
 * after a failure, and fails if any check failed. The built-in presets warning is only printed and
 * never changes the exit status.
 */
#include "can/can_rule_checks.h"
#include "canimport/signal_file.h"
#include "catalog/catalog.h"
#include "cli/cli.h"
#include "common/message.h"
#include "ethercat/file_checks.h"
#include "image/built_in_presets.h"
#include "parameters/par_gen_check.h"
#include "workspace/project_paths.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string_view>

namespace zz::cli {
namespace {

// One project file and the check its editor runs on OK; nullopt when every check passes.
struct FileCheck {
    std::string_view fileName;
    std::function<std::optional<Message>(const std::filesystem::path&)> run;
};

// The table is a function-local static, built on the first call and shared by every later call.
// Its order is the order of the lines runCheck prints, and it decides which failure checkRefusal
// reports when several files fail.
const std::vector<FileCheck>& fileChecks() {
    static const std::vector<FileCheck> checks = {
        {kProjectFileNames[kParGenFile], checkParGenFile},
        {kProjectFileNames[kEtherCATGroupFile], checkGroupFile},
        {kProjectFileNames[kEtherCATSlaveFile], checkVariableFile},
        {CanReceiveRule::kFileName, checkCanRuleFile<CanReceiveRule>},
        {CanSendRule::kFileName, checkCanRuleFile<CanSendRule>},
        {kCanSignalsFileName, checkCanSignalsFile},
    };
    return checks;
}

} // namespace

// Returns nullopt only when every check passes. If both the group file and a CAN rule file fail,
// only the group file's message comes back, because its entry comes first.
std::optional<std::string> checkRefusal(const std::filesystem::path& project) {
    for (const auto& check : fileChecks())
        if (const auto failure = check.run(project / check.fileName))
            return std::string(check.fileName) + ": " + englishCatalog().compose(*failure);
    return std::nullopt;
}

int runCheck(const Arguments& args, const Env& env) {
    const std::filesystem::path project = args.project();
    const Catalog english = englishCatalog();
    bool allPassed = true;
    for (const auto& check : fileChecks()) {
        const auto failure = check.run(project / check.fileName);
        env.out << check.fileName << ": " << (failure ? english.compose(*failure) : std::string("OK"))
                << "\n";
        // Once a check fails, allPassed stays false, but the loop still runs and prints the
        // remaining files.
        allPassed = allPassed && !failure;
    }
    // Told, not failed: a project may be compiled with the presets on purpose.
    if (compilesWithBuiltInPresets(project))
        env.out << kProjectFileNames[kParGenFile] << ": warning: " << english.compose(builtInPresetsWarning())
                << "\n";
    return allPassed ? kOk : kFailed;
}

} // namespace zz::cli
