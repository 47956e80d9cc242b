#include "update/start_program.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace zz {
namespace {

// True once the child has ended (and has been reaped); `exitStatus` then tells how it ended.
bool hasEnded(pid_t pid, int& exitStatus) {
    int status = 0;
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == 0) return false;
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return true; // no longer ours to wait for: how it ended is unknown
        if (WIFEXITED(status))
            exitStatus = WEXITSTATUS(status);
        else if (WIFSIGNALED(status))
            exitStatus = 128 + WTERMSIG(status);
        return true;
    }
}

// A program still running when the wait ends is reaped whenever it ends, so it leaves no zombie behind.
void reapLater(pid_t pid) {
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

} // namespace

ProgramRun Start_Program(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const ProgramWait& wait) {
    std::vector<std::string> texts{program.string()};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& t : texts)
        argv.push_back(t.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int failure = ::posix_spawn(&pid, texts.front().c_str(), nullptr, nullptr, argv.data(), environ);
    if (failure != 0)
        return {ProgramRun::Outcome::NotStarted, program.string() + ": " + std::strerror(failure)};

    const std::int64_t start = wait.nowMs();
    int exitStatus = 0;
    while (!hasEnded(pid, exitStatus)) {
        if (wait.nowMs() - start >= wait.limitMs) {
            reapLater(pid);
            return {ProgramRun::Outcome::StillRunning, {}};
        }
        wait.pause(kUpdaterPollMs);
    }
    return {ProgramRun::Outcome::Ended, {}, exitStatus};
}

} // namespace zz
