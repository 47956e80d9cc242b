#pragma once
// The command-line tool's subcommands and the conventions they share: exit status 0 on success, 1 when
// the work itself fails (a check, a compile), 2 on a usage error with a one-line message.
#include "cli/arguments.h"
#include "workspace/project_lock.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zz {
class Catalog;
struct AppState;
} // namespace zz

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

// Runs one command line, the words after the program's name ("check", "Plant1"), and returns its exit
// status. Commands keep nothing between calls and never end the process, so one process may run many.
int runCommandLine(const Args& commandLine, const Env& env);

// The command table: each command's name, summary, arguments and options, and what runs it.
std::span<const Command> commands();

// What `update --option` takes, in the order of UpdateOption.
inline constexpr std::string_view kUpdateOptions = "firmware+configuration|firmware|configuration";
// What `plc --format` and `plc --addresses` take, in the order of PlcFormat and PlcAddresses.
inline constexpr std::string_view kPlcFormats = "st|plcopen|both";
inline constexpr std::string_view kPlcAddresses = "mapped|located";

// Prints "zadezorere-cli: <message>" on the error stream and returns kUsage.
int usageError(const Env& env, std::string_view message);

// Takes the project lock for the time a command writes into the project folder. Nothing, after one line
// naming the holder on the error stream, when another running program holds it; a lock that cannot be
// made (a folder without write access) is left to the write itself to report.
std::optional<ProjectLock> lockProjectForWriting(const std::filesystem::path& project, const Env& env);

// Warns on the error stream when the project has no ParGen.xml, so that bank 1 gets the built-in presets
// rather than what the Set Communication editor shows.
void warnOfBuiltInPresets(const std::filesystem::path& project, const Env& env);

// The workspace a command works in: --program-folder DIR when given, else the one the configurator
// beside this tool would use (workspace/workspace.h).
void useWorkspace(AppState& state, const std::string& programFolderOption, const Env& env);

// The first line `check` prints for a file whose checks fail ("<file>: <what>"), none when all pass.
std::optional<std::string> checkRefusal(const std::filesystem::path& project);

// The catalog every command reports in: English, whatever language the program folder names.
Catalog englishCatalog();

int runCatalog(const Arguments& args, const Env& env);
int runCheck(const Arguments& args, const Env& env);
int runLayout(const Arguments& args, const Env& env);
int runCompile(const Arguments& args, const Env& env);
int runInspect(const Arguments& args, const Env& env);
int runEsi(const Arguments& args, const Env& env);
int runMap(const Arguments& args, const Env& env);
int runUpdate(const Arguments& args, const Env& env);
int runImportDbc(const Arguments& args, const Env& env);
int runSimulate(const Arguments& args, const Env& env);
int runPlc(const Arguments& args, const Env& env);
int runLive(const Arguments& args, const Env& env);

} // namespace zz::cli
