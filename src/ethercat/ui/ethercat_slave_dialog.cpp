#include "ethercat/ui/ethercat_slave_dialog.h"

#include "catalog/entries.h"
#include "catalog/file_messages.h"
#include "common/fixed_texts.h"
#include "common/ui/title_area.h"
#include "editing/ui/choice_delegate.h"
#include "editing/ui/editor_tables.h"
#include "editing/ui/row_buttons.h"
#include "editing/ui/rule_editor_buttons.h"
#include "editing/ui/rule_table_view.h"
#include "ethercat/editor_content.h"
#include "ethercat/ui/centred_check_delegate.h"
#include "ethercat/ui/delete_row_question.h"
#include "ethercat/ui/variable_grid_model.h"
#include "ethercat/variable_checks.h"
#include "ethercat/variable_file.h"
#include "ethercat/variable_grid.h"
#include "ethercat/variable_types.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zz {
namespace {

constexpr int kClientWidth = 1200;
constexpr int kClientHeight = 337;
// Header and hint entries of one field on each tab (-1: the field has no column there or no hint).
struct FieldTexts {
    int header[2];
    int hint[2];
};

// In the Slave To Master column order; Master To Slave skips Init Value.
constexpr std::array<FieldTexts, 10> kFieldTexts = {{
    {{kEntrySlaveToMasterVariableNumberColumn, kEntryMasterToSlaveVariableNumberColumn}, {-1, -1}},
    {{kEntrySlaveToMasterVariableEnableColumn, kEntryMasterToSlaveVariableEnableColumn},
     {kEntrySlaveToMasterVariableEnableHint, kEntryMasterToSlaveVariableEnableHint}},
    {{kEntrySlaveToMasterVariableTypeColumn, kEntryMasterToSlaveVariableTypeColumn},
     {kEntrySlaveToMasterVariableTypeHint, kEntryMasterToSlaveVariableTypeHint}},
    {{kEntrySlaveToMasterVariableLengthColumn, kEntryMasterToSlaveVariableLengthColumn},
     {kEntrySlaveToMasterVariableLengthHint, kEntryMasterToSlaveVariableLengthHint}},
    {{kEntrySlaveToMasterVariableNameColumn, kEntryMasterToSlaveVariableNameColumn},
     {kEntrySlaveToMasterVariableNameHint, kEntryMasterToSlaveVariableNameHint}},
    {{kEntrySlaveToMasterVariableInitValueColumn, -1}, {kEntrySlaveToMasterVariableInitValueHint, -1}},
    {{kEntrySlaveToMasterVariablePositionColumn, kEntryMasterToSlaveVariablePositionColumn},
     {kEntrySlaveToMasterVariablePositionHint, kEntryMasterToSlaveVariablePositionHint}},
    {{kEntrySlaveToMasterVariableStartBitColumn, kEntryMasterToSlaveVariableStartBitColumn},
     {kEntrySlaveToMasterVariableStartBitHint, kEntryMasterToSlaveVariableStartBitHint}},
    {{kEntrySlaveToMasterVariableGroupColumn, kEntryMasterToSlaveVariableGroupColumn},
     {kEntrySlaveToMasterVariableGroupHint, kEntryMasterToSlaveVariableGroupHint}},
    {{kEntrySlaveToMasterVariableMnemonicColumn, kEntryMasterToSlaveVariableMnemonicColumn},
     {kEntrySlaveToMasterVariableMnemonicHint, kEntryMasterToSlaveVariableMnemonicHint}},
}};

constexpr std::array<int, 5> kColumnWidths = {40, 50, 120, 100, 280};
constexpr int kOtherColumnWidth = 100;

QStringList typeNames() {
    QStringList names;
    for (const VariableTypeInfo& t : kVariableTypes)
        names << qs(t.name);
    return names;
}

} // namespace

