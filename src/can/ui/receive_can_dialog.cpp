#include "can/ui/receive_can_dialog.h"

namespace zz {

TFReceiveCAN::TFReceiveCAN(AppContext& ctx, QWidget* parent) : ProductDialog(ctx, parent) {
    setObjectName("TFReceiveCAN");
    Set_Lang();
}

void TFReceiveCAN::Set_Lang() {}

} // namespace zz
