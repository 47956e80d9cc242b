#pragma once
// Runs the built command-line tool as a user would, for the tests of its commands. No Qt.
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace zz::test {

struct CliRun {
    int status = -1;    // the exit status, -1 when the tool did not exit normally
    std::string output; // standard output and standard error together
};

// A path as one shell word (test paths hold no quote).
inline std::string shellQuoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Runs zadezorere-cli with `arguments`, already written as shell words; `environment` (for instance
// "LC_ALL=C") is set for that run only.
inline CliRun runCli(const std::string& arguments, const std::string& environment = {}) {
    const std::string command = environment + " " + shellQuoted(ZZ_CLI_PATH) + " " + arguments + " 2>&1";
    CliRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

} // namespace zz::test
