#pragma once
// The software options dialog. Not built yet: it opens empty.
#include "common/ui/product_dialog.h"

namespace zz {

class TFSoftOptions : public ProductDialog {
    Q_OBJECT
public:
    TFSoftOptions(AppContext& ctx, QWidget* parent);
    void Set_Lang() override;
};

} // namespace zz
