#pragma once
// The PLC code as PLCopen XML (TC6 XML 2.01), the exchange format engineering tools import: the byte
// array types and the function blocks, and in the located form the program and the configuration that
// holds the globals at their addresses. Bodies are the same Structured Text as the ST file's.
#include "plc/plc_code.h"

#include <string>

namespace zz {

std::string plcOpenText(const PlcCode& code);

} // namespace zz
