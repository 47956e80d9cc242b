/*
 * Builds the application-modal box shown while the updater runs: a label with the elapsed whole
 * seconds above an endless busy bar. The caller refreshes the label through setElapsed.
 */
#include "update/ui/updater_progress.h"

#include "catalog/entries.h"
#include "update/start_program.h"

#include <QProgressBar>
#include <QVBoxLayout>

namespace zz {

UpdaterProgress::UpdaterProgress(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx_(ctx) {
    setObjectName("UpdaterProgress");
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(ctx_.tr(kEntryUpdateCaption));
    auto* layout = new QVBoxLayout(this);
    elapsed_ = new QLabel(this);
    elapsed_->setObjectName("L_Updater_Elapsed");
    layout->addWidget(elapsed_);
    auto* bar = new QProgressBar(this);
    bar->setRange(0, 0); // the updater tells nothing about its progress
    layout->addWidget(bar);
    setElapsed(0);
    setFixedWidth(360);
}

void UpdaterProgress::setElapsed(std::int64_t ms) {
    // Whole seconds, truncated, so 1999 ms shows 1.
    elapsed_->setText(ctx_.tr(kEntryUpdaterRunning) + QString::number(ms / 1000));
}

} // namespace zz
