/*
 * Adapts a RuleTable to Qt's model interface. The table's row 0 is the header, so every model
 * index is shifted by one row through cellOf and indexOf. User edits enter through setData or
 * writeCells; both store the cell, repaint it and emit cellEdited with the old text, then edited
 * once. Row operations change the owned table and report the change with dataChanged only, from
 * the touched row to the last. Header texts come from row 0 and tool tips from the hint list.
 */
#include "editing/ui/rule_table_model.h"

#include "common/ui/qt_text.h"

#include <QBrush>
#include <QColor>
#include <algorithm>

namespace zz {

RuleTableModel::RuleTableModel(RuleTable table, QObject* parent)
    : QAbstractTableModel(parent), table_(std::move(table)) {}

void RuleTableModel::setTable(RuleTable table) {
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

// Copies the titles now shown (row 0 of the current table) into the new table, column by column up
// to the smaller column count, so a refill from file keeps the translated titles.
void RuleTableModel::refill(RuleTable table) {
    for (int c = 0; c < table.columnCount() && c < table_.columnCount(); ++c)
        table.setHeader(c, table_.text(0, c));
    setTable(std::move(table));
}

void RuleTableModel::setHeaderTitles(const QStringList& titles) {
    for (int c = 0; c < table_.columnCount() && c < titles.size(); ++c)
        table_.setHeader(c, us(titles[c]));
    if (table_.columnCount() > 0) Q_EMIT headerDataChanged(Qt::Horizontal, 0, table_.columnCount() - 1);
}

void RuleTableModel::setHeaderHints(QStringList hints) {
    hints_ = std::move(hints);
    if (table_.columnCount() > 0) Q_EMIT headerDataChanged(Qt::Horizontal, 0, table_.columnCount() - 1);
}

// Takes table rows, which indexOf shifts to model rows: (1, 9) repaints model rows 0 to 8. An
// empty model or an inverted range emits nothing.
void RuleTableModel::emitRowsChanged(int fromRow, int toRow) {
    if (rowCount() == 0 || fromRow > toRow) return;
    Q_EMIT dataChanged(indexOf({fromRow, 0}), indexOf({toRow, table_.columnCount() - 1}));
}

void RuleTableModel::emitAllChanged() {
    emitRowsChanged(1, table_.rowCount() - 1);
}

void RuleTableModel::deleteRow(int row, bool tick) {
    table_.deleteRow(row, tick);
    // The max keeps the header row out: a row of 0 still repaints only from table row 1. Row 3 of
    // a 10-row table repaints table rows 3 to 9.
    emitRowsChanged(std::max(row, 1), table_.rowCount() - 1);
}

void RuleTableModel::insertRow(int row, bool tick) {
    table_.insertRow(row, tick);
    emitRowsChanged(std::max(row, 1), table_.rowCount() - 1);
}

void RuleTableModel::pasteRow(int row, const RowClipboard& clipboard) {
    table_.pasteRow(row, clipboard);
    // A paste outside the data rows repaints nothing.
    if (row >= 1 && row < table_.rowCount()) emitRowsChanged(row, row);
}

// Rejects indexes of another model and ones past the current size, for instance an index kept from
// before a refill made the table smaller.
bool RuleTableModel::isCell(const QModelIndex& index) const {
    return index.isValid() && index.model() == this && index.row() < rowCount() &&
           index.column() < columnCount();
}

int RuleTableModel::rowCount(const QModelIndex& parent) const {
    // One fewer than the table's rows, since row 0 is the header.
    return parent.isValid() ? 0 : table_.rowCount() - 1;
}

int RuleTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table_.columnCount();
}

QVariant RuleTableModel::data(const QModelIndex& index, int role) const {
    if (!isCell(index)) return {};
    const CellPos p = cellOf(index);
    const bool box = table_.showsCheckBox(p.row, p.column);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // A check-box cell gives no text for display or editing, so no text shows beside its box.
        return box ? QVariant() : QVariant(qs(table_.text(p.row, p.column)));
    case Qt::CheckStateRole:
        return box ? QVariant(table_.isTicked(p.row, p.column) ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::BackgroundRole:
        // Light grey for every cell flags() leaves unchangeable: the row number and locked cells.
        return isEditable(index) ? QVariant() : QVariant(QBrush(QColor(0xE8, 0xE8, 0xE8)));
    default:
        return {};
    }
}

bool RuleTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!isCell(index)) return false;
    if (!isEditable(index)) return false;
    const CellPos p = cellOf(index);
    const bool box = table_.showsCheckBox(p.row, p.column);
    // Kept for cellEdited, so the editor's follow-up sees what the cell held before.
    const std::string previous = table_.text(p.row, p.column);
    // A box cell accepts only CheckStateRole and a text cell only EditRole; any other role returns
    // false with no signal.
    if (role == Qt::CheckStateRole && box)
        table_.setTicked(p.row, p.column, value.toInt() == Qt::Checked);
    else if (role == Qt::EditRole && !box)
        table_.setText(p.row, p.column, us(value.toString()));
    else
        return false;
    changedByUser(p, previous);
    Q_EMIT edited();
    return true;
}

CellWriteCount RuleTableModel::writeCells(const std::vector<CellWrite>& writes,
                                          const ColumnChoices& choices) {
    bool changed = false;
    const CellWriteCount count =
        zz::writeCells(table_, writes, choices, [&](CellPos p, const std::string& previous) {
            changed = true;
            changedByUser(p, previous);
        });
    if (changed) Q_EMIT edited();
    return count;
}

void RuleTableModel::changedByUser(CellPos p, const std::string& previous) {
    const QModelIndex index = indexOf(p);
    Q_EMIT dataChanged(index, index);
    Q_EMIT cellEdited(p.row, p.column, qs(previous));
}

bool RuleTableModel::isEditable(const QModelIndex& index) const {
    // Editable means either typable or checkable.
    return (flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)) != Qt::NoItemFlags;
}

Qt::ItemFlags RuleTableModel::flags(const QModelIndex& index) const {
    if (!isCell(index)) return Qt::NoItemFlags;
    const CellPos p = cellOf(index);
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Column 0 holds the row number and a readOnly cell is locked: both stay selectable but
    // unchangeable. Other cells are checkable when they show a box, otherwise typable.
    if (p.column == 0 || table_.cell(p.row, p.column).readOnly) return f;
    return f | (table_.showsCheckBox(p.row, p.column) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

QVariant RuleTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        // Model row 0 is numbered 1.
        if (role == Qt::DisplayRole && section >= 0 && section < rowCount()) return section + 1;
        return {};
    }
    if (section < 0 || section >= table_.columnCount()) return {};
    if (role == Qt::DisplayRole) return qs(table_.text(0, section));
    // A hint shows only where the list has a non-empty entry for that column.
    if (role == Qt::ToolTipRole && section < hints_.size() && !hints_[section].isEmpty())
        return hints_[section];
    return {};
}

} // namespace zz
