#pragma once
// The about dialog: fixed English texts naming this software, its converter, code, version and manual.
#include "common/ui/app_context.h"

#include <QDialog>

namespace zz {

class TFAbout : public QDialog {
    Q_OBJECT
public:
    TFAbout(AppContext& ctx, QWidget* parent);

private:
    AppContext& ctx_;
};

} // namespace zz
