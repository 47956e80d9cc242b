#include "update/ui/boot_dialog.h"

namespace zz {

TFBoot::TFBoot(AppContext& ctx, QWidget* parent) : ProductDialog(ctx, parent) {
    setObjectName("TFBoot");
    Set_Lang();
}

void TFBoot::Set_Lang() {}

} // namespace zz
