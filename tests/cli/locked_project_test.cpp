// The tool and the project lock: a command that writes into a project takes its lock for the time it
// writes and stops, naming the holder, when another running program holds it; a command that only
// reads runs as ever and leaves no lock behind.
#include "support/lock_files.h"
#include "support/run_cli.h"
#include "support/run_cli_program.h"
#include "support/sample_project.h"
#include "support/temp_folder.h"
#include "workspace/project_lock.h"

#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

namespace zz {
namespace {

namespace fs = std::filesystem;
using test::runCli;
using test::TempFolder;

constexpr std::string_view kDbc = R"(VERSION ""
BU_: GW ECU
BO_ 100 Command: 2 GW
 SG_ Set : 0|16@1+ (1,0) [0|100] "" ECU
)";

// Every file below a folder with its bytes.
std::map<std::string, std::string> filesOf(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files[fs::relative(e.path(), folder).string()] = test::readText(e.path());
    return files;
}

struct Sample {
    TempFolder root;
    fs::path project = root.path() / "Plant1";
    fs::path dbc = root.write("small.dbc", kDbc);
    Sample() { test::copySampleProject(project); }
    std::string dir() const { return project.string(); }
};

// The holder's line, as the configurator's lock in this process shows it.
std::string holderLine() {
    return "zadezorere-cli: The project is in use by zadezorere (process " + std::to_string(getpid());
}

TEST(LockedProject, WritingCommandsStopWithTheHolderAndChangeNothing) {
    Sample s;
    LockAttempt held = takeProjectLock(s.project, "zadezorere");
    ASSERT_EQ(held.outcome, LockAttempt::Outcome::Taken);
    const auto before = filesOf(s.project);
    const std::vector<cli::Args> writers = {
        {"compile", s.dir()},
        {"esi", s.dir(), (s.project / "Plant1.xml").string()},
        {"import-dbc", s.dir(), s.dbc.string(), "--node", "GW"},
    };
    for (const auto& words : writers) {
        SCOPED_TRACE(words[0]);
        const auto run = runCli(words);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind(holderLine(), 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(filesOf(s.project), before);
    }
}

TEST(LockedProject, ReadingCommandsAndWritesOutsideTheProjectRunWhileItIsHeld) {
    Sample s;
    ASSERT_EQ(runCli({"compile", s.dir()}).status, 0);
    LockAttempt held = takeProjectLock(s.project, "zadezorere");
    ASSERT_EQ(held.outcome, LockAttempt::Outcome::Taken);
    const std::vector<cli::Args> others = {
        {"check", s.dir()},
        {"layout", s.dir()},
        {"map", s.dir()},
        {"inspect", (s.project / "bin" / "bank1.bin").string()},
        {"esi", s.dir(), s.root.file("Plant1.xml").string()},
        {"import-dbc", s.dir(), s.dbc.string(), "--node", "GW", "--dry-run"},
    };
    for (const auto& words : others) {
        SCOPED_TRACE(words[0]);
        const auto run = runCli(words);
        EXPECT_EQ(run.status, 0) << run.output;
    }
    // The configurator's lock is still the one in place.
    EXPECT_EQ(readProjectLock(s.project)->application, "zadezorere");
}

TEST(LockedProject, AWritingCommandLeavesNoLockAndTakesOverOneLeftByACrash) {
    Sample s;
    test::writeLockFile(s.project, thisHostName(), test::gonePid());
    for (const auto& words :
         {cli::Args{"compile", s.dir()}, cli::Args{"import-dbc", s.dir(), s.dbc.string(), "--node", "GW"}}) {
        SCOPED_TRACE(words[0]);
        const auto run = runCli(words);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_FALSE(fs::exists(s.project / kProjectLockFileName));
    }
}

TEST(LockedProject, TheRealToolExitsWithStatusOneOnAHeldProject) {
    Sample s;
    LockAttempt held = takeProjectLock(s.project, "zadezorere");
    ASSERT_EQ(held.outcome, LockAttempt::Outcome::Taken);
    const auto run = test::runCliProgram({"compile", s.dir()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind(holderLine(), 0), 0u) << run.err;
    EXPECT_FALSE(fs::exists(s.project / "bin" / "bank1.bin"));
}

} // namespace
} // namespace zz
