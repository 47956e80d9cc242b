#pragma once
// Starts a program as a separate process with an argument list (never through a shell) and collects its
// exit status and output, for the few tests that need a real program. No Qt.
#include "support/temp_folder.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zz::test {

struct ProgramRun {
    int status = -1; // the exit status, -1 when the program did not exit normally (a crash)
    std::string out;
    std::string err;
};

// Sanitizers reserve far more address space than they use, so they run unbounded.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kCanBoundMemory = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kCanBoundMemory = false;
#else
inline constexpr bool kCanBoundMemory = true;
#endif
#else
inline constexpr bool kCanBoundMemory = true;
#endif

enum class Memory { Unbounded, Bounded };
inline constexpr rlim_t kBoundedAddressSpace = rlim_t{1} << 30;

// Runs `program WORDS...`. With Memory::Bounded the program gets 1 GiB of address space outside
// sanitizer builds, so a reader that does not stay bounded fails.
inline ProgramRun runProgram(std::string program, const std::vector<std::string>& words,
                             Memory memory = Memory::Unbounded) {
    const TempFolder scratch;
    const std::string outFile = scratch.file("out").string();
    const std::string errFile = scratch.file("err").string();
    std::vector<std::string> texts = words;
    std::vector<char*> argv{program.data()};
    for (std::string& w : texts)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    const bool bound = memory == Memory::Bounded && kCanBoundMemory;

    ProgramRun run;
    const pid_t pid = ::fork();
    if (pid < 0) return run;
    if (pid == 0) { // only calls that are safe between fork and exec
        const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(127);
        const rlimit limit{kBoundedAddressSpace, kBoundedAddressSpace};
        if (bound && ::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(127);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int raw = 0;
    while (::waitpid(pid, &raw, 0) < 0) {
        if (errno != EINTR) return run;
    }
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = readText(outFile);
    run.err = readText(errFile);
    return run;
}

} // namespace zz::test
