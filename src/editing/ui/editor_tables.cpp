#include "editing/ui/editor_tables.h"

#include "catalog/entries.h"
#include "editing/ui/block_edits.h"
#include "editing/ui/rule_table_view.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>

namespace zz {

EditorTables::EditorTables(QDialog* dialog, AppContext& ctx, std::vector<RuleTableView*> views,
                           QTabWidget* tabs)
    : QObject(dialog), dialog_(dialog), ctx_(ctx), views_(std::move(views)), tabs_(tabs) {
    const auto clipboardText = [] { return QGuiApplication::clipboard()->text(); };
    addAction(dialog, QKeySequence::keyBindings(QKeySequence::Copy), [this] { copyCells(shownView()); });
    addAction(dialog, QKeySequence::keyBindings(QKeySequence::Paste),
              [this, clipboardText] { pasteCells(ctx_, shownView(), clipboardText()); });
    // A cell editor takes the Delete key for its own text before this shortcut sees it.
    addAction(dialog, QKeySequence::keyBindings(QKeySequence::Delete), [this] { clearCells(shownView()); });
    addAction(dialog, {QKeySequence(Qt::CTRL | Qt::Key_D)}, [this] { fillCells(ctx_, shownView(), false); });
    addAction(dialog, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D)},
              [this] { fillCells(ctx_, shownView(), true); });
    addAction(dialog, QKeySequence::keyBindings(QKeySequence::Undo), [this] { undo(); });
    // Ctrl+Y redoes on every platform, beside the platform's own Redo key.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys << QKeySequence(Qt::CTRL | Qt::Key_Y);
    addAction(dialog, redoKeys, [this] { redo(); });

    for (RuleTableView* view : views_) {
        connect(view->ruleModel(), &RuleTableModel::edited, this, &EditorTables::record);
        connect(view, &RuleTableView::blockPasteAsked, this,
                [this, view, clipboardText] { pasteCells(ctx_, *view, clipboardText()); });
        view->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(view, &QWidget::customContextMenuRequested, this,
                [this, view](const QPoint& at) { showMenu(*view, at); });
    }
    // Up to a hundred copies of a 512-row table need not outlive the showing.
    connect(dialog, &QDialog::finished, this, [this] { history_.reset({}); });
}

void EditorTables::growToShowRows() {
    if (views_.empty()) return;
    const RuleTableView* view = views_.front();
    const QScreen* screen = dialog_->screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 16, 1 << 16);
    // Room for the window's frame and title bar, which the dialog's own size leaves out.
    const int frameWidth = std::max(dialog_->frameGeometry().width() - dialog_->width(), 20);
    const int frameHeight = std::max(dialog_->frameGeometry().height() - dialog_->height(), 40);
    // Every column in sight, rather than a table that opens scrolled sideways.
    const int missingWidth = std::max(view->horizontalHeader()->length() - view->viewport()->width(), 0);
    const int width = std::min(dialog_->width() + missingWidth, room.width() - frameWidth);
    const bool scrollsSideways = width - dialog_->width() < missingWidth;
    const int wanted = view->horizontalHeader()->height() +
                       kRowsShown * view->verticalHeader()->defaultSectionSize() + 2 * view->frameWidth() +
                       (scrollsSideways ? view->horizontalScrollBar()->sizeHint().height() : 0);
    int height = dialog_->height() + std::max(wanted - view->height(), 0);
    height = std::min(height, room.height() - frameHeight);
    const QSize grown(std::max(width, dialog_->width()), std::max(height, dialog_->height()));
    if (grown == dialog_->size()) return;
    // Grown about its centre, and kept on the screen.
    QRect frame = dialog_->frameGeometry();
    frame.translate(-(grown.width() - dialog_->width()) / 2, -(grown.height() - dialog_->height()) / 2);
    frame.setSize(frame.size() + grown - dialog_->size());
    frame.moveLeft(
        std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() - frame.width())));
    frame.moveTop(std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() - frame.height())));
    dialog_->resize(grown);
    dialog_->move(frame.topLeft());
}

