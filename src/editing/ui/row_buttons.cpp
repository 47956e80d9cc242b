/*
 * Carries out the row buttons on the view's current row: delete and paste go through the prompter
 * first, while insert and copy act at once.
 */
#include "editing/ui/row_buttons.h"

#include <string>

namespace zz {

bool deleteRowAsking(AppContext& ctx, RuleTableView& view, const std::function<QString(int row)>& question,
                     bool tick) {
    const int row = view.currentTableRow();
    // A No leaves the table untouched and returns false, so the caller skips its follow-up.
    if (!ctx.prompter.confirm(question(row))) return false;
    view.ruleModel()->deleteRow(row, tick);
    return true;
}

QString questionWithRowNumber(const AppContext& ctx, CatalogEntry entry, int row) {
    return ctx.compose(Message::entry(entry).then(std::to_string(row)));
}

bool insertRowAt(RuleTableView& view, bool tick) {
    view.ruleModel()->insertRow(view.currentTableRow(), tick);
    return true;
}

void copyRowOf(AppContext& ctx, RuleTableView& view) {
    view.ruleModel()->copyRow(view.currentTableRow(), ctx.clipboard);
}

bool pasteRowAsking(AppContext& ctx, RuleTableView& view) {
    const int row = view.currentTableRow();
    // The paste is planned before anything changes, so an error or a No leaves the table as it
    // was.
    const PastePlan plan = view.ruleModel()->table().planPaste(row, ctx.clipboard);
    if (plan.error) {
        ctx.prompter.error(ctx.compose(*plan.error));
        return false;
    }
    if (plan.question && !ctx.prompter.confirm(ctx.compose(*plan.question))) return false;
    view.ruleModel()->pasteRow(row, ctx.clipboard);
    return true;
}

} // namespace zz
