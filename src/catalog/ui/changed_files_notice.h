#pragma once
// A line across the top of a dialog that shows what files of the project hold: once any of them changed
// on disk since the dialog read them, it says so and offers to refresh. Looked at every two seconds
// while the dialog is shown, so that a save by another program is seen without a click.
#include "catalog/ui/app_context.h"
#include "common/file_stamp.h"

#include <QWidget>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QTimer;

namespace zz {

class ChangedFilesNotice : public QWidget {
    Q_OBJECT
  public:
    ChangedFilesNotice(AppContext& ctx, QWidget* parent);
    void Set_Lang();
    // Remembers the files as they are now, before the dialog reads them, and hides the notice.
    void watch(const std::vector<std::filesystem::path>& files);
    // Looks at the files now; shows the notice and returns true when one changed.
    bool check();

    // What the Refresh button does: read the files again (and call watch before).
    std::function<void()> onRefresh;

  private:
    AppContext& ctx_;
    std::vector<std::pair<std::filesystem::path, FileStamp>> watched_;
    QLabel* label_ = nullptr;
    QPushButton* refresh_ = nullptr;
    QTimer* timer_ = nullptr;
};

} // namespace zz
