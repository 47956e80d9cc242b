#pragma once
// The messages every editor and writer shows about its own file: one composition for each.
#include "catalog/entries.h"
#include "common/load_status.h"
#include "common/message.h"

#include <filesystem>

namespace zz {

// "Error! The file cannot be written: " + file, then the system's reason on a line of its own.
inline Message fileNotWrittenMessage(const std::filesystem::path& file, const SaveResult& failure) {
    return Message::entry(kEntryFileNotWritten).then(file.string()).then("\n" + failure.error);
}

// The damaged-file warning: the editor shows what it could read and replaces the file only on OK.
inline Message damagedFileMessage(const std::filesystem::path& file) {
    return Message::entry(kEntryFileDamaged).then(file.string());
}

// The file holds more rows than the table: the rows beyond it are lost if the user confirms.
inline Message rowsBeyondTableMessage(const std::filesystem::path& file) {
    return Message::entry(kEntryRowsBeyondTable).then(file.string());
}

} // namespace zz
