// The command table of zadezorere-cli and the helpers its commands share.
#include "catalog/catalog.h"
#include "catalog/lock_messages.h"
#include "cli/cli.h"
#include "workspace/workspace.h"

#include <array>
#include <ostream>

namespace zz::cli {
namespace {

constexpr std::array kCommands = {
    Command{"catalog", "[--program-folder DIR] [--language NAME]",
            "print the message catalog as a language-file template", runCatalog},
    Command{"check", "PROJECT_DIR", "run the editors' checks on the project's files", runCheck},
    Command{"layout", "PROJECT_DIR", "print the EtherCAT variable layout and groups", runLayout},
    Command{"compile", "PROJECT_DIR", "compile the project into bin/bank1.bin and bin/bank2.bin", runCompile},
    Command{"inspect", "FILE [--json]", "decode a bank file into readable text", runInspect},
    Command{"map", "PROJECT_DIR [--json] [--html FILE]",
            "show where every byte of the data blocks comes from and goes to, and what looks wrong (exit status 1: "
            "an error finding or an unreadable file)",
            runMap},
    Command{"import-dbc",
            "PROJECT_DIR FILE [--node NAME] [--receive LIST] [--send LIST] [--timeout-factor N] [--dry-run] [--json]",
            "import messages of a CAN database as CAN rules, EtherCAT variables and signal descriptions; LIST is "
            "message names or identifiers, comma-separated, or all (exit status 1: nothing could be imported, a "
            "table limit, or a file that could not be read or written)",
            runImportDbc},
    Command{"simulate",
            "PROJECT_DIR --can-log FILE [--outputs FILE] [--csv FILE] [--can-out FILE] [--json] [--signals] [--banks DIR]",
            "replay a candump -l log (- for standard input) through the project's bank files, compiled in memory unless "
            "--banks DIR holds bank1.bin and bank2.bin, and print what it did (exit status 1: the compile, the bank "
            "files, the log or a file written failed)",
            runSimulate},
    Command{"esi", "PROJECT_DIR OUT_FILE [--force]", "write the EtherCAT slave description file", runEsi},
    Command{"update",
            "PROJECT_DIR --ip A.B.C.D [--option firmware+configuration|firmware|configuration] [--no-read-back] "
            "[--program-folder DIR]",
            "compile, test the device, write the update job and run the updater (exit status 3: the compile "
            "failed, 4: the device was not found, 5: the updater cannot be started, 6: the updater still runs after "
            "150 s)",
            runUpdate},
};

void printHelp(std::ostream& out) {
    out << "usage: zadezorere-cli COMMAND [ARGS]\n\ncommands:\n";
    for (const auto& c : kCommands) out << "  " << c.name << " " << c.usage << "\n      " << c.summary << "\n";
    out << "\nzadezorere-cli COMMAND --help describes one command.\n";
}

} // namespace

int usageError(const Env& env, std::string_view message) {
    env.err << "zadezorere-cli: " << message << "\n";
    return kUsage;
}

bool takeOption(Args& args, std::string_view name, std::string& value, const Env& env, int& status) {
    for (auto it = args.begin(); it != args.end(); ++it) {
        if (*it != name) continue;
        if (it + 1 == args.end()) {
            status = usageError(env, std::string(name) + " needs a value");
            return false;
        }
        value = *(it + 1);
        args.erase(it, it + 2);
        return true;
    }
    return true;
}

bool takeFlag(Args& args, std::string_view name) {
    for (auto it = args.begin(); it != args.end(); ++it) {
        if (*it == name) {
            args.erase(it);
            return true;
        }
    }
    return false;
}

bool isProjectFolder(const std::string& arg, const Env& env) {
    std::error_code ec;
    if (std::filesystem::is_directory(arg, ec)) return true;
    usageError(env, "no such project folder: " + arg);
    return false;
}

std::optional<ProjectLock> lockProjectForWriting(const std::filesystem::path& project, const Env& env) {
    LockAttempt attempt = takeProjectLock(project, "zadezorere-cli");
    if (attempt.outcome == LockAttempt::Outcome::Held) {
        env.err << "zadezorere-cli: " << englishCatalog().compose(lockHolderMessage(attempt.holder)) << "\n";
        return std::nullopt;
    }
    return std::move(attempt.lock);
}

void useWorkspace(AppState& state, const std::string& programFolderOption, const Env& env) {
    std::error_code ec;
    if (programFolderOption.empty())
        locateWorkspace(state, env.executableFolder);
    else
        setProgramFolder(state, std::filesystem::absolute(programFolderOption, ec));
}

Catalog englishCatalog() {
    Catalog english;
    english.resetToEnglish();
    return english;
}

int runCommandLine(const Args& commandLine, const Env& env) {
    if (commandLine.empty()) return usageError(env, "missing command (try --help)");
    const std::string& name = commandLine.front();
    if (name == "--help" || name == "-h") {
        printHelp(env.out);
        return kOk;
    }
    Args args(commandLine.begin() + 1, commandLine.end());
    for (const auto& c : kCommands) {
        if (c.name != name) continue;
        if (takeFlag(args, "--help") || takeFlag(args, "-h")) {
            env.out << "usage: zadezorere-cli " << c.name << " " << c.usage << "\n" << c.summary << "\n";
            return kOk;
        }
        return c.run(args, env);
    }
    return usageError(env, "unknown command '" + name + "' (try --help)");
}

} // namespace zz::cli

