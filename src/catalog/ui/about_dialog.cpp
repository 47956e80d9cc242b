#include "catalog/ui/about_dialog.h"

namespace zz {

TFAbout::TFAbout(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("TFAbout");
    setWindowTitle("About...");
}

} // namespace zz
