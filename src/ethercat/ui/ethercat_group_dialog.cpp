#include "ethercat/ui/ethercat_group_dialog.h"

namespace zz {

TFEtherCATSlave_Group::TFEtherCATSlave_Group(AppContext& ctx, QWidget* parent) : ProductDialog(ctx, parent) {
    setObjectName("TFEtherCATSlave_Group");
    Set_Lang();
}

void TFEtherCATSlave_Group::Set_Lang() {}

} // namespace zz
