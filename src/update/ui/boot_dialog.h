#pragma once
// The device update dialog. Not built yet: it opens empty.
#include "common/ui/product_dialog.h"

namespace zz {

class TFBoot : public ProductDialog {
    Q_OBJECT
public:
    TFBoot(AppContext& ctx, QWidget* parent);
    void Set_Lang() override;
    int Form_Type = 1;
};

} // namespace zz
