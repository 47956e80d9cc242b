#include "parameters/ui/par_gen_dialog.h"

namespace zz {

TFParGen::TFParGen(AppContext& ctx, QWidget* parent) : ProductDialog(ctx, parent) {
    setObjectName("TFParGen");
    Set_Lang();
}

void TFParGen::Set_Lang() {}

} // namespace zz
