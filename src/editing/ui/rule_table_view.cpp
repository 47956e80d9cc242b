/*
 * Extends QTableView for the rule tables: the Enter jump, Tab over changeable cells only, Enter
 * kept from the dialog, the paste of a tab block from inside a cell editor, column widths that fit
 * their titles, and the selection read as a block of table cells. It keeps a reference to the
 * TableOptions it is given and reads it at each event. After setRuleModel, each model reset
 * reapplies hidden columns and title widths. edit and closeEditor share editedCell_: edit records
 * the cell and filters its editor's keys, and closeEditor uses it to tell an Enter that ended
 * editing in place.
 */
#include "editing/ui/rule_table_view.h"

#include "common/ui/qt_text.h"
#include "editing/tab_text.h"
#include "editing/table_columns.h"
#include "editing/ui/cell_delegate.h"
#include "editing/ui/choice_delegate.h"
#include "editing/ui/position_delegate.h"
#include "workspace/table_options.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

namespace zz {

RuleTableView::RuleTableView(const TableOptions& options, QWidget* parent)
    : QTableView(parent), options_(options) {
    verticalHeader()->hide(); // column 0 carries the row numbers
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are the font's height plus 6 pixels, fixed so the user cannot resize them.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // AnyKeyPressed lets typing over a cell start editing it.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setItemDelegate(new CellDelegate(this));
    horizontalHeader()->setStretchLastSection(true);
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int column) {
        // The option is read at each double click.
        if (options_.doubleClickAutoSize) fitColumnToWidestText(column);
    });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // A click in the row-number column turns the selection into that whole row, replacing any
        // other.
        if (index.column() == kNumberColumn)
            selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    });
}

void RuleTableView::setRuleModel(RuleTableModel* model) {
    // Drops every connection from the previous model to this view, so its resets no longer drive
    // it.
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    setModel(model);
    connect(model_, &QAbstractItemModel::modelReset, this, &RuleTableView::applyHiddenColumns);
    connect(model_, &QAbstractItemModel::modelReset, this, &RuleTableView::fitTitles);
    connect(model_, &QAbstractItemModel::headerDataChanged, this, &RuleTableView::fitTitles);
    // Applied now because no reset of the new model has happened yet.
    applyHiddenColumns();
}

void RuleTableView::setDesignWidth(int column, int width) {
    if (column < 0) return;
    // Grows with zeros, which fitTitles skips: setDesignWidth(3, 80) on an empty vector gives 0,
    // 0, 0, 80, leaving columns 0 to 2 as they are.
    if (designWidths_.size() <= static_cast<std::size_t>(column))
        designWidths_.resize(static_cast<std::size_t>(column) + 1);
    designWidths_[static_cast<std::size_t>(column)] = width;
    fitTitles();
}

// A translated title can be longer than the English one the widths were chosen for.
void RuleTableView::fitTitles() {
    for (std::size_t c = 0; c < designWidths_.size(); ++c) {
        const int column = static_cast<int>(c);
        if (designWidths_[c] > 0)
            setColumnWidth(column, std::max(designWidths_[c], horizontalHeader()->sectionSizeHint(column)));
    }
}

void RuleTableView::applyHiddenColumns() {
    for (int c = 0; c < model_->columnCount(); ++c)
        setColumnHidden(c, model_->table().isColumnHidden(c));
}

int RuleTableView::currentTableRow() const {
    const QModelIndex i = currentIndex();
    // Model row + 1 is the table row; with no current cell, the first data row.
    return i.isValid() ? i.row() + 1 : 1;
}

void RuleTableView::setCurrentCell(CellPos p) {
    const QModelIndex i = model_->indexOf(p);
    if (i.isValid()) setCurrentIndex(i);
}

void RuleTableView::finishEditing() {
    // Nothing to commit when no cell is being edited.
    if (state() != QAbstractItemView::EditingState) return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        // Writes the editor's text to the model, then closes through the base directly, so this
        // class's Enter jump does not run.
        commitData(editor);
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

std::optional<CellBlock> RuleTableView::selectedBlock() const {
    if (!model_) return std::nullopt;
    const QItemSelection selection = selectionModel()->selection();
    std::optional<CellBlock> block;
    // With no selection, the current cell alone forms the block.
    if (selection.isEmpty()) {
        if (!currentIndex().isValid()) return std::nullopt;
        const CellPos p = model_->cellOf(currentIndex());
        block = CellBlock{p, p};
    }
    // Merges every range into their bounding box in table positions: model ranges (0,2)-(1,3) and
    // (4,1)-(4,1) give table rows 1 to 5, columns 1 to 3.
    for (const QItemSelectionRange& range : selection) {
        const CellPos first = model_->cellOf(range.topLeft());
        const CellPos last = model_->cellOf(range.bottomRight());
        if (!block) block = CellBlock{first, last};
        block->first = {std::min(block->first.row, first.row), std::min(block->first.column, first.column)};
        block->last = {std::max(block->last.row, last.row), std::max(block->last.column, last.column)};
    }
    // A block starting at the row-number column stands for whole rows, so it reaches the last
    // column.
    if (block->first.column == 0) block->last.column = model_->columnCount() - 1;
    return block;
}

void RuleTableView::selectBlock(const CellBlock& block) {
    // The block holds table positions; indexOf turns them into model indexes.
    const QItemSelection selection(model_->indexOf(block.first), model_->indexOf(block.last));
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

ColumnChoices RuleTableView::columnChoices() const {
    // One entry per column, left empty where the delegate is neither a choice nor a position
    // delegate; none without a model.
    ColumnChoices choices(static_cast<std::size_t>(model_ ? model_->columnCount() : 0));
    for (std::size_t c = 0; c < choices.size(); ++c) {
        const QAbstractItemDelegate* delegate = itemDelegateForColumn(static_cast<int>(c));
        if (const auto* d = qobject_cast<const ChoiceDelegate*>(delegate))
            for (const QString& choice : d->choices())
                choices[c].choices.push_back(us(choice));
        else if (const auto* p = qobject_cast<const PositionDelegate*>(delegate))
            choices[c].positionLimit = p->limit();
    }
    return choices;
}

bool RuleTableView::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    // Only a Paste key press in the current cell's editor, with a block on the clipboard, is taken
    // over; every other event goes to the base filter.
    if (editor && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) &&
        editor == indexWidget(currentIndex()) && isTabBlock(us(QGuiApplication::clipboard()->text()))) {
        // The block starts at this cell and overwrites it: what was typed into it is dropped, not stored.
        closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        // Emitted after the editor is closed, so the view is no longer editing when the paste is
        // handled.
        Q_EMIT blockPasteAsked();
        return true;
    }
    return QTableView::eventFilter(object, event);
}

