/*
 * Passes each stored cell edit on as cellEdited with its row, column and previous text, and keeps
 * the grid's direction.
 */
#include "ethercat/ui/variable_grid_model.h"

namespace zz {

VariableGridModel::VariableGridModel(Direction d, RuleTable table, QObject* parent)
    : RuleTableModel(std::move(table), parent), direction_(d) {}

void VariableGridModel::cellStored(CellPos p, const QString& previous) {
    Q_EMIT cellEdited(p.row, p.column, previous);
}

} // namespace zz
