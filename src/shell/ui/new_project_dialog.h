#pragma once
// The new-configuration dialog. Not built yet: it opens empty.
#include "common/ui/product_dialog.h"

namespace zz {

class TFNew_Project : public ProductDialog {
    Q_OBJECT
public:
    TFNew_Project(AppContext& ctx, QWidget* parent);
    void Set_Lang() override;
};

} // namespace zz
