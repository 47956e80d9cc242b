#pragma once
// The Qt face of a RuleTable: one QAbstractTableModel for every rule-table editor.
//
// Model rows are the table's data rows (model row m = table row m + 1); the table's header row becomes
// the horizontal header, with the column hints as its tool tips (so a hint shows only over a header
// cell). Model column c is table column c; column 0 shows the row number and is never editable. Cells
// that show a check box answer Qt::CheckStateRole and show no text; read-only cells are not editable
// and are shaded, so a locked cell does not look like one to type in.
//
// The row operations go through this model so the views repaint; the model owns its table.
#include "editing/cell_writes.h"
#include "editing/rule_table.h"

#include <QAbstractTableModel>
#include <QStringList>

namespace zz {

class RuleTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    RuleTableModel(RuleTable table, QObject* parent);

    const RuleTable& table() const { return table_; }
    // Replaces the whole table (for instance when an editor refills itself from its file).
    void setTable(RuleTable table);
    // Replaces the whole table with `table`, which has the same columns, keeping the titles shown: the
    // refill of each showing, with no copied flag or lock left over from the last one.
    void refill(RuleTable table);
    // Changes cells in place through `edit`, then repaints every data cell.
    template <class Edit> void editTable(Edit&& edit) {
        edit(table_);
        emitAllChanged();
    }
    // The column titles (the table's row 0), by column.
    void setHeaderTitles(const QStringList& titles);
    // Header hints by column; an empty text (or a missing one) shows no hint.
    void setHeaderHints(QStringList hints);

    CellPos cellOf(const QModelIndex& index) const { return {index.row() + 1, index.column()}; }
    QModelIndex indexOf(CellPos p) const { return index(p.row - 1, p.column); }

    void deleteRow(int row, bool tick);
    void insertRow(int row, bool tick);
    void copyRow(int row, RowClipboard& clipboard) { table_.copyRow(row, clipboard); }
    void pasteRow(int row, const RowClipboard& clipboard);
    void setCopied(bool on) { table_.setCopied(on); }
    // Writes many cells as one user edit (a paste, a fill): each cell changed is reported by cellEdited
    // as if the user had typed it, and edited() is emitted once at the end when anything changed.
    CellWriteCount writeCells(const std::vector<CellWrite>& writes, const ColumnChoices& choices);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Whether the user may change the cell (type into it or toggle its check box).
    bool isEditable(const QModelIndex& index) const;

  Q_SIGNALS:
    // A user edit of table cell (row, column) was stored; `previous` is the cell's text before it. The
    // editor's follow-up of the edit, which runs before edited().
    void cellEdited(int row, int column, const QString& previous);
    // A user edit of one cell, or of many at once, was stored and its follow-up (cellEdited) has run.
    void edited();

  private:
    bool isCell(const QModelIndex& index) const;
    // Repaints a cell the user changed and asks for its follow-up.
    void changedByUser(CellPos p, const std::string& previous);
    void emitAllChanged();
    void emitRowsChanged(int fromRow, int toRow);

    RuleTable table_;
    QStringList hints_;
};

} // namespace zz
