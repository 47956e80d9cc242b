#pragma once
// The checks the EtherCAT editors run on OK, applied to the files as they stand (command-line check):
// the editor's warning for a damaged file or one with rows beyond the table, else the first failure of
// the editor's check, else nullopt.
#include "common/message.h"

#include <filesystem>
#include <optional>

namespace zz {

std::optional<Message> checkGroupFile(const std::filesystem::path& path);
std::optional<Message> checkVariableFile(const std::filesystem::path& path);

} // namespace zz
