#pragma once
// The base of the editors: Cancel, Escape and the close box all end in reject(), which asks before it
// throws away what the user changed since the dialog was shown. An unchanged editor closes at once.
// Each showing remembers the file as it was loaded, so that OK never overwrites unseen what another
// program wrote since; in a read-only project OK is disabled and says why.
#include "catalog/ui/product_dialog.h"
#include "common/file_stamp.h"
#include "common/load_status.h"

#include <filesystem>
#include <functional>

class QPushButton;

namespace zz {

class EditorDialog : public ProductDialog {
    Q_OBJECT
  public:
    using ProductDialog::ProductDialog;
    void reject() override;

  protected:
    // Whether what the dialog shows differs from what it showed when it was opened.
    virtual bool changedSinceShown() const = 0;
    // The project file the editor loads and saves on OK.
    virtual std::filesystem::path editedFile() const = 0;
    // Asked by OK right before it saves: false when the project is read-only (said), or when the file
    // changed on disk since it was loaded and the user reloads it or goes back to editing.
    bool mayOverwriteFile();
    // The end of OK once the check passed: when the file may be overwritten, writes it through `save`
    // and closes; a failed write is said and the dialog stays open with the old file in place.
    void saveAndClose(const std::function<SaveResult(const std::filesystem::path&)>& save);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QPushButton* okButton() const;
    FileStamp loaded_;
    // The OK button's own hint while it says why the project is read-only.
    QString okHint_;
    bool okHintReplaced_ = false;
};

} // namespace zz
