#include "common/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zz {
namespace {

struct TempFile {
    std::filesystem::path path;
};

// `error` is the errno of the failing call, taken right after it: the clean-up that follows may set
// errno again.
std::string describe(const std::filesystem::path& p, const char* what, int error) {
    return std::string(what) + " " + p.string() + ": " + std::strerror(error);
}

// Why no temporary file could be made beside `target`. The system's answer alone can mislead: a folder
// that does not exist and a folder whose file system takes no new files (such as /proc) both answer
// "No such file or directory", so the folder itself is looked at.
std::string cannotCreate(const std::filesystem::path& target, int error) {
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(folder, ec);
    const std::string start = "cannot create " + target.string() + ": ";
    if (!std::filesystem::exists(st)) return start + "the folder " + folder.string() + " does not exist";
    if (!std::filesystem::is_directory(st)) return start + folder.string() + " is not a folder";
    if (error == ENOENT) return start + "the folder " + folder.string() + " does not accept new files";
    return start + "no file can be created in the folder " + folder.string() + ": " + std::strerror(error);
}

// A fresh temporary file in the target's folder: its descriptor, or -1 with the failure in `result`.
int openTemp(const std::filesystem::path& target, TempFile& temp, SaveResult& result) {
    std::string pattern =
        (target.parent_path() / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        result = SaveResult::failure(cannotCreate(target, errno));
        return -1;
    }
    temp.path = pattern;
    return fd;
}

// 0, or the errno of the failing write.
int writeAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Flushes and closes the temporary file; on failure removes it. `error` is a write's errno, if any.
SaveResult finishTemp(const std::filesystem::path& target, int fd, const TempFile& temp, int error) {
    auto fail = [&](int e) {
        ::close(fd);
        ::unlink(temp.path.c_str());
        return SaveResult::failure(describe(target, "cannot write", e));
    };
    if (error != 0) return fail(error);
    // A failed fsync still leaves the descriptor open: it is closed either way.
    if (::fsync(fd) != 0) return fail(errno);
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(temp.path.c_str());
        return SaveResult::failure(describe(target, "cannot write", e));
    }
    // mkstemp creates the file readable by its owner only; a project file is an ordinary document.
    ::chmod(temp.path.c_str(), 0644);
    return {};
}

// Writes `bytes` into a fresh temporary file in the target's folder; on success `temp` names it.
SaveResult writeTemp(const std::filesystem::path& target, std::string_view bytes, TempFile& temp) {
    SaveResult result;
    const int fd = openTemp(target, temp, result);
    if (fd < 0) return result;
    return finishTemp(target, fd, temp, writeAll(fd, bytes));
}

} // namespace

SaveResult writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    return writeFilesTogether({{target, bytes}});
}

SaveResult writeFilesTogether(const std::vector<std::pair<std::filesystem::path, std::string_view>>& files) {
    std::vector<TempFile> temps;
    auto discard = [&temps] {
        for (const auto& t : temps)
            ::unlink(t.path.c_str());
    };
    for (const auto& [target, bytes] : files) {
        TempFile t;
        auto r = writeTemp(target, bytes, t);
        if (!r.ok) {
            discard();
            r.file = target;
            return r;
        }
        temps.push_back(t);
    }
    // Each old file keeps a second name until every new one is in place, so that a rename failing
    // half-way can put the whole group back: two bank files never come from two different compiles.
    std::vector<std::filesystem::path> kept(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::filesystem::path old = temps[i].path.string() + ".old";
        if (::link(files[i].first.c_str(), old.c_str()) == 0) kept[i] = old;
    }
    auto forgetKept = [&kept] {
        for (const auto& k : kept)
            if (!k.empty()) ::unlink(k.c_str());
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (::rename(temps[i].path.c_str(), files[i].first.c_str()) == 0) continue;
        const int error = errno;
        const std::filesystem::path& target = files[i].first;
        const auto r =
            error == EISDIR
                ? SaveResult::failure("cannot write " + target.string() + ": it is a folder", target)
                : SaveResult::failure(describe(target, "cannot replace", error), target);
        for (std::size_t j = 0; j < i; ++j) {
            if (!kept[j].empty())
                ::rename(kept[j].c_str(), files[j].first.c_str());
            else
                ::unlink(files[j].first.c_str());
        }
        for (std::size_t j = i; j < temps.size(); ++j)
            ::unlink(temps[j].path.c_str());
        forgetKept();
        return r;
    }
    forgetKept();
    return {};
}

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target) : target_(std::move(target)) {
    TempFile temp;
    fd_ = openTemp(target_, temp, result_);
    temp_ = temp.path;
}

AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ < 0) return;
    ::close(fd_);
    ::unlink(temp_.c_str());
}

void AtomicFileWriter::write(std::string_view bytes) {
    if (fd_ >= 0 && error_ == 0) error_ = writeAll(fd_, bytes);
}

SaveResult AtomicFileWriter::commit() {
    if (fd_ < 0) return result_;
    const int fd = std::exchange(fd_, -1);
    result_ = finishTemp(target_, fd, TempFile{temp_}, error_);
    if (!result_.ok) return result_;
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp_.c_str());
        result_ = SaveResult::failure(describe(target_, "cannot replace", error), target_);
    }
    return result_;
}

bool readWholeFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace zz
