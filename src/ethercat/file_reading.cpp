/*
 * Damage is tested before extra rows, so a damaged file is reported only as damaged.
 */
#include "ethercat/file_reading.h"

#include "catalog/file_messages.h"

namespace zz {

std::optional<Message> readingWarning(const FileReading& reading, const std::filesystem::path& file) {
    if (reading.status == LoadStatus::Damaged) return damagedFileMessage(file);
    if (reading.rowsBeyondTable) return rowsBeyondTableMessage(file);
    return std::nullopt;
}

} // namespace zz
