/*
 * Guards closing and saving for the editors built on it. reject asks before discarding the changes
 * of a visible dialog. Each non-spontaneous showing stamps the edited file and, in a read-only
 * project, disables OK with the reason as its hint; hiding restores the hint. On OK, saveAndClose
 * first runs mayOverwriteFile, which compares the file's current stamp with the one taken at
 * showing and offers Overwrite, Reload or Back, then runs the editor's save and accepts only after
 * a successful write.
 */
#include "editing/ui/editor_dialog.h"

#include "catalog/entries.h"
#include "catalog/file_messages.h"

#include <QDateTime>
#include <QPushButton>
#include <chrono>

namespace zz {
namespace {

QString localTime(std::filesystem::file_time_type time) {
    // to_sys moves the file clock onto the system clock, whose epoch QDateTime counts from.
    const auto system = std::chrono::file_clock::to_sys(time);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(system.time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms).toString("yyyy-MM-dd HH:mm:ss");
}

} // namespace

void EditorDialog::reject() {
    // A hidden or unchanged dialog closes without a question; a No keeps it open.
    if (isVisible() && changedSinceShown() && !ctx_.prompter.confirm(ctx_.tr(kEntryDiscardChanges))) return;
    ProductDialog::reject();
}

QPushButton* EditorDialog::okButton() const {
    return findChild<QPushButton*>("Btn_OK");
}

void EditorDialog::showEvent(QShowEvent* event) {
    // Taken before the editor loads: a change in between is then seen as one, never missed.
    if (!event->spontaneous()) loaded_ = stampFile(editedFile());
    ProductDialog::showEvent(event);
    QPushButton* ok = okButton();
    if (event->spontaneous() || !ok) return;
    ok->setEnabled(!ctx_.state.projectReadOnly);
    if (ctx_.state.projectReadOnly) {
        // The button's own hint is saved only on the first replacement, never the reason already
        // written over it.
        if (!okHintReplaced_) okHint_ = ok->toolTip();
        okHintReplaced_ = true;
        ok->setToolTip(ctx_.compose(*ctx_.state.projectReadOnly));
    }
}

void EditorDialog::hideEvent(QHideEvent* event) {
    // Given back while hidden, so that a language switch finds the button's own hint.
    if (QPushButton* ok = okButton(); ok && okHintReplaced_) {
        ok->setToolTip(okHint_);
        ok->setEnabled(true);
        okHintReplaced_ = false;
    }
    ProductDialog::hideEvent(event);
}

bool EditorDialog::mayOverwriteFile() {
    if (ctx_.refuseWritingProject()) return false;
    const std::filesystem::path file = editedFile();
    const FileStamp now = stampFile(file);
    if (sameBytes(now, loaded_)) return true;
    const QString when =
        now.exists ? ctx_.tr(kEntryFileChangedAt) + localTime(now.modified) : ctx_.tr(kEntryFileChangedGone);
    const QString text = ctx_.tr(kEntryFileChangedOnDisk) + qs(file.string()) + "\n" + when;
    const int answer =
        ctx_.prompter.choose(text, {ctx_.tr(kEntryFileChangedOverwrite), ctx_.tr(kEntryFileChangedReload),
                                    ctx_.tr(kEntryFileChangedBack)});
    // 0 is Overwrite. On 1, Reload, the new stamp is taken and FormShow refills the editor, so the
    // next OK compares with what is now shown; Back or any other answer returns to editing.
    if (answer == 0) return true;
    if (answer == 1) {
        loaded_ = now;
        FormShow();
    }
    return false;
}

void EditorDialog::saveAndClose(const std::function<SaveResult(const std::filesystem::path&)>& save) {
    if (!mayOverwriteFile()) return;
    const std::filesystem::path file = editedFile();
    const SaveResult saved = save(file);
    if (!saved.ok) {
        ctx_.prompter.error(ctx_.compose(fileNotWrittenMessage(file, saved)));
        return;
    }
    accept();
}

} // namespace zz
