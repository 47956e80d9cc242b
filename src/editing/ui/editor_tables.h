#pragma once
// What the four table editors share around their tables: the undo history of one showing (Undo and Redo
// on the platform's shortcuts, Redo on Ctrl+Y too), the block edits (Copy and Paste with the system
// clipboard, Clear on the Delete key, Fill Down on Ctrl+D, Fill Series on Ctrl+Shift+D), a context menu
// on each table offering all seven, whether anything changed since the showing, the question OK asks before
// saving a list cut short by an empty row, and showing the place where OK's check failed.
//
// The history records the tables after every user edit of a cell (once the editor's own follow-up has
// run) and after every row operation (the editor calls record()), so an undo restores cells, locks and
// whatever the editor computed, as they were.
#include "catalog/ui/app_context.h"
#include "common/message.h"
#include "editing/table_history.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <functional>
#include <vector>

class QAction;
class QDialog;
class QPoint;
class QTabWidget;

namespace zz {

class RuleTableView;

class EditorTables : public QObject {
    Q_OBJECT
  public:
    // Rows an editor shows when it first opens, where the screen is high enough: a table of ten rows
    // hid most of a typical list.
    static constexpr int kRowsShown = 16;

    // Table i is on tab i of `tabs`, or `tabs` is null and there is one table. The shortcuts act on the
    // table shown while the focus is anywhere in `dialog`; the history is let go when it closes.
    EditorTables(QDialog* dialog, AppContext& ctx, std::vector<RuleTableView*> views, QTabWidget* tabs);

    // Starts the history of a new showing from the tables as they are now. The first showing also
    // makes the dialog tall and wide enough for its first table (growToShowRows).
    void startShowing();
    // Records the tables after an edit (nothing when they did not change).
    void record();
    void undo();
    void redo();
    bool changedSinceShown() const;

    // For each table in turn whose list is cut by an empty row with used rows below it (key column per
    // table), asks whether to save anyway; on No shows that empty row and returns false.
    bool confirmListCuts(AppContext& ctx, const std::vector<int>& keyColumns);
    // Shows the failure's message and then its place: its tab, its cell selected and focused.
    void showFailure(AppContext& ctx, const CheckFailure& failure);
    void showCell(int table, CellPos p);

    const std::vector<RuleTableView*>& views() const { return views_; }
    // The table of the tab shown, and its index.
    RuleTableView& shownView() const { return *views_[static_cast<std::size_t>(shownTable())]; }
    int shownTable() const;

  private:
    // Makes the dialog tall enough for kRowsShown rows of its first table and wide enough for all its
    // columns, within the screen.
    void growToShowRows();
    TableHistory::Tables tables() const;
    void restore(const TableHistory::Tables* state);
    void addAction(QDialog* dialog, const QList<QKeySequence>& keys, std::function<void()> run);
    void showMenu(RuleTableView& view, const QPoint& at);

    QDialog* dialog_;
    // The shortcuts and the context menu's items, in the menu's order.
    enum Action { Copy, Paste, Clear, FillDown, FillSeries, Undo, Redo };

    AppContext& ctx_;
    std::vector<QAction*> actions_; // by Action
    std::vector<RuleTableView*> views_;
    QTabWidget* tabs_;
    bool grown_ = false;
    TableHistory history_;
};

} // namespace zz
