#pragma once
// How the import names things to the user, the same in the command's output and in the import dialog.
#include "candb/can_database.h"
#include "canimport/import_plan.h"
#include "common/message.h"

#include <cstdint>
#include <string>

namespace zz {

// An identifier in hexadecimal, as the data map and the CAN tools show it, beside its decimal value:
// "0x065 (101)", "0x18FF1020 (419368992)".
std::string canIdShown(std::uint32_t id, bool extended);

// A rule as the rule editors number it: "receive rule row " + 1-based row.
Message importRuleName(CanImportDirection d, int row);

// Damage the DBC reader read past and what it assumed: "line 12: VAL_ has no closing ';': ...".
Message dbcWarningMessage(const DbcWarning& warning);

} // namespace zz
