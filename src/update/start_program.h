#pragma once
// Starting the external updater and waiting for it: a process started directly with an argument list
// (never through a shell), polled until it ends or the wait limit passes.
#include "update/timing.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zz {

inline constexpr int kUpdaterPollMs = 10;
// The wait ends once this much has passed; the updater then keeps running on its own.
inline constexpr std::int64_t kUpdaterWaitLimitMs = 150000;

struct ProgramWait {
    std::int64_t limitMs = kUpdaterWaitLimitMs;
    MillisecondClock nowMs = steadyMilliseconds;
    // Called between polls; a window repaints itself here.
    Pause pause = sleepMilliseconds;
};

struct ProgramRun {
    enum class Outcome {
        Ended,        // the program ended within the wait limit
        StillRunning, // the wait limit passed first
        NotStarted,   // missing, not executable, or the system refused a new process
    };
    Outcome outcome = Outcome::Ended;
    std::string error; // the system's words when the program did not start
    // How an ended program ended: its exit status, or 128 + the signal that ended it (as a shell
    // reports it). 0 when the program did not end within the wait.
    int exitStatus = 0;
};

// Start_Program: starts `program` with `arguments` (after the program's own name) in the current working
// folder and waits as `wait` says.
ProgramRun Start_Program(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         const ProgramWait& wait = {});

} // namespace zz
