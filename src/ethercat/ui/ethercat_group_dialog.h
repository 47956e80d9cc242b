#pragma once
// The EtherCAT groups editor. Not built yet: it opens empty.
#include "common/ui/product_dialog.h"

namespace zz {

class TFEtherCATSlave_Group : public ProductDialog {
    Q_OBJECT
public:
    TFEtherCATSlave_Group(AppContext& ctx, QWidget* parent);
    void Set_Lang() override;
};

} // namespace zz
