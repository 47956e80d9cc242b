#include "editing/ui/rule_editor.h"

#include "common/ui/title_area.h"
#include "editing/ui/editor_tables.h"
#include "editing/ui/row_buttons.h"
#include "editing/ui/rule_table_model.h"
#include "editing/ui/rule_table_view.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zz {

RuleEditor::RuleEditor(AppContext& ctx, QWidget* parent, Texts texts)
    : EditorDialog(ctx, parent), texts_(texts) {
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    title_ = new TitleArea(this);
    layout->addWidget(title_);

    buttonPanel_ = new QWidget(this);
    buttonPanel_->setObjectName("P_Button");
    buttons_ = std::make_unique<RuleEditorButtons>(buttonPanel_, new QHBoxLayout(buttonPanel_));
    connect(buttons_->Btn_OK, &QPushButton::clicked, this, &RuleEditor::Btn_OKClick);
    connect(buttons_->Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    onRowButton(buttons_->Btn_DelRow, [this] { Btn_DelRowClick(); });
    onRowButton(buttons_->Btn_InsRow, [this] { Btn_InsRowClick(); });
    onRowButton(buttons_->Btn_CopyRow, [this] { Btn_CopyRowClick(); });
    onRowButton(buttons_->Btn_PasteRow, [this] { Btn_PasteRowClick(); });
}

void RuleEditor::onRowButton(QPushButton* button, std::function<void()> action) {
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

void RuleEditor::placeTables(QWidget* area, std::vector<RuleTableView*> views, QTabWidget* tabs) {
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->addWidget(area, 1);
    layout->addWidget(buttonPanel_);
    tables_ = new EditorTables(this, ctx_, std::move(views), tabs);
}

void RuleEditor::applyColumnTexts(const AppContext& ctx, RuleTableModel& model, const ColumnLook& number,
                                  std::span<const TableColumn> columns) {
    const auto hint = [&](const ColumnLook& look) {
        return look.hintEntry ? ctx.tr(*look.hintEntry) : QString();
    };
    QStringList titles{ctx.tr(number.titleEntry)};
    QStringList hints{hint(number)};
    for (const TableColumn& c : columns) {
        titles << ctx.tr(c.look.titleEntry);
        hints << hint(c.look);
    }
    model.setHeaderTitles(titles);
    model.setHeaderHints(hints);
}

void RuleEditor::layColumns(RuleTableView& view, const ColumnLook& number,
                            std::span<const TableColumn> columns) {
    view.setDesignWidth(kNumberColumn, number.width);
    for (std::size_t c = 0; c < columns.size(); ++c)
        view.setDesignWidth(tableColumn(static_cast<int>(c)), columns[c].look.width);
}

void RuleEditor::applyTexts() {
    setWindowTitle(ctx_.tr(texts_.caption));
    title_->description()->setText(ctx_.tr(texts_.description));
    buttons_->applyTexts(ctx_, texts_.firstButton, texts_.firstButtonHint);
}

void RuleEditor::finishEditing() const {
    for (RuleTableView* view : tables_->views())
        view->finishEditing();
}

void RuleEditor::FormShow() {
    const std::optional<Message> warning = fillFromFile();
    tables_->startShowing();
    if (warning) ctx_.prompter.warning(ctx_.compose(*warning));
}

bool RuleEditor::changedSinceShown() const {
    return tables_->changedSinceShown();
}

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
    if (!tables_->confirmListCuts(ctx_, listKeys()) || !Controllo_dati()) return;
    saveAndClose([this](const std::filesystem::path& file) { return saveShown(file); });
}

void RuleEditor::Btn_DelRowClick() {
    const auto question = [this](int row) { return deleteRowQuestion(row); };
    if (!deleteRowAsking(ctx_, tables_->shownView(), question, ticksNewRows(RowChange::Deleted))) return;
    rowsChanged(tables_->shownTable(), RowChange::Deleted);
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
