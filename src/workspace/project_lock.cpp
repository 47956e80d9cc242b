#include "workspace/project_lock.h"

#include "common/text.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <random>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zz {
namespace {

namespace fs = std::filesystem;

// A lock file that cannot be read as one may be a lock being written this instant (where the file system
// has no hard links); only once it is this old is it taken for the debris of a crash.
constexpr auto kUnreadableLockAge = std::chrono::seconds(10);
// Taking over a stale lock races with any other program doing the same; a few rounds settle it.
constexpr int kRounds = 4;

std::string userName() {
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name) return pw->pw_name;
    if (const char* user = std::getenv("USER")) return user;
    return {};
}

std::string newToken() {
    std::random_device device;
    std::ostringstream token;
    token << getpid() << '-' << std::hex << device() << device();
    return token.str();
}

std::string lockText(const LockHolder& h) {
    return "application=" + h.application + "\npid=" + std::to_string(h.pid) + "\nhost=" + h.host +
           "\nuser=" + h.user + "\nsince=" + h.since + "\ntoken=" + h.token + "\n";
}

std::optional<LockHolder> parseLock(const std::string& text) {
    LockHolder h;
    std::istringstream lines(text);
    bool hasPid = false;
    for (std::string line; std::getline(lines, line);) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        std::string value = line.substr(eq + 1);
        if (key == "application")
            h.application = value;
        else if (key == "host")
            h.host = value;
        else if (key == "user")
            h.user = value;
        else if (key == "since")
            h.since = value;
        else if (key == "token")
            h.token = value;
        else if (key == "pid") {
            char* end = nullptr;
            h.pid = std::strtoll(value.c_str(), &end, 10);
            hasPid = end && *end == '\0' && h.pid > 0;
        }
    }
    if (!hasPid || h.host.empty() || h.token.empty()) return std::nullopt;
    return h;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0;
}

// Creates `path` with `bytes` only if it does not exist; the errno of the failure, or 0.
int createExclusive(const fs::path& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    const bool ok = writeAll(fd, bytes);
    const int error = ok ? 0 : errno;
    ::close(fd);
    if (!ok) ::unlink(path.c_str());
    return error;
}

// Puts the lock in place whole: written to a file of its own, then linked under the lock's name, which
// fails when a lock is there. Where the file system has no hard links, created in place instead.
int placeLock(const fs::path& lockFile, const fs::path& ownFile, const std::string& bytes) {
    if (::link(ownFile.c_str(), lockFile.c_str()) == 0) return 0;
    const int error = errno;
    if (error == EPERM || error == ENOTSUP || error == ENOSYS || error == EXDEV || error == EMLINK)
        return createExclusive(lockFile, bytes);
    return error;
}

bool readText(const fs::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return true;
}

bool oldEnough(const fs::path& file) {
    std::error_code ec;
    const auto written = fs::last_write_time(file, ec);
    return !ec && fs::file_time_type::clock::now() - written > kUnreadableLockAge;
}

// Moves a stale lock out of the way, unless it changed since it was found stale.
void removeStale(const fs::path& lockFile, const std::string& staleText, const std::string& ownToken) {
    std::string now;
    if (!readText(lockFile, now) || now != staleText) return;
    const fs::path aside =
        lockFile.parent_path() / (std::string(kProjectLockFileName) + ".stale-" + ownToken);
    if (::rename(lockFile.c_str(), aside.c_str()) == 0) ::unlink(aside.c_str());
}

} // namespace

std::string thisHostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return "localhost";
    return name;
}

bool writesIntoProject(const fs::path& file, const fs::path& project) {
    std::error_code ec;
    const fs::path f = fs::weakly_canonical(fs::absolute(file, ec), ec);
    const fs::path d = fs::weakly_canonical(fs::absolute(project, ec), ec);
    const fs::path relative = f.lexically_relative(d);
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

bool isStaleLock(const LockHolder& holder) {
    if (holder.host != thisHostName() || holder.pid <= 0) return false;
    // EPERM: the process runs under another user, and is alive all the same.
    return ::kill(static_cast<pid_t>(holder.pid), 0) != 0 && errno == ESRCH;
}

std::optional<LockHolder> readProjectLock(const fs::path& folder) {
    std::string text;
    if (!readText(folder / kProjectLockFileName, text)) return std::nullopt;
    if (auto holder = parseLock(text)) return holder;
    return LockHolder{}; // there, but not readable as a lock: held by someone unknown
}

ProjectLock::ProjectLock(ProjectLock&& other) noexcept
    : file_(std::exchange(other.file_, {})), token_(std::exchange(other.token_, {})) {}

ProjectLock& ProjectLock::operator=(ProjectLock&& other) noexcept {
    if (this != &other) {
        release();
        file_ = std::exchange(other.file_, {});
        token_ = std::exchange(other.token_, {});
    }
    return *this;
}

void ProjectLock::release() {
    if (file_.empty()) return;
    std::string text;
    if (readText(file_, text))
        if (const auto holder = parseLock(text); holder && holder->token == token_) ::unlink(file_.c_str());
    file_.clear();
    token_.clear();
}

LockAttempt takeProjectLock(const fs::path& folder, const std::string& application) {
    LockAttempt attempt;
    const LockHolder self{application,
                          static_cast<long long>(getpid()),
                          thisHostName(),
                          userName(),
                          timeNowText("%Y-%m-%d %H:%M:%S UTC", TimeBase::Utc),
                          newToken()};
    const std::string bytes = lockText(self);
    const fs::path lockFile = folder / kProjectLockFileName;
    const fs::path ownFile = folder / (std::string(kProjectLockFileName) + "." + self.token);
    const auto heldBy = [&attempt](LockHolder holder) {
        attempt.outcome = LockAttempt::Outcome::Held;
        attempt.holder = std::move(holder);
        return std::move(attempt);
    };

    if (const int error = createExclusive(ownFile, bytes)) {
        // A folder that cannot be written may still be locked by its owner: name the holder then.
        if (auto holder = readProjectLock(folder); holder && !isStaleLock(*holder)) return heldBy(*holder);
        attempt.outcome = LockAttempt::Outcome::NoAccess;
        attempt.error = std::strerror(error);
        return attempt;
    }
    for (int round = 0; round < kRounds; ++round) {
        const int error = placeLock(lockFile, ownFile, bytes);
        if (error == 0) {
            ::unlink(ownFile.c_str());
            attempt.outcome = LockAttempt::Outcome::Taken;
            attempt.lock.file_ = lockFile;
            attempt.lock.token_ = self.token;
            return attempt;
        }
        if (error != EEXIST) {
            ::unlink(ownFile.c_str());
            attempt.outcome = LockAttempt::Outcome::NoAccess;
            attempt.error = std::strerror(error);
            return attempt;
        }
        std::string text;
        if (!readText(lockFile, text)) continue; // released this instant: try again
        const auto holder = parseLock(text);
        const bool stale = holder ? isStaleLock(*holder) : oldEnough(lockFile);
        if (!stale) {
            ::unlink(ownFile.c_str());
            return heldBy(holder.value_or(LockHolder{}));
        }
        removeStale(lockFile, text, self.token);
    }
    ::unlink(ownFile.c_str());
    return heldBy(readProjectLock(folder).value_or(LockHolder{}));
}

} // namespace zz
