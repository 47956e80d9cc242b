#pragma once
// Step 6: ask for a file name and write the EtherCAT slave description of the active project.
#include "common/ui/app_context.h"

namespace zz {

// "The EtherCAT ESI file was written: " followed by the file, once it is in place.
inline constexpr int kEntryEsiWritten = 3153;

void EtherCAT_ESI_File(AppContext& ctx);

} // namespace zz
