#pragma once
// EtherCAT_Slave.xml: the two variable lists. Only the variable editor writes it; the ESI writer and
// the image compiler read it too.
#include "common/load_status.h"
#include "ethercat/file_reading.h"
#include "ethercat/variables.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zz {

struct VariablesLoad {
    EtherCATVariables variables;
    FileReading reading;
};

// The editor's reading: the n-th row element of a direction fills slot n + 1, rows beyond the 256
// slots are not loaded and are reported. Anything but Enable "N" is enabled; the type rule runs before
// the file's Length is set, so the file's Length wins and the lock follows the type. Position, Start
// Bit and Group are not read: the editor recomputes them.
VariablesLoad loadVariables(const std::filesystem::path& path);
// The same from bytes in memory (fuzzing).
VariablesLoad parseVariables(std::string_view bytes);

// One row per row of each list, disabled rows included, values as the table holds them.
SaveResult saveVariables(const EtherCATVariables& variables, const std::filesystem::path& path);
// The bytes saveVariables writes.
std::string variablesText(const EtherCATVariables& variables);

} // namespace zz
