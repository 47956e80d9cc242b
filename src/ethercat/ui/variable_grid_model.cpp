#include "ethercat/ui/variable_grid_model.h"

#include "common/ui/qt_text.h"
#include "ethercat/variable_grid.h"

#include <QBrush>
#include <QColor>

namespace zz {

VariableGridModel::VariableGridModel(Direction d, RuleTable table, QObject* parent)
    : RuleTableModel(std::move(table), parent), direction_(d) {}

QVariant VariableGridModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::BackgroundRole && index.isValid()) {
        const VariableColumns c = variableColumns(direction_);
        const int column = index.column();
        if (column == c.position || column == c.startBit || column == c.group)
            return QBrush(QColor(0xE8, 0xE8, 0xE8));
    }
    return RuleTableModel::data(index, role);
}

bool VariableGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid()) return false;
    const CellPos p = cellOf(index);
    const QString previous = table().contains(p) ? qs(table().text(p.row, p.column)) : QString();
    if (!RuleTableModel::setData(index, value, role)) return false;
    emit cellEdited(p.row, p.column, previous);
    return true;
}

} // namespace zz
