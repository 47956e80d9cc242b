#include "shell/ui/new_project_dialog.h"

namespace zz {

TFNew_Project::TFNew_Project(AppContext& ctx, QWidget* parent) : ProductDialog(ctx, parent) {
    setObjectName("TFNew_Project");
    Set_Lang();
}

void TFNew_Project::Set_Lang() {}

} // namespace zz
