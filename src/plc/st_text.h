#pragma once
// The PLC code as one Structured Text file, declarations in the order of use: the byte array types,
// the global variables (mapped form) or nothing there (located form), the function blocks, the program,
// and in the located form the configuration that holds the globals at their addresses and runs the
// program in a periodic task.
#include "plc/plc_code.h"

#include <string>
#include <string_view>
#include <vector>

namespace zz {

std::string structuredText(const PlcCode& code);

// A text from the project made safe inside a comment: no comment end, no line break.
std::string commentText(std::string_view text);

// What a process data entry's comment says: its direction, group, byte (and bit) and mnemonic.
std::string variableComment(const PlcVariable& v);

} // namespace zz
