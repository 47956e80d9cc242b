#pragma once
// The failures that stop a compile before any bank file is written, each naming the file concerned
// and, for a table, how much the table holds.
#include "common/message.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace zz {

inline constexpr int kEntryCompileDamagedFile = 1240;
inline constexpr int kEntryCompileTooManyCanRules = 1241;
inline constexpr int kEntryCompileTooManyVariables = 1242;
inline constexpr int kEntryCompileTooManyGroups = 1243;
inline constexpr int kEntryCompileBankTooLarge = 1244;
inline constexpr int kEntryCompileLimitIs = 1245;

inline Message damagedProjectFile(const std::filesystem::path& file) {
    return Message::entry(kEntryCompileDamagedFile).then(file.string());
}

// `entry` says which table overflowed; the limit follows the file.
inline Message tableOverflow(int entry, const std::filesystem::path& file, std::size_t limit) {
    return Message::entry(entry).then(file.string()).then(kEntryCompileLimitIs).then(std::to_string(limit));
}

} // namespace zz
