#pragma once
// Copy, Paste, Clear, Fill Down and Fill Series on the selected cells of a rule-table view, in the form
// spreadsheets use on the clipboard (tab-separated cells, one line per row). Paste and fill write
// through the model's many-cell path, so each changed cell runs the editor's follow-up and the whole
// operation is one edit (one undo step); the cells that could not take their text are counted in one
// message afterwards. A cell being edited is committed first.
#include "catalog/ui/app_context.h"
#include "editing/ui/rule_table_view.h"

namespace zz {

// Puts the selected cells on the system clipboard as tab-separated text: hidden columns and the row
// numbers left out, check boxes as "Y" or "N".
void copyCells(RuleTableView& view);
// Pastes `text` at the selection's first cell, or from the first visible data column when whole rows
// are selected, and selects what the block covers.
void pasteCells(AppContext& ctx, RuleTableView& view, const QString& text);
// Empties the selected cells the user may change, as one edit; check boxes keep their state (a cleared
// row looks like a new one) and locked cells their text.
void clearCells(RuleTableView& view);
// Fill Down (`series` false) or Fill Series over the selected cells; a Fill Series whose top cell holds
// no number is refused with a message.
void fillCells(AppContext& ctx, RuleTableView& view, bool series);

} // namespace zz
