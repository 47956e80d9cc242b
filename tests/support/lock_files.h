#pragma once
// Lock files as another program leaves them, for the tests of the project lock. No Qt.
#include "support/temp_folder.h"
#include "workspace/project_lock.h"

#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace zz::test {

// The id of a process that has ended: a child that exits at once, waited for.
inline long long gonePid() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// A lock of zadezorere held by `pid` on `host` since 2026-01-01 08:00:00 UTC, by the user "someone".
inline void writeLockFile(const std::filesystem::path& project, const std::string& host, long long pid) {
    writeText(project / kProjectLockFileName,
              "application=zadezorere\npid=" + std::to_string(pid) + "\nhost=" + host +
                  "\nuser=someone\nsince=2026-01-01 08:00:00 UTC\ntoken=other\n");
}

} // namespace zz::test
