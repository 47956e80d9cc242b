/*
 * Builds the writes for Fill Down and Fill Series without touching the table; the caller applies
 * them through writeCells. Both work column by column over filledColumns, which drops columns
 * whose top cell is not a data cell and hidden ones. Each column's top cell is read as shown, so a
 * check box gives Y or N.
 */
#include "editing/cell_fill.h"

#include "catalog/entries.h"
#include "common/int_text.h"

namespace zz {
namespace {

// The columns of the block a fill writes: the row numbers and hidden columns are never filled.
std::vector<int> filledColumns(const RuleTable& table, const CellBlock& block) {
    std::vector<int> columns;
    for (int c = block.first.column; c <= block.last.column; ++c)
        if (table.isDataCell({block.first.row, c}) && !table.isColumnHidden(c)) columns.push_back(c);
    return columns;
}

} // namespace

std::vector<CellWrite> fillDownWrites(const RuleTable& table, const CellBlock& block) {
    std::vector<CellWrite> writes;
    for (const int c : filledColumns(table, block)) {
        const std::string top = shownText(table, {block.first.row, c});
        for (int r = block.first.row + 1; r <= block.last.row; ++r)
            writes.push_back({{r, c}, top});
    }
    return writes;
}

SeriesPlan fillSeriesWrites(const RuleTable& table, const CellBlock& block) {
    SeriesPlan plan;
    for (const int c : filledColumns(table, block)) {
        const std::string top = shownText(table, {block.first.row, c});
        const auto form = integerForm(top);
        const auto start = parseInt64(top);
        // One top cell without an integer refuses the whole fill, and writes already planned for
        // earlier columns are dropped too.
        if (!form || !start) {
            plan.writes.clear();
            plan.refusal = Message::entry(kEntryFillSeriesNoNumber);
            return plan;
        }
        std::int64_t step = 1;
        // The second row may lie outside the table, so it is checked first. Its number minus the
        // top's is the step, or 1 if that subtraction overflows. E.g. top 0x0A and second 0x0D
        // give step 3, then 13, 16, 19 written in the top's form.
        if (block.first.row + 1 <= block.last.row && table.contains({block.first.row + 1, c}))
            if (const auto second = parseInt64(shownText(table, {block.first.row + 1, c})))
                if (__builtin_sub_overflow(*second, *start, &step)) step = 1;
        std::int64_t value = *start;
        for (int r = block.first.row + 1; r <= block.last.row; ++r) {
            // The first overflow ends this column; the rows below stay unwritten, and later
            // columns still go on.
            if (__builtin_add_overflow(value, step, &value)) break;
            plan.writes.push_back({{r, c}, writeInteger(value, *form)});
        }
    }
    return plan;
}

} // namespace zz
