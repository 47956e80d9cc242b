#pragma once
// The communication parameters editor. Not built yet: it opens empty.
#include "common/ui/product_dialog.h"

namespace zz {

class TFParGen : public ProductDialog {
    Q_OBJECT
public:
    TFParGen(AppContext& ctx, QWidget* parent);
    void Set_Lang() override;
};

} // namespace zz
