#pragma once
// Compiling a project into its two bank files (bin/bank1.bin, bin/bank2.bin).
#include "common/message.h"

#include <filesystem>
#include <optional>

namespace zz {

// Compiles the project and replaces both bank files together; returns the failure to show, if any.
std::optional<Message> compileProjectToBankFiles(const std::filesystem::path& projectFolder);

} // namespace zz
