#pragma once
// The project lock: one program at a time writes a project folder. The lock is a small text file in the
// folder naming its holder (application, process, host, user, since when). The configurator holds it
// while a project is open, the command-line tool while it writes; a lock whose holder ran on this host
// and no longer runs is taken over, so a crash never locks a project for good.
#include <filesystem>
#include <optional>
#include <string>

namespace zz {

// Begins with a dot so that file browsers hide it; it is no project file and is never copied as one.
inline constexpr const char* kProjectLockFileName = ".zadezorere.lock";

struct LockHolder {
    std::string application;
    long long pid = 0;
    std::string host;
    std::string user;
    std::string since; // UTC, "YYYY-MM-DD HH:MM:SS UTC"
    // Tells one taking of the lock from any other, even by the same process.
    std::string token;
};

struct LockAttempt;

class ProjectLock {
  public:
    ProjectLock() = default;
    ~ProjectLock() { release(); }
    ProjectLock(ProjectLock&& other) noexcept;
    ProjectLock& operator=(ProjectLock&& other) noexcept;
    ProjectLock(const ProjectLock&) = delete;
    ProjectLock& operator=(const ProjectLock&) = delete;

    bool held() const { return !file_.empty(); }
    // Removes the lock file when it is still this lock's; a folder that is gone or a file that another
    // program has taken over is left as it is, without a word.
    void release();

  private:
    friend LockAttempt takeProjectLock(const std::filesystem::path&, const std::string&);
    std::filesystem::path file_;
    std::string token_;
};

struct LockAttempt {
    enum class Outcome { Taken, Held, NoAccess };
    Outcome outcome = Outcome::NoAccess;
    ProjectLock lock;  // held when Taken
    LockHolder holder; // who holds it, when Held
    std::string error; // the system's reason, when NoAccess (for instance a folder without write access)
};

// Takes the lock of `folder` for `application`, taking over a stale one.
LockAttempt takeProjectLock(const std::filesystem::path& folder, const std::string& application);

// The lock file's holder, or nothing when the folder holds no lock file.
std::optional<LockHolder> readProjectLock(const std::filesystem::path& folder);

// True when the holder ran on this host and its process no longer runs. A holder on another host is
// never stale: its process cannot be seen from here.
bool isStaleLock(const LockHolder& holder);

// Whether writing `file` writes into the project folder `project` (or a folder inside it).
bool writesIntoProject(const std::filesystem::path& file, const std::filesystem::path& project);

// This host's name, as a lock file records it.
std::string thisHostName();

} // namespace zz
