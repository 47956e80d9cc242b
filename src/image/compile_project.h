#pragma once
// Compiling a project into its two bank files (bin/bank1.bin, bin/bank2.bin).
#include "common/message.h"
#include "image/compile.h"

#include <filesystem>
#include <optional>

namespace zz {

// Compiles the project and replaces both bank files together; returns the failure to show, if any.
// On failure the previous pair of bank files stays as it was.
std::optional<Message> compileProjectToBankFiles(const std::filesystem::path& projectFolder);

// Writes both bank files (creating the bin folder when missing); both are replaced only after both
// were written completely.
std::optional<Message> writeBankFiles(const std::filesystem::path& projectFolder, const CompiledBanks& banks);

} // namespace zz
