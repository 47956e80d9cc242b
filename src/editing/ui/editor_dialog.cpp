#include "editing/ui/editor_dialog.h"

#include "catalog/entries.h"

namespace zz {

void EditorDialog::reject() {
    if (isVisible() && changedSinceShown() && !ctx_.prompter.confirm(ctx_.tr(kEntryDiscardChanges))) return;
    ProductDialog::reject();
}

} // namespace zz
