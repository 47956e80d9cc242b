/*
 * Builds the common dialog of the rule-table editors and wires its buttons to the shared table
 * helpers. The constructor lays out the title and button panel; a subclass then places one table,
 * or two direction tables on tabs, each made by makeView with its delegates and design widths and
 * kept in declared_ for Set_Lang. placeTables creates the EditorTables that every later call uses,
 * so it must run before FormShow, OK or any row button. Row buttons commit the open cell, change
 * rows, let the subclass react through rowsChanged, then record for undo.
 */
#include "editing/ui/rule_editor.h"

#include "common/ui/title_area.h"
#include "editing/ui/centred_check_delegate.h"
#include "editing/ui/choice_delegate.h"
#include "editing/ui/editor_tables.h"
#include "editing/ui/position_delegate.h"
#include "editing/ui/row_buttons.h"
#include "editing/ui/rule_table_model.h"
#include "editing/ui/rule_table_view.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zz {

RuleEditor::RuleEditor(AppContext& ctx, QWidget* parent, Texts texts)
    : EditorDialog(ctx, parent), texts_(texts) {
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    // No margins or spacing, so title, table area and button panel meet edge to edge.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    title_ = new TitleArea(this);
    layout->addWidget(title_);

    buttonPanel_ = new QWidget(this);
    buttonPanel_->setObjectName("P_Button");
    buttons_ = std::make_unique<RuleEditorButtons>(buttonPanel_, new QHBoxLayout(buttonPanel_));
    connect(buttons_->Btn_OK, &QPushButton::clicked, this, &RuleEditor::Btn_OKClick);
    // Though connected to QDialog::reject, the virtual call reaches EditorDialog's override, so
    // Cancel asks before discarding just as Escape does.
    connect(buttons_->Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    onRowButton(buttons_->Btn_DelRow, [this] { Btn_DelRowClick(); });
    onRowButton(buttons_->Btn_InsRow, [this] { Btn_InsRowClick(); });
    onRowButton(buttons_->Btn_CopyRow, [this] { Btn_CopyRowClick(); });
    onRowButton(buttons_->Btn_PasteRow, [this] { Btn_PasteRowClick(); });
}

void RuleEditor::onRowButton(QPushButton* button, std::function<void()> action) {
    // The cell being edited is committed first, so the action works on a table that already holds
    // its text.
    connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] {
        finishEditing();
        action();
    });
}

QPushButton* RuleEditor::addRowButton(const char* objectName, std::function<void()> action) {
    QPushButton* button = buttons_->addExtra(objectName);
    onRowButton(button, std::move(action));
    return button;
}

RuleTableView* RuleEditor::makeView(const TableDeclaration& table, QWidget* parent) {
    auto* view = new RuleTableView(ctx_.state, parent);
    view->setObjectName(table.objectName);
    view->setRuleModel(table.model);
    // Delegates of the view's own: a delegate tells every view it serves about each editor it ends, and a
    // view told about another view's editor complains. One of each kind serves all its columns, so a
    // table's columns share one list of choices.
    const CellEditors& cells = table.cells;
    // Made only when first needed: a table with no column of a kind gets no delegate of that kind.
    QAbstractItemDelegate* choices = nullptr;
    QAbstractItemDelegate* positions = nullptr;
    QAbstractItemDelegate* checks = nullptr;
    for (std::size_t f = 0; f < table.columns.size(); ++f) {
        // Fields are counted without the number column, which gets its width separately below;
        // tableColumn gives each field's view column.
        const int column = tableColumn(static_cast<int>(f));
        switch (table.columns[f].kind) {
        case CellKind::Choice:
            if (!choices) choices = new ChoiceDelegate(cells.choices, view);
            view->setItemDelegateForColumn(column, choices);
            break;
        case CellKind::BytePosition:
            if (!positions) positions = new PositionDelegate(cells.positionLimit, view);
            view->setItemDelegateForColumn(column, positions);
            break;
        case CellKind::CheckBox:
            // Without centred check boxes the column keeps the view's default delegate.
            if (!cells.centredCheckBoxes) break;
            if (!checks) checks = new CentredCheckDelegate(view);
            view->setItemDelegateForColumn(column, checks);
            break;
        case CellKind::Text:
            break;
        }
    }
    view->setDesignWidth(kNumberColumn, table.number.width);
    for (std::size_t c = 0; c < table.columns.size(); ++c)
        view->setDesignWidth(tableColumn(static_cast<int>(c)), table.columns[c].look.width);
    // Set_Lang walks these to rewrite every table's header titles and hints at each language
    // switch.
    declared_.push_back(table);
    return view;
}

