#pragma once
// The failures that stop a compile before any bank file is written, each naming the file concerned
// and, for a table, how much the table holds.
#include "catalog/entries.h"
#include "common/message.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace zz {

inline Message damagedProjectFile(const std::filesystem::path& file) {
    return Message::entry(kEntryCompileDamagedFile).then(file.string());
}

// `entry` says which table overflowed; the limit follows the file.
inline Message tableOverflow(CatalogEntry entry, const std::filesystem::path& file, std::size_t limit) {
    return Message::entry(entry).then(file.string()).then(kEntryCompileLimitIs).then(std::to_string(limit));
}

// A row of `file` whose value the device would get other than typed: the file, then the row's problem
// as the editor words it, on one line (the command-line tool reports a failure in one line).
inline Message valueRefused(const std::filesystem::path& file, int rowNumber, const Message& problem) {
    return Message::entry(kEntryCompileValueRefused)
        .then(file.string())
        .then(": ")
        .then(kEntryVariableErrorRow)
        .then(std::to_string(rowNumber))
        .then(problem);
}

} // namespace zz
