#pragma once
// The CAN receive rules editor (step 4): CAN_Rec_Frames.xml in table ACG_CAN_Receive.
#include "can/ui/can_rules_dialog.h"

namespace zz {

class TFReceiveCAN : public CanRulesDialog {
    Q_OBJECT
  public:
    TFReceiveCAN(AppContext& ctx, QWidget* parent);
};

} // namespace zz
