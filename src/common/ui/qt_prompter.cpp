/*
 * Implements the Prompter interface with Qt's standard dialogs. Each one is parented to whichever
 * window is active at the call, so it appears over that window, and each message box is titled
 * with the software code.
 */
#include "common/ui/qt_prompter.h"

#include "common/fixed_texts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

namespace zz {
namespace {
QString boxTitle() { return QString::fromUtf8(kSoftwareCode.data(), static_cast<int>(kSoftwareCode.size())); }
} // namespace

void QtPrompter::error(const QString& text) {
    QMessageBox::critical(QApplication::activeWindow(), boxTitle(), text, QMessageBox::Ok);
}

void QtPrompter::warning(const QString& text) {
    QMessageBox::warning(QApplication::activeWindow(), boxTitle(), text, QMessageBox::Ok);
}

bool QtPrompter::confirm(const QString& text) {
    // No is the default button, so Enter alone declines. Any answer other than Yes, including
    // closing the box, gives false.
    return QMessageBox::question(QApplication::activeWindow(), boxTitle(), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

QString QtPrompter::saveFileName(const SaveFileRequest& request) {
    QFileDialog dialog(QApplication::activeWindow(), QString(), request.initialFolder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A typed name without a suffix gets this one appended by the dialog.
    dialog.setDefaultSuffix(request.defaultSuffix);
    // The configurator asks its own overwrite question, in the user's language.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // Cancelling, or accepting with no selection, gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

void QtPrompter::openUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

} // namespace zz
