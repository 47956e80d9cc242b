#pragma once
// The message boxes and file choosers a user meets, behind the Prompter that the dialogs talk to (tests
// put a scripted prompter in its place).
#include "catalog/catalog.h"
#include "common/ui/prompter.h"

#include <QMessageBox>

namespace zz {

// The real prompter: QMessageBox, QFileDialog and QDesktopServices, parented to the active window.
class QtPrompter final : public Prompter {
  public:
    // The catalog gives the boxes their button texts when they are shown, so they follow a language
    // switch at once.
    explicit QtPrompter(const Catalog& catalog) : catalog_(catalog) {}
    void error(const QString& text) override;
    void warning(const QString& text) override;
    void information(const QString& text) override;
    bool confirm(const QString& text) override;
    QString saveFileName(const SaveFileRequest& request) override;
    QString openFileName(const SaveFileRequest& request) override;
    QString chooseFolder(const QString& initialFolder) override;
    void openUrl(const QUrl& url) override;
    int choose(const QString& text, const QStringList& answers) override;

  private:
    QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString& text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton);

    const Catalog& catalog_;
};

} // namespace zz
