#include "simulation/log_span.h"

#include "simulation/can_log.h"

#include <fstream>
#include <string>

namespace zz {
namespace {

constexpr std::streamoff kLookAt = 64 * 1024;

// The time of the first line with one in `text`, or of the last when `last`.
std::optional<std::int64_t> timeIn(std::string_view text, bool last) {
    std::optional<std::int64_t> found;
    LogLine line;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        parseCandumpLine(text.substr(0, end), line);
        if (hasTime(line.kind)) {
            found = line.frame.timeUs;
            if (!last) return found;
        }
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return found;
}

std::string readAt(std::ifstream& in, std::streamoff from, std::streamoff size) {
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(from);
    in.read(bytes.data(), size);
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

} // namespace

std::optional<LogSpan> logSpan(const std::filesystem::path& log) {
    std::ifstream in(log, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size <= 0) return std::nullopt;
    const std::string head = readAt(in, 0, std::min(size, kLookAt));
    const auto first = timeIn(head, false);
    if (!first) return std::nullopt;
    const std::streamoff tailStart = std::max<std::streamoff>(0, size - kLookAt);
    std::string tail = readAt(in, tailStart, size - tailStart);
    // The first line of the tail may be cut: it starts after the first line end.
    std::string_view lines = tail;
    if (tailStart > 0) lines.remove_prefix(std::min(lines.size(), lines.find('\n') + 1));
    const auto last = timeIn(lines, true);
    return LogSpan{*first, std::max(*first, last.value_or(*first))};
}

} // namespace zz
