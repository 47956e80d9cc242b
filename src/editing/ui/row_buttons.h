#pragma once
// What the Delete, Insert, Copy and Paste Row buttons of every rule-table editor do on the view's
// current row, with the boxes they show through the prompter. The editor base commits the cell being
// edited before any of them runs.
// Each returns true when the table changed, so an editor can run its own follow-up (for instance
// recomputing positions).
#include "catalog/ui/app_context.h"
#include "editing/ui/rule_table_view.h"

#include <QString>
#include <functional>

namespace zz {

// Asks `question` of the current row (Yes/No); deletes the row only on Yes.
bool deleteRowAsking(AppContext& ctx, RuleTableView& view, const std::function<QString(int row)>& question,
                     bool tick);
// A question made of `entry` followed by the row number.
QString questionWithRowNumber(const AppContext& ctx, CatalogEntry entry, int row);
bool insertRowAt(RuleTableView& view, bool tick);
// Copies the current row into the shared clipboard and sets this table's copied flag. An editor with a
// second table clears that table's flag itself.
void copyRowOf(AppContext& ctx, RuleTableView& view);
// Shows planPaste's error and stops, or asks its question when the row is in use; pastes otherwise.
bool pasteRowAsking(AppContext& ctx, RuleTableView& view);

} // namespace zz
