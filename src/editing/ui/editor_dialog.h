#pragma once
// The base of the editors: Cancel, Escape and the close box all end in reject(), which asks before it
// throws away what the user changed since the dialog was shown. An unchanged editor closes at once.
#include "catalog/ui/product_dialog.h"

namespace zz {

class EditorDialog : public ProductDialog {
    Q_OBJECT
  public:
    using ProductDialog::ProductDialog;
    void reject() override;

  protected:
    // Whether what the dialog shows differs from what it showed when it was opened.
    virtual bool changedSinceShown() const = 0;
};

} // namespace zz
