#pragma once
// The open-configuration dialog. Not built yet: it opens empty.
#include "common/ui/product_dialog.h"

namespace zz {

class TFOpenConf : public ProductDialog {
    Q_OBJECT
public:
    TFOpenConf(AppContext& ctx, QWidget* parent);
    void Set_Lang() override;
    // The name OK hands to the main window; kept from one showing to the next.
    QString Name_Conf;
};

} // namespace zz
