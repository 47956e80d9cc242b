#pragma once
// The times a CAN log file runs between, for the position slider of the replay: the first from its
// first line with a time, the last from the lines at its end (a log is written in time order), so that
// a log of any size is measured without reading it through.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace zz {

struct LogSpan {
    std::int64_t firstUs = 0;
    std::int64_t lastUs = 0;
};

// None when the file cannot be read or no line within its first and last 64 KiB has a time.
std::optional<LogSpan> logSpan(const std::filesystem::path& log);

} // namespace zz
