#include "ethercat/ui/ethercat_slave_dialog.h"

namespace zz {

TFEtherCATSlave::TFEtherCATSlave(AppContext& ctx, QWidget* parent) : ProductDialog(ctx, parent) {
    setObjectName("TFEtherCATSlave");
    Set_Lang();
}

void TFEtherCATSlave::Set_Lang() {}

} // namespace zz
