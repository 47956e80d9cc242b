/*
 * Takes the lock of a folder about to become the open project, asking the user when another
 * program holds it. It records in the state whether the project opens read-only. Release drops the
 * lock, the folder and that mark together.
 */
#include "shell/ui/project_locking.h"

#include "catalog/entries.h"
#include "catalog/lock_messages.h"

namespace zz {

bool ProjectLocking::take(const std::filesystem::path& folder) {
    // The project is already this window's: opening it again keeps its lock.
    if (lock_.held() && folder == folder_) return true;
    LockAttempt attempt = takeProjectLock(folder, "zadezorere");
    std::optional<Message> readOnly;
    switch (attempt.outcome) {
    case LockAttempt::Outcome::Taken:
        break;
    case LockAttempt::Outcome::Held: {
        const QString question =
            ctx_.compose(lockHolderMessage(attempt.holder)) + "\n\n" + ctx_.tr(kEntryLockOpenQuestion);
        // Answer 0 opens read-only; any other answer returns before the lock, folder or state are
        // touched.
        if (ctx_.prompter.choose(question, {ctx_.tr(kEntryLockOpenReadOnly), ctx_.tr(kEntryLockDoNotOpen)}) !=
            0)
            return false;
        readOnly = readOnlyHeldMessage(attempt.holder);
        break;
    }
    // Without access the user is only informed, not asked, and the project opens read-only.
    case LockAttempt::Outcome::NoAccess:
        readOnly = readOnlyNoAccessMessage(attempt.error);
        ctx_.prompter.information(ctx_.compose(*readOnly));
        break;
    }
    lock_ = std::move(attempt.lock); // releases the previous project's lock
    folder_ = folder;
    // When the lock is Taken, readOnly stays empty, which clears a previous project's read-only
    // mark.
    ctx_.state.projectReadOnly = std::move(readOnly);
    return true;
}

void ProjectLocking::release() {
    lock_.release();
    folder_.clear();
    ctx_.state.projectReadOnly.reset();
}

} // namespace zz
