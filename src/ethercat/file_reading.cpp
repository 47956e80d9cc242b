#include "ethercat/file_reading.h"

namespace zz {
namespace {
constexpr int kDamagedFileWarning = 91;
constexpr int kRowsBeyondTableWarning = 92;
} // namespace

std::optional<Message> readingWarning(const FileReading& reading, const std::filesystem::path& file) {
    if (reading.status == LoadStatus::Damaged) return Message::entry(kDamagedFileWarning).then(file.string());
    if (reading.rowsBeyondTable) return Message::entry(kRowsBeyondTableWarning).then(file.string());
    return std::nullopt;
}

} // namespace zz