RuleTableView* RuleEditor::placeTable(const TableDeclaration& table) {
    RuleTableView* view = makeView(table, this);
    // A single table has no tabs, so EditorTables gets a null tab widget and treats view 0 as
    // shown.
    placeTables(view, {view}, nullptr);
    return view;
}

void RuleEditor::placeDirectionTables(const char* tabsName, const std::array<TableDeclaration, 2>& tables,
                                      std::array<CatalogEntry, 2> tabTitles) {
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(tabsName);
    tabTitles_.assign(tabTitles.begin(), tabTitles.end());
    std::vector<RuleTableView*> views;
    for (const TableDeclaration& table : tables) {
        views.push_back(makeView(table, tabs_));
        // Tab titles stay empty here; Set_Lang fills them from tabTitles_.
        tabs_->addTab(views.back(), QString());
    }
    tabs_->setCurrentIndex(0);
    placeTables(tabs_, std::move(views), tabs_);
}

void RuleEditor::placeTables(QWidget* area, std::vector<RuleTableView*> views, QTabWidget* tabs) {
    // So far the constructor's layout holds only the title: the table area takes all the stretch
    // and the button panel goes below it.
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->addWidget(area, 1);
    layout->addWidget(buttonPanel_);
    // tables_ is used without a null check everywhere else, so placing a table must come before
    // anything else runs.
    tables_ = new EditorTables(this, ctx_, std::move(views), tabs);
}

void RuleEditor::Set_Lang() {
    setWindowTitle(ctx_.tr(texts_.caption));
    title_->description()->setText(ctx_.tr(texts_.description));
    buttons_->applyTexts(ctx_, texts_.firstButton, texts_.firstButtonHint);
    for (std::size_t i = 0; i < tabTitles_.size(); ++i)
        tabs_->setTabText(static_cast<int>(i), ctx_.tr(tabTitles_[i]));
    const auto hint = [&](const ColumnLook& look) {
        return look.hintEntry ? ctx_.tr(*look.hintEntry) : QString();
    };
    for (const TableDeclaration& table : declared_) {
        QStringList titles{ctx_.tr(table.number.titleEntry)};
        QStringList hints{hint(table.number)};
        for (const TableColumn& c : table.columns) {
            titles << ctx_.tr(c.look.titleEntry);
            hints << hint(c.look);
        }
        table.model->setHeaderTitles(titles);
        table.model->setHeaderHints(hints);
    }
}

void RuleEditor::finishEditing() const {
    for (RuleTableView* view : tables_->views())
        view->finishEditing();
}

// The history starts from the tables as loaded, so they count as unchanged; the load warning comes
// only after that.
void RuleEditor::FormShow() {
    const std::optional<Message> warning = fillFromFile();
    tables_->startShowing();
    if (warning) ctx_.prompter.warning(ctx_.compose(*warning));
}

bool RuleEditor::changedSinceShown() const {
    return tables_->changedSinceShown();
}

// Returns false after showing the first failure at its cell.
bool RuleEditor::Controllo_dati() {
    finishEditing();
    if (const auto failure = checkShown()) {
        tables_->showFailure(ctx_, *failure);
        return false;
    }
    return true;
}

void RuleEditor::Btn_OKClick() {
    finishEditing();
    // The list-cut question comes before the check, so a No stops with no check errors;
    // saveAndClose then handles a file changed on disk.
    if (!tables_->confirmListCuts(ctx_, listKeys()) || !Controllo_dati()) return;
    saveAndClose([this](const std::filesystem::path& file) { return saveShown(file); });
}

void RuleEditor::Btn_DelRowClick() {
    const auto question = [this](int row) { return deleteRowQuestion(row); };
    // A No to the question stops here, with neither the editor's follow-up nor a history record.
    if (!deleteRowAsking(ctx_, tables_->shownView(), question, ticksNewRows(RowChange::Deleted))) return;
    rowsChanged(tables_->shownTable(), RowChange::Deleted);
    // Recorded after rowsChanged, so an undo also restores what the editor recomputed.
    tables_->record();
}

void RuleEditor::Btn_InsRowClick() {
    insertRowAt(tables_->shownView(), ticksNewRows(RowChange::Inserted));
    rowsChanged(tables_->shownTable(), RowChange::Inserted);
    tables_->record();
}

void RuleEditor::Btn_CopyRowClick() {
    RuleTableView& view = tables_->shownView();
    copyRowOf(ctx_, view);
    // A row copied on one table is never pasted on another.
    for (RuleTableView* other : tables_->views())
        if (other != &view) other->ruleModel()->setCopied(false);
}

void RuleEditor::Btn_PasteRowClick() {
    if (!pasteRowAsking(ctx_, tables_->shownView())) return;
    rowsChanged(tables_->shownTable(), RowChange::Pasted);
    tables_->record();
}

} // namespace zz
