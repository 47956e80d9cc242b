#pragma once
// Runs the built command-line tool with its output and error streams kept apart. Outside sanitizer
// builds the run gets a 1 GiB address-space limit, so a reader that does not stay bounded fails.
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace zz::hostile {

struct CliRun {
    int exitCode = -1; // -1 when the tool did not exit normally (a crash)
    std::string out;
    std::string err;
};

#if defined(__SANITIZE_ADDRESS__)
inline constexpr const char* kMemoryLimit = "";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr const char* kMemoryLimit = "";
#else
inline constexpr const char* kMemoryLimit = "ulimit -v 1048576; ";
#endif
#else
inline constexpr const char* kMemoryLimit = "ulimit -v 1048576; ";
#endif

// `arguments` are already quoted; `scratch` receives the two stream files.
inline CliRun runCli(const std::string& arguments, const std::filesystem::path& scratch) {
    const auto out = scratch / "cli.out";
    const auto err = scratch / "cli.err";
    const std::string command = std::string(kMemoryLimit) + "exec '" + ZZ_CLI_PATH + "' " + arguments + " >'" +
                                out.string() + "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    CliRun r;
    r.exitCode = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = test::readText(out);
    r.err = test::readText(err);
    return r;
}

inline std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

} // namespace zz::hostile
