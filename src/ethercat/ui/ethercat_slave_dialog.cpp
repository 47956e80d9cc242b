#include "ethercat/ui/ethercat_slave_dialog.h"

#include "catalog/entries.h"
#include "common/fixed_texts.h"
#include "common/ui/title_area.h"
#include "editing/ui/choice_delegate.h"
#include "editing/ui/editor_tables.h"
#include "editing/ui/rule_table_view.h"
#include "ethercat/editor_content.h"
#include "ethercat/file_reading.h"
#include "ethercat/ui/centred_check_delegate.h"
#include "ethercat/ui/delete_row_question.h"
#include "ethercat/ui/variable_grid_model.h"
#include "ethercat/variable_checks.h"
#include "ethercat/variable_file.h"
#include "ethercat/variable_grid.h"
#include "ethercat/variable_types.h"

#include <QPushButton>
#include <QTabWidget>

namespace zz {
namespace {

constexpr int kClientWidth = 1200;
constexpr int kClientHeight = 337;

QStringList typeNames() {
    QStringList names;
    for (const VariableTypeInfo& t : kVariableTypes)
        names << qs(t.name);
    return names;
}

Direction directionOf(int table) {
    return kDirections[static_cast<std::size_t>(table)];
}

} // namespace

TFEtherCATSlave::TFEtherCATSlave(AppContext& ctx, QWidget* parent)
    : RuleEditor(ctx, parent,
                 {kEntryVariablesCaption, kEntryVariablesDescription, kEntryVariablesFirstButton,
                  kEntryVariablesFirstButtonHint}) {
    setObjectName("TFEtherCATSlave");
    resize(kClientWidth, kClientHeight);
    titleArea()->code()->setText(qs(kSoftwareCode));

    PC_Slave = new QTabWidget(this);
    PC_Slave->setObjectName("PC_Slave");
    const QStringList types = typeNames();
    constexpr std::array<const char*, 2> gridNames = {"ASG_SlaveMaster", "ASG_MasterSlave"};
    std::vector<RuleTableView*> grids;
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
        layColumns(*grid, variableTableColumns(d).number, variableTableColumns(d).fields);
        PC_Slave->addTab(grid, QString());
        grids.push_back(grid);
    }
    PC_Slave->setCurrentIndex(0);
    placeTables(PC_Slave, std::move(grids), PC_Slave);

    addRowButton("Btn_MoveUp", [this] { Btn_MoveClick(true); })->setText("Move Up");
    addRowButton("Btn_MoveDown", [this] { Btn_MoveClick(false); })->setText("Move Down");
    Set_Lang();
}

void TFEtherCATSlave::Set_Lang() {
    applyTexts();
    PC_Slave->setTabText(0, ctx_.tr(kEntryVariablesSlaveToMasterTab));
    PC_Slave->setTabText(1, ctx_.tr(kEntryVariablesMasterToSlaveTab));
    for (const Direction d : kDirections)
        applyColumnTexts(ctx_, model(d), variableTableColumns(d).number, variableTableColumns(d).fields);
}

std::filesystem::path TFEtherCATSlave::editedFile() const {
    return ctx_.state.paths.etherCATSlave();
}

std::optional<Message> TFEtherCATSlave::fillFromFile() {
    const std::filesystem::path file = editedFile();
    VariableEditorContent content = openVariableEditorContent(file, ctx_.state.paths.etherCATGroup());
    groups_ = std::move(content.groups);
    for (const Direction d : kDirections) {
        RuleTable grid = makeVariableGrid(d);
        writeVariableRows(grid, d, content.variables.table(d));
        model(d).refill(std::move(grid));
    }
    return readingWarning(content.reading, file);
}

Direction TFEtherCATSlave::activeDirection() const {
    return directionOf(tables().shownTable());
}

VariableGridModel& TFEtherCATSlave::model(Direction d) const {
    return *models_[directionIndex(d)];
}

std::vector<int> TFEtherCATSlave::listKeys() const {
    return {variableColumns(Direction::SlaveToMaster).type, variableColumns(Direction::MasterToSlave).type};
}

QString TFEtherCATSlave::deleteRowQuestion(int row) const {
    return zz::deleteRowQuestion(ctx_, kEntryVariablesDeleteRowQuestion, row);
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

void TFEtherCATSlave::rowsChanged(int table, RowChange change) {
    const Direction d = directionOf(table);
    // A pasted row's Length lock follows its Type, the pasted Length stays. An inserted row has no Type
    // and ends the list, so laying out changes nothing above it; it also locks the new row's Position,
    // Start Bit and Group again.
    if (change == RowChange::Pasted) {
        const int row = tables().shownView().currentTableRow();
        model(d).editTable([&](RuleTable& t) { lockLengthForType(t, d, row); });
    }
    relabelAndLayout(d);
}

void TFEtherCATSlave::Btn_MoveClick(bool up) {
    RuleTableView& grid = tables().shownView();
    const Direction d = activeDirection();
    const QModelIndex current = grid.currentIndex();
    std::optional<int> target;
    model(d).editTable(
        [&](RuleTable& t) { target = moveGridRow(t, d, grid.currentTableRow(), up, groups_.of(d)); });
    if (target)
        grid.setCurrentCell({*target, current.isValid() ? current.column() : variableColumns(d).type});
    tables().record();
}

EtherCATVariables TFEtherCATSlave::variablesShown() const {
    EtherCATVariables variables;
    for (const Direction d : kDirections)
        variables.table(d) = readVariableRows(model(d).table(), d);
    return variables;
}

std::optional<CheckFailure> TFEtherCATSlave::checkShown() const {
    return zz::Controllo_dati(variablesShown());
}

SaveResult TFEtherCATSlave::saveShown(const std::filesystem::path& file) const {
    return saveVariables(variablesShown(), file);
}

} // namespace zz
