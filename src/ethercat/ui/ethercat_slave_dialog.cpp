/*
 * Builds the variable editor's two tables, one RuleTableModel per direction on two tabs, plus Move
 * Up and Move Down buttons. fillFromFile stores the group arrays in groups_ before refilling the
 * models, and every later relabel and move lays rows out against those groups. A cell edit reaches
 * cellEdited with its direction, which runs the type rule only for a changed Type and then
 * relabels. Row operations go through rowsChanged and moves go through Btn_MoveClick, and both end
 * in a fresh layout. checkShown and saveShown read the same rows through variablesShown.
 */
#include "ethercat/ui/ethercat_slave_dialog.h"

#include "catalog/entries.h"
#include "editing/ui/editor_tables.h"
#include "editing/ui/rule_table_model.h"
#include "editing/ui/rule_table_view.h"
#include "ethercat/editor_content.h"
#include "ethercat/file_reading.h"
#include "ethercat/ui/delete_row_question.h"
#include "ethercat/variable_checks.h"
#include "ethercat/variable_file.h"
#include "ethercat/variable_grid.h"
#include "ethercat/variable_types.h"

#include <QPushButton>

namespace zz {
namespace {

constexpr int kClientWidth = 1200;
constexpr int kClientHeight = 337;

// The Type column's choices, one name per kVariableTypes entry in that order.
QStringList typeNames() {
    QStringList names;
    for (const VariableTypeInfo& t : kVariableTypes)
        names << qs(t.name);
    return names;
}

Direction directionOf(int table) {
    // A table index is taken as a position in kDirections, so the tables must be placed in
    // kDirections order, as the constructor does.
    return kDirections[static_cast<std::size_t>(table)];
}

} // namespace

TFEtherCATSlave::TFEtherCATSlave(AppContext& ctx, QWidget* parent)
    : RuleEditor(ctx, parent,
                 {kEntryVariablesCaption, kEntryVariablesDescription, kEntryVariablesFirstButton,
                  kEntryVariablesFirstButtonHint}) {
    setObjectName("TFEtherCATSlave");
    resize(kClientWidth, kClientHeight);
    const QStringList types = typeNames();
    const auto table = [&](Direction d, const char* name) {
        models_[directionIndex(d)] = new RuleTableModel(makeVariableGrid(d), this);
        connect(models_[directionIndex(d)], &RuleTableModel::cellEdited, this,
                [this, d](int row, int column, const QString& previous) {
                    cellEdited(d, row, column, previous);
                });
        return TableDeclaration{name,
                                models_[directionIndex(d)],
                                variableTableColumns(d).number,
                                variableTableColumns(d).fields,
                                {.choices = types, .centredCheckBoxes = true}};
    };
    placeDirectionTables("PC_Slave",
                         {table(Direction::SlaveToMaster, "ASG_SlaveMaster"),
                          table(Direction::MasterToSlave, "ASG_MasterSlave")},
                         {kEntryVariablesSlaveToMasterTab, kEntryVariablesMasterToSlaveTab});

    addRowButton("Btn_MoveUp", [this] { Btn_MoveClick(true); })->setText("Move Up");
    addRowButton("Btn_MoveDown", [this] { Btn_MoveClick(false); })->setText("Move Down");
    Set_Lang();
}

std::filesystem::path TFEtherCATSlave::editedFile() const {
    return ctx_.state.paths.etherCATSlave();
}

std::optional<Message> TFEtherCATSlave::fillFromFile() {
    const std::filesystem::path file = editedFile();
    VariableEditorContent content = openVariableEditorContent(file, ctx_.state.paths.etherCATGroup());
    // The groups are kept before the grids are refilled; relabelAndLayout and moveGridRow read
    // them from groups_.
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

RuleTableModel& TFEtherCATSlave::model(Direction d) const {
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
    // The type rule runs only when the stored Type text differs from the text before the edit, so
    // committing the same type again keeps the row's Length.
    if (column == c.type && qs(model(d).table().text(row, column)) != previous)
        model(d).editTable([&](RuleTable& t) { applyTypeRule(t, d, row); });
    // Labelling follows any edit of Enable, Type or Length, even an unchanged one; edits of other
    // columns leave the layout as it is.
    if (column == c.enable || column == c.type || column == c.length) relabelAndLayout(d);
}

void TFEtherCATSlave::rowsChanged(int table, RowChange change) {
    const Direction d = directionOf(table);
    // A pasted row's Length lock follows its Type, the pasted Length stays. An inserted row has no Type
    // and ends the list, so laying out changes nothing above it; it also locks the new row's Position,
    // Start Bit and Group again.
    if (change == RowChange::Pasted) {
        // The pasted row is taken as the current row of the shown view.
        const int row = tables().shownView().currentTableRow();
        model(d).editTable([&](RuleTable& t) { lockLengthForType(t, d, row); });
    }
    relabelAndLayout(d);
}

void TFEtherCATSlave::Btn_MoveClick(bool up) {
    RuleTableView& grid = tables().shownView();
    const Direction d = activeDirection();
    // The current cell is read before the move so that its column can be kept on the moved row.
    const QModelIndex current = grid.currentIndex();
    std::optional<int> target;
    model(d).editTable(
        [&](RuleTable& t) { target = moveGridRow(t, d, grid.currentTableRow(), up, groups_.of(d)); });
    if (target)
        grid.setCurrentCell({*target, current.isValid() ? current.column() : variableColumns(d).type});
    // record runs whether or not the row moved.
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
