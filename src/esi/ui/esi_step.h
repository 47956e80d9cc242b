#pragma once
// Step 6: ask for a file name and write the EtherCAT slave description of the active project.
#include "catalog/ui/app_context.h"

namespace zz {

void EtherCAT_ESI_File(AppContext& ctx);

} // namespace zz
