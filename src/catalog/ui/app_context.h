#pragma once
// What every dialog of the configurator is given when it is built: the application state, the message
// catalog, the prompter and the row clipboard. All live for the whole run.
#include "catalog/catalog.h"
#include "common/message.h"
#include "common/ui/prompter.h"
#include "common/ui/qt_text.h"
#include "workspace/app_state.h"
#include "workspace/row_clipboard.h"

namespace zz {

struct AppContext {
    AppState& state;
    Catalog& catalog;
    Prompter& prompter;
    RowClipboard& clipboard;

    QString tr(CatalogEntry entry) const { return qs(catalog.text(entry)); }
    QString compose(const Message& message) const { return qs(catalog.compose(message)); }
    // True, after telling the user why, when the open project is read-only: every step that writes into
    // the project asks this before it writes.
    bool refuseWritingProject() const {
        if (!state.projectReadOnly) return false;
        prompter.error(compose(*state.projectReadOnly));
        return true;
    }
};

} // namespace zz
