#pragma once
// The compile: the project's five files become bank 1 (the general-parameter block) and bank 2 (the
// CAN table and the EtherCAT area). It depends only on the files present at that moment.
#include "common/message.h"
#include "common/xml_access.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace zz {

struct CompiledBanks {
    std::vector<std::uint8_t> bank1; // always 2048 bytes
    std::vector<std::uint8_t> bank2; // 49325 bytes plus the names and initial values
};

struct CompileResult {
    CompiledBanks banks;            // empty when the compile failed
    std::optional<Message> failure; // a damaged file or input beyond a table
};

// `decimalSeparator` reads Float32 initial values; the user's own by default.
// `load` reads each project file (from the disk unless the caller holds the bytes).
CompileResult compileProject(const std::filesystem::path& projectFolder, char decimalSeparator,
                             const XmlLoader& load = loadXml);
CompileResult compileProject(const std::filesystem::path& projectFolder);

} // namespace zz
