#pragma once
// The messages of the project lock: who holds a project, and why the open project is read-only.
#include "catalog/entries.h"
#include "common/message.h"
#include "workspace/project_lock.h"

namespace zz {

// "The project is in use by zadezorere (process 4711, user anna) on host bench-3 since 2026-12-14 ... UTC."
inline Message lockHolderMessage(const LockHolder& h) {
    if (h.pid <= 0) return Message::entry(kEntryLockUnknownHolder);
    Message m = Message::entry(kEntryLockHeldBy)
                    .then(h.application)
                    .then(kEntryLockProcess)
                    .then(std::to_string(h.pid));
    if (!h.user.empty()) m.then(kEntryLockUser).then(h.user);
    return m.then(kEntryLockOnHost).then(h.host).then(kEntryLockSince).then(h.since).then(kEntryLockEnd);
}

// The reason every writing step gives in a project opened read-only because another program holds it.
inline Message readOnlyHeldMessage(const LockHolder& h) {
    return Message::entry(kEntryReadOnlyProject).then(lockHolderMessage(h));
}

// ... because its folder cannot be written (the system's reason).
inline Message readOnlyNoAccessMessage(const std::string& reason) {
    return Message::entry(kEntryReadOnlyProject).then(kEntryReadOnlyNoAccess).then(reason);
}

} // namespace zz