// True for any Enter, even with no current cell or no target from enterJump, so the caller always
// consumes it.
bool RuleTableView::handleEnterKey(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    const QModelIndex i = currentIndex();
    if (i.isValid())
        if (const auto next = model_->table().enterJump(model_->cellOf(i))) setCurrentCell(*next);
    return true;
}

void RuleTableView::keyPressEvent(QKeyEvent* event) {
    // With no model or the option off, Enter goes to the base handling.
    if (model_ && options_.enableJumpFieldTables && handleEnterKey(event->key())) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
    // The view ignores an Enter it does not use; passed on, it would press the dialog's default button
    // and confirm the whole editor.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) event->accept();
}

QModelIndex RuleTableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Tab and Shift+Tab go to the next or previous changeable cell; when there is none the cursor
    // stays.
    if (model_ && (action == MoveNext || action == MovePrevious)) {
        const QModelIndex next = nextEditableCell(currentIndex(), action == MoveNext);
        return next.isValid() ? next : currentIndex();
    }
    return QTableView::moveCursor(action, modifiers);
}

QModelIndex RuleTableView::nextEditableCell(const QModelIndex& from, bool forward) const {
    const int rows = model_->rowCount();
    const int columns = model_->columnCount();
    if (rows == 0 || columns == 0) return {};
    const int cells = rows * columns;
    // Cells are numbered in reading order, row * columns + column; -1 or cells place a missing
    // current cell just before the first or after the last.
    const int start = from.isValid() ? from.row() * columns + from.column() : (forward ? -1 : cells);
    // At most one full lap, so a table with no changeable cell gives an invalid index.
    for (int step = 1; step <= cells; ++step) {
        // The double modulo wraps negatives: with 12 cells, stepping back from 0 gives ((0 - 1) %
        // 12 + 12) % 12 = 11, the last cell of the last row.
        const int at = ((forward ? start + step : start - step) % cells + cells) % cells;
        const QModelIndex i = model_->index(at / columns, at % columns);
        // Skips hidden columns, the row number and locked cells.
        if (!isColumnHidden(i.column()) && model_->isEditable(i)) return i;
    }
    return {};
}

bool RuleTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    const bool started = QTableView::edit(index, trigger, event);
    // Only when an editor really opened is its cell recorded and its keys filtered for the block
    // paste.
    if (started) {
        editedCell_ = index;
        if (QWidget* editor = indexWidget(index)) editor->installEventFilter(this);
    }
    return started;
}

// Enter inside a cell editor ends the editing with SubmitModelCache while the edited cell is still the
// current one; the jump then goes on from there. (Moving to another row ends it the same way, but the
// current cell has already moved, so that is no jump.)
void RuleTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool jump = hint == QAbstractItemDelegate::SubmitModelCache && options_.enableJumpFieldTables &&
                      model_ && editedCell_.isValid() && editedCell_ == currentIndex();
    // Cleared on every close, so a later close can jump only after a new edit records its cell.
    editedCell_ = QPersistentModelIndex();
    // On a jump the base gets NoHint in place of SubmitModelCache, and the jump runs once the
    // editor is closed.
    QTableView::closeEditor(editor, jump ? QAbstractItemDelegate::NoHint : hint);
    if (jump) handleEnterKey(Qt::Key_Return);
}

void RuleTableView::fitColumnToWidestText(int column) {
    if (!model_ || column < 0 || column >= model_->columnCount()) return;
    const RuleTable& t = model_->table();
    // The title is measured in the header's font and the cells in the view's font.
    const QFontMetrics header(horizontalHeader()->font());
    const QFontMetrics cells(font());
    int widest = header.horizontalAdvance(qs(t.text(0, column)));
    for (int r = 1; r < t.rowCount(); ++r)
        widest = std::max(widest, cells.horizontalAdvance(qs(t.text(r, column))));
    // No margin is added, so the widest text fills the column exactly.
    setColumnWidth(column, widest);
}

} // namespace zz
