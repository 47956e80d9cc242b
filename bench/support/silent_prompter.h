#pragma once
// A prompter for benchmarks of dialogs: shows nothing, answers Yes and chooses no file.
#include "common/ui/prompter.h"

namespace zz::bench {

class SilentPrompter final : public Prompter {
  public:
    void error(const QString&) override {}
    void warning(const QString&) override {}
    void information(const QString&) override {}
    bool confirm(const QString&) override { return true; }
    QString saveFileName(const SaveFileRequest&) override { return {}; }
    QString openFileName(const SaveFileRequest&) override { return {}; }
    void openUrl(const QUrl&) override {}
};

} // namespace zz::bench
