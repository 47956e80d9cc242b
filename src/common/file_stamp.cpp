#include "common/file_stamp.h"

#include "common/atomic_file.h"

namespace zz {
namespace {

// FNV-1a: a project file is a few kilobytes, and the hash only has to tell two versions of it apart.
std::uint64_t hashBytes(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

} // namespace

FileStamp stampFile(const std::filesystem::path& file) {
    FileStamp stamp;
    std::string bytes;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec) || !readWholeFile(file, bytes)) return stamp;
    stamp.exists = true;
    stamp.size = bytes.size();
    stamp.modified = std::filesystem::last_write_time(file, ec);
    stamp.hash = hashBytes(bytes);
    return stamp;
}

bool sameBytes(const FileStamp& a, const FileStamp& b) {
    return a.exists == b.exists && a.size == b.size && a.hash == b.hash;
}

} // namespace zz
