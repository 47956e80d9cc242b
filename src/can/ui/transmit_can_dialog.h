#pragma once
// The CAN send rules editor (step 5): CAN_Send_Frames.xml in table ACG_CAN_Transmit.
#include "can/ui/can_rules_dialog.h"

namespace zz {

class TFTransmitCAN : public CanRulesDialog {
    Q_OBJECT
  public:
    TFTransmitCAN(AppContext& ctx, QWidget* parent);
};

} // namespace zz