TFEtherCATSlave::TFEtherCATSlave(AppContext& ctx, QWidget* parent) : EditorDialog(ctx, parent) {
    setObjectName("TFEtherCATSlave");
    resize(kClientWidth, kClientHeight);
    auto* layout = new QVBoxLayout(this);
    title_ = new TitleArea(this);
    title_->code()->setText(qs(kSoftwareCode));
    layout->addWidget(title_);

    PC_Slave = new QTabWidget(this);
    PC_Slave->setObjectName("PC_Slave");
    layout->addWidget(PC_Slave);
    const QStringList types = typeNames();
    constexpr std::array<const char*, 2> gridNames = {"ASG_SlaveMaster", "ASG_MasterSlave"};
    for (const Direction d : kDirections) {
        const std::size_t i = directionIndex(d);
        models_[i] = new VariableGridModel(d, makeVariableGrid(d), this);
        connect(models_[i], &VariableGridModel::cellEdited, this,
                [this, d](int row, int column, const QString& previous) {
                    cellEdited(d, row, column, previous);
                });
        auto* grid = new RuleTableView(ctx.state, PC_Slave);
        grid->setObjectName(gridNames[i]);
        grid->setRuleModel(models_[i]);
        grid->setSelectRowsFromNumberColumn(true);
        // A delegate per grid: a delegate tells every view it serves about each editor it ends, and a
        // view told about another view's editor complains.
        grid->setItemDelegateForColumn(variableColumns(d).type, new ChoiceDelegate(types, grid));
        grid->setItemDelegateForColumn(variableColumns(d).enable, new CentredCheckDelegate(grid));
        for (int c = 0; c < variableColumns(d).count; ++c)
            grid->setDesignWidth(c, c < static_cast<int>(kColumnWidths.size()) ? kColumnWidths[c]
                                                                               : kOtherColumnWidth);
        PC_Slave->addTab(grid, QString());
        grids_[i] = grid;
    }
    PC_Slave->setCurrentIndex(0);
    tables_ = new EditorTables(this, ctx, {grids_[0], grids_[1]}, PC_Slave);

    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    buttons_ = std::make_unique<RuleEditorButtons>(this, row);
    QPushButton* moveUp = buttons_->addExtra("Btn_MoveUp");
    QPushButton* moveDown = buttons_->addExtra("Btn_MoveDown");
    moveUp->setText("Move Up");
    moveDown->setText("Move Down");
    connect(buttons_->Btn_OK, &QPushButton::clicked, this, &TFEtherCATSlave::Btn_OKClick);
    connect(buttons_->Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons_->Btn_DelRow, &QPushButton::clicked, this, &TFEtherCATSlave::Btn_DelRowClick);
    connect(buttons_->Btn_InsRow, &QPushButton::clicked, this, &TFEtherCATSlave::Btn_InsRowClick);
    connect(buttons_->Btn_CopyRow, &QPushButton::clicked, this, &TFEtherCATSlave::Btn_CopyRowClick);
    connect(buttons_->Btn_PasteRow, &QPushButton::clicked, this, &TFEtherCATSlave::Btn_PasteRowClick);
    connect(moveUp, &QPushButton::clicked, this, [this] { Btn_MoveClick(true); });
    connect(moveDown, &QPushButton::clicked, this, [this] { Btn_MoveClick(false); });
    Set_Lang();
}

void TFEtherCATSlave::Set_Lang() {
    setWindowTitle(ctx_.tr(kEntryVariablesCaption));
    title_->description()->setText(ctx_.tr(kEntryVariablesDescription));
    PC_Slave->setTabText(0, ctx_.tr(kEntryVariablesSlaveToMasterTab));
    PC_Slave->setTabText(1, ctx_.tr(kEntryVariablesMasterToSlaveTab));
    for (const Direction d : kDirections) {
        const std::size_t side = directionIndex(d);
        QStringList titles;
        QStringList hints;
        for (const FieldTexts& f : kFieldTexts) {
            if (f.header[side] < 0) continue;
            titles << ctx_.tr(f.header[side]);
            hints << (f.hint[side] < 0 ? QString() : ctx_.tr(f.hint[side]));
        }
        model(d).setHeaderTitles(titles);
        model(d).setHeaderHints(hints);
    }
    buttons_->applyTexts(ctx_, kEntryVariablesFirstButton, kEntryVariablesFirstButtonHint);
}

void TFEtherCATSlave::FormShow() {
    const auto& file = ctx_.state.paths.etherCATSlave();
    VariableEditorContent content = openVariableEditorContent(file, ctx_.state.paths.etherCATGroup());
    groups_ = std::move(content.groups);
    for (const Direction d : kDirections) {
        // A fresh grid every showing: no lock or copied flag survives from the last one.
        RuleTable grid = makeVariableGrid(d);
        for (int c = 0; c < grid.columnCount(); ++c)
            grid.setHeader(c, model(d).table().text(0, c));
        writeVariableRows(grid, d, content.variables.table(d));
        model(d).setTable(std::move(grid));
    }
    tables_->startShowing();
    if (const auto warning = readingWarning(content.reading, file))
        ctx_.prompter.warning(ctx_.compose(*warning));
}

