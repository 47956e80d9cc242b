#include "can/ui/transmit_can_dialog.h"

namespace zz {

TFTransmitCAN::TFTransmitCAN(AppContext& ctx, QWidget* parent) : ProductDialog(ctx, parent) {
    setObjectName("TFTransmitCAN");
    Set_Lang();
}

void TFTransmitCAN::Set_Lang() {}

} // namespace zz
