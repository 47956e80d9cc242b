#pragma once
// The EtherCAT variables editor. Not built yet: it opens empty.
#include "common/ui/product_dialog.h"

namespace zz {

class TFEtherCATSlave : public ProductDialog {
    Q_OBJECT
public:
    TFEtherCATSlave(AppContext& ctx, QWidget* parent);
    void Set_Lang() override;
};

} // namespace zz
