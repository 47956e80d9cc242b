#include "esi/ui/esi_step.h"

namespace zz {

void EtherCAT_ESI_File(AppContext&) {}

} // namespace zz