bool TFEtherCATSlave::changedSinceShown() const { return tables_->changedSinceShown(); }

std::filesystem::path TFEtherCATSlave::editedFile() const { return ctx_.state.paths.etherCATSlave(); }

Direction TFEtherCATSlave::activeDirection() const {
    return PC_Slave->currentIndex() == 1 ? Direction::MasterToSlave : Direction::SlaveToMaster;
}

RuleTableView& TFEtherCATSlave::activeGrid() const {
    return *grids_[directionIndex(activeDirection())];
}

VariableGridModel& TFEtherCATSlave::model(Direction d) const {
    return *models_[directionIndex(d)];
}

void TFEtherCATSlave::relabelAndLayout(Direction d) {
    model(d).editTable([&](RuleTable& t) { relabelAndLayoutGrid(t, d, groups_.of(d)); });
}

void TFEtherCATSlave::cellEdited(Direction d, int row, int column, const QString& previous) {
    const VariableColumns c = variableColumns(d);
    if (column == c.type && qs(model(d).table().text(row, column)) != previous)
        model(d).editTable([&](RuleTable& t) { applyTypeRule(t, d, row); });
    if (column == c.enable || column == c.type || column == c.length) relabelAndLayout(d);
}

void TFEtherCATSlave::Btn_DelRowClick() {
    RuleTableView& grid = activeGrid();
    const int row = grid.currentTableRow();
    if (!ctx_.prompter.confirm(deleteRowQuestion(ctx_, kEntryVariablesDeleteRowQuestion, row))) return;
    grid.ruleModel()->deleteRow(row, true);
    relabelAndLayout(activeDirection());
    tables_->record();
}

void TFEtherCATSlave::Btn_InsRowClick() {
    insertRowAt(activeGrid(), true);
    // The new row has no Type and ends the list, so laying out changes nothing above it; it also locks
    // the new row's Position, Start Bit and Group again.
    relabelAndLayout(activeDirection());
    tables_->record();
}

void TFEtherCATSlave::Btn_CopyRowClick() {
    copyRowOf(ctx_, activeGrid());
    model(otherDirection(activeDirection())).setCopied(false);
}

void TFEtherCATSlave::Btn_PasteRowClick() {
    RuleTableView& grid = activeGrid();
    const Direction d = activeDirection();
    if (!pasteRowAsking(ctx_, grid)) return;
    const int row = grid.currentTableRow();
    model(d).editTable([&](RuleTable& t) { lockLengthForType(t, d, row); });
    relabelAndLayout(d);
    tables_->record();
}

void TFEtherCATSlave::Btn_MoveClick(bool up) {
    RuleTableView& grid = activeGrid();
    const Direction d = activeDirection();
    const QModelIndex current = grid.currentIndex();
    std::optional<int> target;
    model(d).editTable(
        [&](RuleTable& t) { target = moveGridRow(t, d, grid.currentTableRow(), up, groups_.of(d)); });
    if (target)
        grid.setCurrentCell({*target, current.isValid() ? current.column() : variableColumns(d).type});
    tables_->record();
}

EtherCATVariables TFEtherCATSlave::variablesShown() const {
    EtherCATVariables variables;
    for (const Direction d : kDirections)
        variables.table(d) = readVariableRows(model(d).table(), d);
    return variables;
}

bool TFEtherCATSlave::Controllo_dati() {
    if (const auto failure = zz::Controllo_dati(variablesShown())) {
        tables_->showFailure(ctx_, *failure);
        return false;
    }
    return true;
}

void TFEtherCATSlave::Btn_OKClick() {
    for (RuleTableView* grid : grids_) grid->finishEditing();
    const auto key = [](Direction d) { return variableColumns(d).type; };
    if (!tables_->confirmListCuts(ctx_, {key(Direction::SlaveToMaster), key(Direction::MasterToSlave)})) return;
    if (!Controllo_dati() || !mayOverwriteFile()) return;
    const auto& file = ctx_.state.paths.etherCATSlave();
    const SaveResult saved = saveVariables(variablesShown(), file);
    if (!saved.ok) {
        ctx_.prompter.error(ctx_.compose(fileNotWrittenMessage(file, saved)));
        return;
    }
    accept();
}

} // namespace zz
