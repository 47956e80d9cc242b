#pragma once
// The CAN receive rules editor. Not built yet: it opens empty.
#include "common/ui/product_dialog.h"

namespace zz {

class TFReceiveCAN : public ProductDialog {
    Q_OBJECT
public:
    TFReceiveCAN(AppContext& ctx, QWidget* parent);
    void Set_Lang() override;
};

} // namespace zz
