#include "catalog/ui/soft_options_dialog.h"

namespace zz {

TFSoftOptions::TFSoftOptions(AppContext& ctx, QWidget* parent) : ProductDialog(ctx, parent) {
    setObjectName("TFSoftOptions");
    Set_Lang();
}

void TFSoftOptions::Set_Lang() {}

} // namespace zz
