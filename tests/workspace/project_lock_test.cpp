// The project lock: who takes it, who is refused it, what a crash leaves behind, and what releasing it
// touches. The other program is played by this test process or by a lock file written by hand.
#include "support/lock_files.h"
#include "support/temp_folder.h"
#include "workspace/project_lock.h"

#include <chrono>
#include <gtest/gtest.h>
#include <unistd.h>

namespace zz {
namespace {

namespace fs = std::filesystem;
using Outcome = LockAttempt::Outcome;
using test::TempFolder;

TEST(ProjectLock, AFreeProjectIsTakenAndReleasingLeavesTheFolderAsItWas) {
    // The inner braces end `first`'s life before the final check, so the emptiness test runs after
    // the lock object has gone out of scope.
    TempFolder project;
    {
        LockAttempt first = takeProjectLock(project.path(), "zadezorere");
        ASSERT_EQ(first.outcome, Outcome::Taken);
        EXPECT_TRUE(first.lock.held());
        // The file is read back from disk. Pid and host are compared with this process, because
        // the test itself is the holder.
        const auto holder = readProjectLock(project.path());
        ASSERT_TRUE(holder);
        EXPECT_EQ(holder->application, "zadezorere");
        EXPECT_EQ(holder->pid, getpid());
        EXPECT_EQ(holder->host, thisHostName());
        EXPECT_FALSE(holder->since.empty());
    }
    // Released with the lock object; no file of the taking is left behind.
    EXPECT_TRUE(fs::is_empty(project.path()));
}

TEST(ProjectLock, ALiveHolderIsNamedAndKeepsItsLockUntilItReleases) {
    TempFolder project;
    LockAttempt first = takeProjectLock(project.path(), "zadezorere");
    ASSERT_EQ(first.outcome, Outcome::Taken);
    // The second taker is this very process, which is as alive as any other holder.
    LockAttempt second = takeProjectLock(project.path(), "zadezorere-cli");
    // A refused taker gets no lock, and `holder` is filled from the existing file. So it names the
    // first taker's "zadezorere", not its own "zadezorere-cli".
    ASSERT_EQ(second.outcome, Outcome::Held);
    EXPECT_FALSE(second.lock.held());
    EXPECT_EQ(second.holder.application, "zadezorere");
    EXPECT_EQ(second.holder.pid, getpid());
    // An explicit release must delete the lock file, and after that the next taker succeeds.
    first.lock.release();
    EXPECT_FALSE(fs::exists(project.file(kProjectLockFileName)));
    EXPECT_EQ(takeProjectLock(project.path(), "zadezorere-cli").outcome, Outcome::Taken);
}

TEST(ProjectLock, ALockLeftBehindIsTakenOverOnlyWhenItsProcessIsSeenGone) {
    struct Case {
        const char* name;
        std::string host;
        long long pid;
        Outcome expected;
    };
    const std::string here = thisHostName();
    // Only a gone process on this very host frees the lock. A pid on another host cannot be
    // checked from here, so even a gone one there keeps the lock held. Pid 1 stands for a live
    // process this user does not own, which still counts as alive.
    const Case cases[] = {
        {"gone process on this host", here, test::gonePid(), Outcome::Taken},
        {"live process on this host", here, getpid(), Outcome::Held},
        {"live process of another user", here, 1, Outcome::Held},
        {"gone process on another host", "bench-elsewhere", test::gonePid(), Outcome::Held},
        {"live process on another host", "bench-elsewhere", getpid(), Outcome::Held},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh folder, so no lock file from an earlier case carries over.
        TempFolder project;
        test::writeLockFile(project.path(), c.host, c.pid);
        LockAttempt attempt = takeProjectLock(project.path(), "zadezorere");
        EXPECT_EQ(attempt.outcome, c.expected);
        if (c.expected == Outcome::Held) {
            EXPECT_EQ(attempt.holder.host, c.host);
            EXPECT_EQ(attempt.holder.pid, c.pid);
            EXPECT_EQ(attempt.holder.user, "someone");
        } else {
            // Taking over rewrites the file for this process, so the pid read back is getpid().
            EXPECT_EQ(readProjectLock(project.path())->pid, getpid());
        }
    }
}

TEST(ProjectLock, AnUnreadableLockFileIsRespectedWhileFreshAndTakenOverOnceOld) {
    for (const bool old : {false, true}) {
        SCOPED_TRACE(old ? "old" : "fresh");
        TempFolder project;
        // An empty lock file names no holder and serves as the unreadable case.
        const fs::path file = project.write(kProjectLockFileName, "");
        // Five minutes back counts as old, as the expectation below shows. The fresh file keeps
        // the current time.
        if (old) fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(5));
        LockAttempt attempt = takeProjectLock(project.path(), "zadezorere");
        EXPECT_EQ(attempt.outcome, old ? Outcome::Taken : Outcome::Held);
        if (!old) {
            EXPECT_EQ(attempt.holder.pid, 0); // no holder to name
        }
    }
}

TEST(ProjectLock, ReleasingTouchesOnlyItsOwnLock) {
    TempFolder project;
    LockAttempt mine = takeProjectLock(project.path(), "zadezorere");
    ASSERT_EQ(mine.outcome, Outcome::Taken);
    // Another program has taken over the file meanwhile: its lock stays.
    test::writeLockFile(project.path(), "bench-elsewhere", 42);
    // Release must check that the file still names this lock before deleting it. Otherwise it
    // would remove the other program's lock written just above.
    mine.lock.release();
    ASSERT_TRUE(readProjectLock(project.path()));
    EXPECT_EQ(readProjectLock(project.path())->host, "bench-elsewhere");

    // A folder that went away while locked: nothing to reach, nothing made again.
    const fs::path gone = project.path() / "gone";
    fs::create_directory(gone);
    LockAttempt lost = takeProjectLock(gone, "zadezorere");
    ASSERT_EQ(lost.outcome, Outcome::Taken);
    // The folder vanishes while the lock is held. Release must neither fail nor recreate the
    // folder in order to delete a file.
    fs::remove_all(gone);
    lost.lock.release();
    EXPECT_FALSE(lost.lock.held());
    EXPECT_FALSE(fs::exists(gone));
}

TEST(ProjectLock, AFolderThatIsGoneIsNoAccessAndIsNotMadeAgain) {
    TempFolder root;
    // "gone" is never created. The empty root afterwards shows that taking a lock does not create
    // the project folder.
    const LockAttempt attempt = takeProjectLock(root.path() / "gone", "zadezorere");
    EXPECT_EQ(attempt.outcome, Outcome::NoAccess);
    EXPECT_FALSE(attempt.error.empty());
    EXPECT_TRUE(fs::is_empty(root.path()));
}

TEST(ProjectLock, AFolderThatCannotBeWrittenIsNoAccessWithTheSystemsReason) {
    if (geteuid() == 0) GTEST_SKIP() << "running as root: folder permissions do not bind root";
    TempFolder project;
    // Write permission is dropped, so the lock file cannot be created.
    fs::permissions(project.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const LockAttempt attempt = takeProjectLock(project.path(), "zadezorere");
    // Permissions are restored straight after the call, before any check, so the folder is
    // writable again whatever the checks find.
    fs::permissions(project.path(), fs::perms::owner_all);
    EXPECT_EQ(attempt.outcome, Outcome::NoAccess);
    EXPECT_FALSE(attempt.error.empty());
    EXPECT_TRUE(fs::is_empty(project.path()));
}

TEST(ProjectLock, WritingAFileIsWritingIntoTheProjectExactlyWhenItLiesInsideIt) {
    TempFolder root;
    const fs::path project = root.path() / "Plant1";
    fs::create_directories(project / "bin");
    const struct {
        fs::path file;
        bool inside;
    } cases[] = {
        {project / "Plant1.xml", true},
        {project / "bin" / "bank1.bin", true},
        {project / "new" / "x.xml", true},
        {project / ".." / "Plant1" / "x.xml", true},
        {root.path() / "Plant1.xml", false},
        {root.path() / "Plant10" / "x.xml", false},
        {project, false},
    };
    // Inside-ness is judged on path components after resolving "..". So "Plant10" is outside
    // despite sharing "Plant1" as a text prefix. A not-yet-existing "new" subfolder is inside, and
    // the project folder itself is not.
    for (const auto& c : cases)
        EXPECT_EQ(writesIntoProject(c.file, project), c.inside) << c.file;
}

} // namespace
} // namespace zz
