/*
 * Tests Start_Program against a fake updater script that writes a start record (program path,
 * argument count, each argument, working folder) and copies the job file it finds beside it. Each
 * test builds the script in a fresh temporary folder, calls Start_Program, then reads the record
 * or checks the returned ProgramRun outcome, exit status and error text. The last test replaces
 * the real clock and pause with a fake ProgramWait so the wait limit can be reached without real
 * waiting.
 */
#include "support/temp_folder.h"
#include "update/fake_updater.h"
#include "update/start_program.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace zz {
namespace {

namespace fs = std::filesystem;

TEST(StartProgram, StartsTheProgramDirectlyWithAnEmptyCommandLineAndWaitsForIt) {
    const test::TempFolder program;
    const fs::path updater = test::writeFakeUpdater(program.path());
    program.write("Ethernet_Update.xml", "<Ethernet_Update/>");
    // An empty argument list must reach the program as count=0, and the record's cwd must equal
    // the test's own working folder, so the start does not change folder.
    const ProgramRun run = Start_Program(updater, {});
    ASSERT_EQ(run.outcome, ProgramRun::Outcome::Ended) << run.error;
    // The fake updater leaves this record only if it actually ran, so a missing record means it
    // was never started.
    const std::string record = test::readText(program.path() / test::kStartRecord);
    EXPECT_NE(record.find("program=" + updater.string() + "\n"), std::string::npos) << record;
    EXPECT_NE(record.find("count=0\n"), std::string::npos) << record;
    EXPECT_NE(record.find("cwd=" + fs::current_path().string() + "\n"), std::string::npos) << record;
    EXPECT_EQ(test::readText(program.path() / test::kJobSeen), "<Ethernet_Update/>");
}

TEST(StartProgram, ArgumentsReachTheProgramUntouched) {
    const test::TempFolder program;
    const fs::path updater = test::writeFakeUpdater(program.path());
    // Blanks, a command substitution and a semicolon are passed as three separate arguments; a
    // shell would split the first and run the second.
    ASSERT_EQ(Start_Program(updater, {"a b", "$(touch injected)", ";"}).outcome, ProgramRun::Outcome::Ended);
    const std::string record = test::readText(program.path() / test::kStartRecord);
    EXPECT_NE(record.find("count=3\narg=a b\narg=$(touch injected)\narg=;\n"), std::string::npos) << record;
    // The relative name "injected" is checked in the test's working folder, where the substitution
    // would create it if a shell interpreted it.
    EXPECT_FALSE(fs::exists("injected"));
}

TEST(StartProgram, TellsHowTheProgramEnded) {
    const test::TempFolder program;
    struct Case {
        const char* lastLine;
        int exitStatus;
    };
    // A process killed by a signal is reported as 128 plus the signal number, so SIGTERM (15) is
    // expected as 143.
    for (const Case c : {Case{"exit 0", 0}, Case{"exit 3", 3}, Case{"kill -TERM $$", 128 + 15}}) {
        SCOPED_TRACE(c.lastLine);
        const fs::path updater = test::writeFakeUpdater(program.path(), c.lastLine);
        const ProgramRun run = Start_Program(updater, {});
        ASSERT_EQ(run.outcome, ProgramRun::Outcome::Ended) << run.error;
        EXPECT_EQ(run.exitStatus, c.exitStatus);
    }
}

TEST(StartProgram, MissingOrNotExecutableProgramIsNotStarted) {
    const test::TempFolder program;
    const fs::path updater = program.path() / "Ethernet_Update.exe";
    // Nothing has been written at this path yet, so the error text must name the missing file.
    ProgramRun run = Start_Program(updater, {});
    EXPECT_EQ(run.outcome, ProgramRun::Outcome::NotStarted);
    EXPECT_NE(run.error.find("Ethernet_Update.exe"), std::string::npos) << run.error;

    test::writeFakeUpdater(program.path());
    // The script exists but has no execute permission, so it must not run and must leave no start
    // record.
    fs::permissions(updater, fs::perms::owner_read | fs::perms::owner_write);
    run = Start_Program(updater, {});
    EXPECT_EQ(run.outcome, ProgramRun::Outcome::NotStarted);
    EXPECT_FALSE(fs::exists(program.path() / test::kStartRecord));

    // A text file without an interpreter line is not handed to a shell either.
    test::writeText(updater, "touch " + (program.path() / "ran").string() + "\n");
    // Executable but without an interpreter line, the file must still not run, as the absent "ran"
    // file shows.
    fs::permissions(updater, fs::perms::owner_all);
    run = Start_Program(updater, {});
    EXPECT_EQ(run.outcome, ProgramRun::Outcome::NotStarted);
    EXPECT_FALSE(fs::exists(program.path() / "ran"));
}

TEST(StartProgram, WaitEndsAtTheLimitAndPollsEveryTenMilliseconds) {
    const test::TempFolder program;
    const fs::path updater = test::writeFakeUpdater(program.path(), test::kRunUntilGo);
    std::int64_t now = 0;
    int polls = 0;
    ProgramWait wait;
    // Limit 50 and 10 ms per pause: the fake clock goes 10, 20, 30, 40, 50, so the wait stops
    // after exactly 5 polls with the program still running.
    wait.limitMs = 50;
    wait.nowMs = [&] { return now; };
    wait.pause = [&](int ms) {
        EXPECT_EQ(ms, 10);
        ++polls;
        now += ms;
        // The fake clock advances by the requested 10 ms while only 1 ms of real time passes, so
        // the loop gives up long before the real program could end.
        sleepMilliseconds(1);
    };
    const ProgramRun run = Start_Program(updater, {}, wait);
    EXPECT_EQ(run.outcome, ProgramRun::Outcome::StillRunning);
    EXPECT_EQ(polls, 5);
    // The program started with kRunUntilGo is still alive after the wait gives up, so it is
    // released here.
    test::releaseFakeUpdater(program.path());
}

} // namespace
} // namespace zz
