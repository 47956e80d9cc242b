#pragma once
// Shown while the external updater runs: says that it runs and for how many seconds. It is modal for the
// whole application, so nothing else can be started, and it cannot be closed until the wait ends.
#include "catalog/ui/app_context.h"

#include <QDialog>
#include <QLabel>
#include <cstdint>

namespace zz {

class UpdaterProgress : public QDialog {
    Q_OBJECT
  public:
    UpdaterProgress(AppContext& ctx, QWidget* parent);
    void setElapsed(std::int64_t ms);

  protected:
    void reject() override {} // the wait ends only when the updater ends or the limit passes

  private:
    AppContext& ctx_;
    QLabel* elapsed_;
};

} // namespace zz
