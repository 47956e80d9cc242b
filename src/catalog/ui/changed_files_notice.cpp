/*
 * Watches a set of files for changes and shows a notice with a Refresh button. watch records a
 * stamp of each file and starts a timer. Every kLookEveryMs, while the dialog's window is visible,
 * check compares fresh stamps with the recorded ones. On the first difference it shows the notice
 * and stops the timer. Refreshing is left to onRefresh, which reads the files again and must call
 * watch, because the timer is restarted only by watch.
 */
#include "catalog/ui/changed_files_notice.h"

#include "catalog/entries.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace zz {
namespace {
constexpr int kLookEveryMs = 2000;
} // namespace

ChangedFilesNotice::ChangedFilesNotice(AppContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName("P_Changed_Files");
    auto* row = new QHBoxLayout(this);
    label_ = new QLabel(this);
    label_->setObjectName("L_Changed_Files");
    label_->setWordWrap(true);
    refresh_ = new QPushButton(this);
    refresh_->setObjectName("Btn_Refresh");
    row->addWidget(label_, 1);
    row->addWidget(refresh_);
    // onRefresh may be left empty, and then the button does nothing.
    connect(refresh_, &QPushButton::clicked, this, [this] {
        if (onRefresh) onRefresh();
    });
    timer_ = new QTimer(this);
    timer_->setInterval(kLookEveryMs);
    connect(timer_, &QTimer::timeout, this, [this] {
        // The dialog is built once and hidden between showings: nothing to look at then.
        if (!window()->isVisible()) {
            // Once stopped for a hidden window, polling resumes only at the next watch.
            timer_->stop();
            return;
        }
        check();
    });
    Set_Lang();
    hide();
}

void ChangedFilesNotice::Set_Lang() {
    label_->setText(ctx_.tr(kEntryShownFilesChanged));
    refresh_->setText(ctx_.tr(kEntryRefreshButton));
}

void ChangedFilesNotice::watch(const std::vector<std::filesystem::path>& files) {
    // Clearing keeps files from an earlier watch out of later comparisons.
    watched_.clear();
    for (const auto& f : files)
        watched_.emplace_back(f, stampFile(f));
    // The notice is hidden before polling restarts, so freshly read files start with no warning.
    hide();
    timer_->start();
}

bool ChangedFilesNotice::check() {
    // Stops at the first file whose stamp differs.
    for (const auto& [file, stamp] : watched_)
        if (!sameBytes(stamp, stampFile(file))) {
            show();
            timer_->stop(); // told once; the notice stays until the refresh
            return true;
        }
    return false;
}

} // namespace zz
