#pragma once
// What an editor learns from reading one of its table files besides the rows: whether the file was
// there and readable, and whether it held more rows than the table has slots. Either problem is told
// to the user before anything can overwrite the file.
#include "common/load_status.h"
#include "common/message.h"

#include <filesystem>
#include <optional>

namespace zz {

struct FileReading {
    LoadStatus status = LoadStatus::Missing;
    bool rowsBeyondTable = false;
};

// The warning an editor shows after opening the file (damaged, or rows beyond the table); nullopt when
// there is nothing to tell.
std::optional<Message> readingWarning(const FileReading& reading, const std::filesystem::path& file);

} // namespace zz
