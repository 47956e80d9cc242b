#pragma once
// What an editor loaded from its file, so that on OK it can tell whether another program has changed the
// file since: whether it was there, its size, its modification time and a hash of its bytes.
#include <cstdint>
#include <filesystem>

namespace zz {

struct FileStamp {
    bool exists = false;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified{};
    std::uint64_t hash = 0;
};

FileStamp stampFile(const std::filesystem::path& file);

// The bytes decide: a file written again with the same bytes, or only touched, has not changed.
bool sameBytes(const FileStamp& a, const FileStamp& b);

} // namespace zz
