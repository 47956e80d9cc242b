#pragma once
// The command-line tool's subcommands and the conventions they share: exit status 0 on success, 1 when
// the work itself fails (a check, a compile), 2 on a usage error with a one-line message.
#include "workspace/project_lock.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zz {
class Catalog;
struct AppState;
}

namespace zz::cli {

inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

// Where a command runs: the folder the tool lies in (its default workspace) and the streams it writes to.
struct Env {
    std::filesystem::path executableFolder;
    std::ostream& out;
    std::ostream& err;
};

using Args = std::vector<std::string>;

// Runs one command line, the words after the program's name ("check", "Plant1"), and returns its exit
// status. Commands keep nothing between calls and never end the process, so one process may run many.
int runCommandLine(const Args& commandLine, const Env& env);

struct Command {
    std::string_view name;
    std::string_view usage;   // the arguments after the command's name
    std::string_view summary; // one line
    int (*run)(const Args& args, const Env& env);
};

// Prints "zadezorere-cli: <message>" on the error stream and returns kUsage.
int usageError(const Env& env, std::string_view message);

// Removes `--name VALUE` from args; false with a usage message when the value is missing.
bool takeOption(Args& args, std::string_view name, std::string& value, const Env& env, int& status);
// Removes `--name` from args and tells whether it was there.
bool takeFlag(Args& args, std::string_view name);

// True when `arg` names a folder; otherwise prints "no such project folder: <arg>" as a usage error.
bool isProjectFolder(const std::string& arg, const Env& env);

// Takes the project lock for the time a command writes into the project folder. Nothing, after one line
// naming the holder on the error stream, when another running program holds it; a lock that cannot be
// made (a folder without write access) is left to the write itself to report.
std::optional<ProjectLock> lockProjectForWriting(const std::filesystem::path& project, const Env& env);

// The workspace a command works in: --program-folder DIR when given, else the one the configurator
// beside this tool would use (workspace/workspace.h).
void useWorkspace(AppState& state, const std::string& programFolderOption, const Env& env);

// The catalog every command reports in: English, whatever language the program folder names.
Catalog englishCatalog();

int runCatalog(const Args& args, const Env& env);
int runCheck(const Args& args, const Env& env);
int runLayout(const Args& args, const Env& env);
int runCompile(const Args& args, const Env& env);
int runInspect(const Args& args, const Env& env);
int runEsi(const Args& args, const Env& env);
int runMap(const Args& args, const Env& env);
int runUpdate(const Args& args, const Env& env);
int runImportDbc(const Args& args, const Env& env);
int runSimulate(const Args& args, const Env& env);

} // namespace zz::cli
