/*
 * Turns the view's selected block into clipboard text, or turns a pasted, cleared or filled block
 * into a list of cell writes that the model applies through writeCells. Paste and fill then pass
 * the returned write count to one warning about skipped cells. Every operation first calls
 * finishEditing, so a cell still open is committed before the block is read.
 */
#include "editing/ui/block_edits.h"

#include "catalog/entries.h"
#include "editing/cell_fill.h"
#include "editing/cell_writes.h"
#include "editing/tab_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

namespace zz {
namespace {

void reportSkipped(AppContext& ctx, CatalogEntry doneEntry, const CellWriteCount& count,
                   const RuleTable& table) {
    if (const auto message = skippedCellsMessage(doneEntry, count, table))
        ctx.prompter.warning(ctx.compose(*message));
}

QString selectedCellsText(RuleTableView& view) {
    view.finishEditing();
    const auto block = view.selectedBlock();
    if (!block) return {};
    const RuleTable& table = view.ruleModel()->table();
    TextBlock rows;
    for (int r = block->first.row; r <= block->last.row; ++r) {
        auto& row = rows.emplace_back();
        // Column 0 is clamped away and hidden columns are skipped, so a whole-row selection copies
        // only the shown data texts.
        for (int c = std::max(block->first.column, 1); c <= block->last.column; ++c)
            if (!table.isColumnHidden(c)) row.push_back(shownText(table, {r, c}));
    }
    return qs(writeTabText(rows));
}

} // namespace

void copyCells(RuleTableView& view) {
    QGuiApplication::clipboard()->setText(selectedCellsText(view));
}

void pasteCells(AppContext& ctx, RuleTableView& view, const QString& text) {
    view.finishEditing();
    const auto block = view.selectedBlock();
    const TextBlock cells = readTabText(us(text));
    if (!block || cells.empty()) return;
    RuleTableModel& model = *view.ruleModel();
    const RuleTable& table = model.table();
    CellPos anchor = block->first;
    // With whole rows selected the anchor sits in the number column, so pasting starts at the
    // first visible data column instead.
    if (anchor.column == 0) anchor.column = table.firstVisibleDataColumn();
    const CellWriteCount count = model.writeCells(pasteWrites(anchor, cells), view.columnChoices());

    // The widest pasted row sets the selection width: an anchor of (3,2) with a two-row block
    // whose longest row has 4 cells selects rows 3..4 and columns 2..5, clipped to the table's
    // last row and column.
    std::size_t width = 0;
    for (const auto& row : cells)
        width = std::max(width, row.size());
    const CellPos last{std::min(anchor.row + static_cast<int>(cells.size()), table.rowCount()) - 1,
                       std::min(anchor.column + static_cast<int>(width), table.columnCount()) - 1};
    // Nothing is selected when the anchor is not a data cell or clipping left no column, as when
    // every column is hidden and the anchor column equals columnCount.
    if (table.isDataCell(anchor) && last.column >= anchor.column) view.selectBlock({anchor, last});
    reportSkipped(ctx, kEntryCellsPasted, count, table);
}

void clearCells(RuleTableView& view) {
    view.finishEditing();
    const auto block = view.selectedBlock();
    if (!block) return;
    const RuleTable& table = view.ruleModel()->table();
    std::vector<CellWrite> writes;
    for (int r = block->first.row; r <= block->last.row; ++r)
        for (int c = block->first.column; c <= block->last.column; ++c)
            if (!table.showsCheckBox(r, c)) writes.push_back({{r, c}, ""});
    // What cannot be emptied (the row numbers, locked cells) is left as it is, unsaid.
    view.ruleModel()->writeCells(writes, view.columnChoices());
}

void fillCells(AppContext& ctx, RuleTableView& view, bool series) {
    view.finishEditing();
    const auto block = view.selectedBlock();
    // Filling needs at least two rows, since the top cell of each column is what the cells below
    // are filled from.
    if (!block || block->first.row == block->last.row) return; // no cell below the top one
    const RuleTable& table = view.ruleModel()->table();
    std::vector<CellWrite> writes;
    if (series) {
        SeriesPlan plan = fillSeriesWrites(table, *block);
        // A refused series writes nothing and shows the refusal as an error instead of the
        // skipped-cells warning.
        if (plan.refusal) {
            ctx.prompter.error(ctx.compose(*plan.refusal));
            return;
        }
        writes = std::move(plan.writes);
    } else {
        writes = fillDownWrites(table, *block);
    }
    const CellWriteCount count = view.ruleModel()->writeCells(writes, view.columnChoices());
    reportSkipped(ctx, kEntryCellsFilled, count, table);
}

} // namespace zz
