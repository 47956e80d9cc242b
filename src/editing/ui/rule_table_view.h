#pragma once
// The table view of every rule-table editor, over a RuleTableModel. It adds the product's table habits:
//  - the Enter jump, while the option `enableJumpFieldTables` is on: Enter (also when it ends the
//    editing of a cell) moves to the next visible data cell, wrapping to row 1; Enter is always consumed
//    so the view's own Enter handling never runs. With the option off the view handles Enter as usual,
//    but never passes it on to the dialog (where it would press the default button and confirm);
//  - the header double click, while `doubleClickAutoSize` is on: the column takes the width of its
//    widest text (header included), with no extra margin;
//  - a click on the row-number column selects the whole row;
//  - a block of cells can be selected (for copy, paste and fill); a selection that reaches the
//    row-number column stands for whole rows. The row buttons act on the current cell's row;
//  - Paste inside a cell editor with a block on the clipboard (a tab or a line end in it) closes the
//    editor and asks for a block paste at that cell, so a spreadsheet's row never lands in one cell;
//  - every column is at least as wide as its title (in whatever language), the last one stretches;
//  - Tab and Shift+Tab move between the cells the user may change only (never the row number, a hidden
//    column or a locked cell), wrapping to the next or previous row.
// Both options are read at the moment of the key press or click, so a change in the options applies at
// once. Hidden columns follow the table's flags each time the model is reset.
#include "editing/ui/rule_table_model.h"

#include <QPersistentModelIndex>
#include <QTableView>
#include <optional>
#include <vector>

namespace zz {

struct TableOptions;

class RuleTableView : public QTableView {
    Q_OBJECT
  public:
    RuleTableView(const TableOptions& options, QWidget* parent);

    // Sets the model (the view does not own it) and applies its hidden columns.
    void setRuleModel(RuleTableModel* model);
    RuleTableModel* ruleModel() const { return model_; }
    // The column's width as the editor lays it out; widened when its title needs more.
    void setDesignWidth(int column, int width);

    // The table row of the current cell (1 when there is none yet), the row every row button acts on.
    int currentTableRow() const;
    // Makes a table cell current (and selected).
    void setCurrentCell(CellPos p);

    using QTableView::edit;

    // Ends the editing of a cell, keeping what was typed, so a button reads the table as the user sees it.
    void finishEditing();

    // The selected cells as one block, whole rows when the selection reaches the row numbers; the
    // current cell when nothing is selected; nullopt when there is no current cell either.
    std::optional<CellBlock> selectedBlock() const;
    void selectBlock(const CellBlock& block);
    // What the cells of each column take (a drop-down's choices, a byte position's limit), by column.
    ColumnChoices columnChoices() const;

    // The Enter jump: moves from the current cell; true when the key was Enter (and so consumed).
    bool handleEnterKey(int key);
    // The header double click on a column.
    void fitColumnToWidestText(int column);

  Q_SIGNALS:
    // Paste was pressed in a cell editor with a block on the clipboard; the editor is already closed.
    void blockPasteAsked();

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

  private:
    // The next (or previous) cell the user may change after `from`, in reading order with wrapping.
    QModelIndex nextEditableCell(const QModelIndex& from, bool forward) const;
    void applyHiddenColumns();
    void fitTitles();

    const TableOptions& options_;
    RuleTableModel* model_ = nullptr;
    QPersistentModelIndex editedCell_;
    std::vector<int> designWidths_; // by column; 0: none set
};

} // namespace zz
