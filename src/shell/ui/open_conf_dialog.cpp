#include "shell/ui/open_conf_dialog.h"

namespace zz {

TFOpenConf::TFOpenConf(AppContext& ctx, QWidget* parent) : ProductDialog(ctx, parent) {
    setObjectName("TFOpenConf");
    Set_Lang();
}

void TFOpenConf::Set_Lang() {}

} // namespace zz
