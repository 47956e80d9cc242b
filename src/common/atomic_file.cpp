#include "common/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <fstream>
#include <unistd.h>

namespace zz {
namespace {

struct TempFile {
    std::filesystem::path path;
};

std::string describe(const std::filesystem::path& p, const char* what) {
    return std::string(what) + " " + p.string() + ": " + std::strerror(errno);
}

// Writes `bytes` into a fresh temporary file in the target's folder; on success `temp` names it.
SaveResult writeTemp(const std::filesystem::path& target, std::string_view bytes, TempFile& temp) {
    std::string pattern = (target.parent_path() / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return SaveResult::failure(describe(target, "cannot create a file beside"));
    temp.path = pattern;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const auto r = SaveResult::failure(describe(target, "cannot write"));
            ::close(fd);
            ::unlink(temp.path.c_str());
            return r;
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const auto r = SaveResult::failure(describe(target, "cannot write"));
        ::unlink(temp.path.c_str());
        return r;
    }
    // mkstemp creates the file readable by its owner only; a project file is an ordinary document.
    ::chmod(temp.path.c_str(), 0644);
    return {};
}

} // namespace

SaveResult writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    return writeFilesTogether({{target, bytes}});
}

SaveResult writeFilesTogether(const std::vector<std::pair<std::filesystem::path, std::string_view>>& files) {
    std::vector<TempFile> temps;
    auto discard = [&temps] {
        for (const auto& t : temps) ::unlink(t.path.c_str());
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
        const std::filesystem::path& target = files[i].first;
        const auto r = errno == EISDIR ? SaveResult::failure("cannot write " + target.string() + ": it is a folder", target)
                                       : SaveResult::failure(describe(target, "cannot replace"), target);
        for (std::size_t j = 0; j < i; ++j) {
            if (!kept[j].empty())
                ::rename(kept[j].c_str(), files[j].first.c_str());
            else
                ::unlink(files[j].first.c_str());
        }
        for (std::size_t j = i; j < temps.size(); ++j) ::unlink(temps[j].path.c_str());
        forgetKept();
        return r;
    }
    forgetKept();
    return {};
}

bool readWholeFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace zz
