#pragma once
// The CAN send rules editor. Not built yet: it opens empty.
#include "common/ui/product_dialog.h"

namespace zz {

class TFTransmitCAN : public ProductDialog {
    Q_OBJECT
public:
    TFTransmitCAN(AppContext& ctx, QWidget* parent);
    void Set_Lang() override;
};

} // namespace zz
