#pragma once
// A stand-in for the external updater: a shell script named like the updater that records how it was
// started (its arguments and working folder, one record per start) and copies the job it found beside
// itself.
#include "support/temp_folder.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace zz::test {

inline constexpr const char* kStartRecord = "updater_started.txt";
inline constexpr const char* kJobSeen = "updater_job_seen.xml";

// Writes <folder>/Ethernet_Update.exe; `afterRecording` runs last (for instance "sleep 3").
inline std::filesystem::path writeFakeUpdater(const std::filesystem::path& folder,
                                              const std::string& afterRecording = {}) {
    const auto path = folder / "Ethernet_Update.exe";
    std::ofstream(path)
        << "#!/bin/sh\n"
           "here=$(dirname \"$0\")\n"
           "{ echo \"program=$0\"; echo \"count=$#\"; for a in \"$@\"; do echo \"arg=$a\"; done;\n"
           "  echo \"cwd=$(pwd)\"; } >> \"$here/"
        << kStartRecord
        << "\"\n"
           "cp \"$here/Ethernet_Update.xml\" \"$here/"
        << kJobSeen << "\" 2>/dev/null\n"
        << afterRecording << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

// For `afterRecording`: keeps the updater running until releaseFakeUpdater (for at most ten seconds, so
// that no stray updater outlives a failed test).
inline constexpr const char* kRunUntilGo =
    "i=0; while [ ! -e \"$here/go\" ] && [ $i -lt 500 ]; do sleep 0.02; i=$((i+1)); done; rm -f \"$here/go\"";

// Lets a fake updater started with kRunUntilGo end, and waits until it has seen the signal.
inline void releaseFakeUpdater(const std::filesystem::path& folder) {
    std::ofstream(folder / "go").close();
    for (int i = 0; i < 1000 && std::filesystem::exists(folder / "go"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

} // namespace zz::test
