/*
 * Puts every prompt on screen as a modal Qt dialog, parented to the active window. ask is the
 * shared path for error, warning, information and confirm. It builds a message box titled with the
 * software code, replaces Qt's Yes, No and OK captions with catalog texts, runs it and returns the
 * pressed button. File and folder choices go through QFileDialog, choose builds a box of
 * caller-given answers, and openUrl passes the address to the desktop.
 */
#include "catalog/ui/qt_prompter.h"

#include "catalog/entries.h"
#include "common/fixed_texts.h"
#include "common/ui/qt_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

namespace zz {
namespace {
QString boxTitle() {
    return qs(kSoftwareCode);
}
} // namespace

QMessageBox::StandardButton QtPrompter::ask(QMessageBox::Icon icon, const QString& text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton) {
    // activeWindow is null when no window of the program is active, and the box is then top-level.
    QMessageBox box(icon, boxTitle(), text, buttons, QApplication::activeWindow());
    // Qt names its standard buttons in English unless it is given translations of its own.
    const std::pair<QMessageBox::StandardButton, CatalogEntry> names[] = {{QMessageBox::Yes, kEntryButtonYes},
                                                                          {QMessageBox::No, kEntryButtonNo},
                                                                          {QMessageBox::Ok, kEntryButtonOk}};
    for (const auto& [button, entry] : names)
        if (QAbstractButton* b = box.button(button)) b->setText(qs(catalog_.text(entry)));
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void QtPrompter::error(const QString& text) {
    ask(QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtPrompter::warning(const QString& text) {
    ask(QMessageBox::Warning, text, QMessageBox::Ok, QMessageBox::Ok);
}

void QtPrompter::information(const QString& text) {
    ask(QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool QtPrompter::confirm(const QString& text) {
    // No is the default, so Enter declines the question.
    return ask(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

QString QtPrompter::saveFileName(const SaveFileRequest& request) {
    QFileDialog dialog(QApplication::activeWindow(), QString(), request.initialFolder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt appends this suffix when the typed name has none.
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.suggestedName.isEmpty()) dialog.selectFile(request.suggestedName);
    // The configurator asks its own overwrite question, in the user's language.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    // Cancelling gives an empty string, which callers such as chooseFileToWrite take as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

QString QtPrompter::openFileName(const SaveFileRequest& request) {
    // Returns an empty string when the user cancels.
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), request.initialFolder,
                                        request.filter);
}

QString QtPrompter::chooseFolder(const QString& initialFolder) {
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), QString(), initialFolder);
}

int QtPrompter::choose(const QString& text, const QStringList& answers) {
    QMessageBox box(QMessageBox::Question, boxTitle(), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    std::vector<QAbstractButton*> buttons;
    for (const QString& answer : answers)
        buttons.push_back(box.addButton(answer, QMessageBox::AcceptRole));
    // With no answers no box is shown, and -1 tells the caller so.
    if (buttons.empty()) return -1;
    // Escape and the close box take the way back.
    box.setEscapeButton(buttons.back());
    box.setDefaultButton(static_cast<QPushButton*>(buttons.back()));
    box.exec();
    // Finds the index of the clicked answer. Example: for answers Save, Discard, Back, pressing
    // Escape clicks Back and gives 2. If no answer matches, the last index is returned.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return static_cast<int>(i);
    return static_cast<int>(buttons.size()) - 1;
}

void QtPrompter::openUrl(const QUrl& url) {
    // The result of openUrl is not checked.
    QDesktopServices::openUrl(url);
}

} // namespace zz