void EditorTables::addAction(QDialog* dialog, const QList<QKeySequence>& keys, std::function<void()> run) {
    auto* action = new QAction(dialog);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    action->setShortcutVisibleInContextMenu(true);
    connect(action, &QAction::triggered, this, std::move(run));
    dialog->addAction(action);
    actions_.push_back(action);
}

int EditorTables::shownTable() const {
    for (std::size_t i = 0; i < views_.size(); ++i)
        if (!tabs_ || tabs_->currentWidget() == views_[i]) return static_cast<int>(i);
    return 0;
}

void EditorTables::showMenu(RuleTableView& view, const QPoint& at) {
    auto* menu = new QMenu(&view);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // By Action: Copy to Redo are consecutive entries, Clear came later.
    const CatalogEntry texts[] = {
        kEntryTableMenuFirst,     kEntryTableMenuFirst + 1, kEntryTableMenuClear,    kEntryTableMenuFirst + 2,
        kEntryTableMenuFirst + 3, kEntryTableMenuFirst + 4, kEntryTableMenuFirst + 5};
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        // Read at every showing, so the menu follows a change of language.
        actions_[i]->setText(ctx_.tr(texts[i]));
        if (i == FillDown || i == Undo) menu->addSeparator();
        menu->addAction(actions_[i]);
    }
    QAction* undoAction = actions_[Undo];
    QAction* redoAction = actions_[Redo];
    undoAction->setEnabled(history_.canUndo());
    redoAction->setEnabled(history_.canRedo());
    // The shortcuts of a disabled action do nothing: both are enabled again once the menu has gone.
    connect(menu, &QMenu::aboutToHide, this, [undoAction, redoAction] {
        undoAction->setEnabled(true);
        redoAction->setEnabled(true);
    });
    menu->popup(view.viewport()->mapToGlobal(at));
}

TableHistory::Tables EditorTables::tables() const {
    TableHistory::Tables t;
    t.reserve(views_.size());
    for (const RuleTableView* view : views_)
        t.push_back(view->ruleModel()->table());
    return t;
}

void EditorTables::startShowing() {
    // The first showing, once the tables hold their columns in the chosen language.
    if (!grown_) {
        grown_ = true;
        // Once the view has laid out its columns, whose widths follow their titles.
        QTimer::singleShot(0, this, &EditorTables::growToShowRows);
    }
    history_.reset(tables());
}

void EditorTables::record() {
    history_.record(tables());
}

void EditorTables::restore(const TableHistory::Tables* state) {
    if (!state) return;
    for (std::size_t i = 0; i < views_.size() && i < state->size(); ++i)
        views_[i]->ruleModel()->editTable([&](RuleTable& t) { t.takeData((*state)[i]); });
}

void EditorTables::undo() {
    // A drop-down still open is an edit of its own: it is stored (and recorded) before it is undone.
    for (RuleTableView* view : views_)
        view->finishEditing();
    restore(history_.undo());
}

void EditorTables::redo() {
    for (RuleTableView* view : views_)
        view->finishEditing();
    restore(history_.redo());
}

bool EditorTables::changedSinceShown() const {
    return history_.changedSinceShown(tables());
}

bool EditorTables::confirmListCuts(AppContext& ctx, const std::vector<int>& keyColumns) {
    for (std::size_t i = 0; i < views_.size() && i < keyColumns.size(); ++i) {
        const auto cut = views_[i]->ruleModel()->table().listCut(keyColumns[i]);
        if (!cut || ctx.prompter.confirm(ctx.compose(listCutQuestion(*cut)))) continue;
        showCell(static_cast<int>(i), {cut->emptyRow, keyColumns[i]});
        return false;
    }
    return true;
}

void EditorTables::showFailure(AppContext& ctx, const CheckFailure& failure) {
    ctx.prompter.error(ctx.compose(failure));
    if (failure.place) showCell(failure.place->list, {std::max(failure.place->row, 1), failure.place->field});
}

void EditorTables::showCell(int table, CellPos p) {
    if (table < 0 || table >= static_cast<int>(views_.size())) return;
    RuleTableView* view = views_[static_cast<std::size_t>(table)];
    if (tabs_) tabs_->setCurrentWidget(view);
    view->setCurrentCell(p);
    view->scrollTo(view->currentIndex());
    view->setFocus();
}

} // namespace zz
