#pragma once
#include "common/ui/prompter.h"

namespace zz {

// The real prompter: QMessageBox, QFileDialog and QDesktopServices, parented to the active window.
class QtPrompter final : public Prompter {
public:
    void error(const QString& text) override;
    void warning(const QString& text) override;
    bool confirm(const QString& text) override;
    QString saveFileName(const SaveFileRequest& request) override;
    void openUrl(const QUrl& url) override;
};

} // namespace zz
