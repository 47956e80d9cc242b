/*
 * Builds the group editor's two tables, one RuleTableModel per direction, and places them on two
 * tabs. fillFromFile loads the groups file into fresh grids and refills each model. checkShown and
 * saveShown both read the models back through groupsShown, so the groups checked are exactly the
 * groups saved.
 */
#include "ethercat/ui/ethercat_group_dialog.h"

#include "catalog/entries.h"
#include "editing/ui/rule_table_model.h"
#include "ethercat/file_reading.h"
#include "ethercat/group_file.h"
#include "ethercat/group_grid.h"
#include "ethercat/ui/delete_row_question.h"

namespace zz {
namespace {

constexpr int kClientWidth = 800;
constexpr int kClientHeight = 520;

} // namespace

TFEtherCATSlave_Group::TFEtherCATSlave_Group(AppContext& ctx, QWidget* parent)
    : RuleEditor(ctx, parent,
                 {kEntryGroupsCaption, kEntryGroupsDescription, kEntryGroupsFirstButton,
                  kEntryGroupsFirstButtonHint}) {
    setObjectName("TFEtherCATSlave_Group");
    resize(kClientWidth, kClientHeight);
    const auto table = [this](Direction d, const char* name) {
        // The model is stored before the declaration is built, so model(d) works for every
        // direction once the constructor has placed both tables.
        models_[directionIndex(d)] = new RuleTableModel(makeGroupGrid(), this);
        return TableDeclaration{
            name, models_[directionIndex(d)], groupColumns(d).number, groupColumns(d).fields, {}};
    };
    placeDirectionTables("PC_Group",
                         {table(Direction::SlaveToMaster, "ACG_Group_StoM"),
                          table(Direction::MasterToSlave, "ACG_Group_MtoS")},
                         {kEntryGroupsSlaveToMasterTab, kEntryGroupsMasterToSlaveTab});
    Set_Lang();
}

std::filesystem::path TFEtherCATSlave_Group::editedFile() const {
    return ctx_.state.paths.etherCATGroup();
}

std::optional<Message> TFEtherCATSlave_Group::fillFromFile() {
    const std::filesystem::path file = editedFile();
    const GroupsLoad loaded = loadGroups(file);
    for (const Direction d : kDirections) {
        RuleTable grid = makeGroupGrid();
        // Each model gets a newly made grid, so rows the file lacks stay as makeGroupGrid leaves
        // them rather than keeping earlier content.
        writeGroupRows(grid, loaded.groups.table(d));
        model(d).refill(std::move(grid));
    }
    // The warning is returned only after both tables are filled, so a file read with problems
    // still shows what could be loaded.
    return readingWarning(loaded.reading, file);
}

RuleTableModel& TFEtherCATSlave_Group::model(Direction d) const {
    return *models_[directionIndex(d)];
}

std::vector<int> TFEtherCATSlave_Group::listKeys() const {
    // One key column per table, in placement order; both group tables use the Name column.
    return {tableColumn(GroupField::Name), tableColumn(GroupField::Name)};
}

QString TFEtherCATSlave_Group::deleteRowQuestion(int row) const {
    return zz::deleteRowQuestion(ctx_, kEntryGroupsDeleteRowQuestion, row);
}

EtherCATGroups TFEtherCATSlave_Group::groupsShown() const {
    EtherCATGroups groups;
    for (const Direction d : kDirections)
        groups.table(d) = readGroupRows(model(d).table());
    return groups;
}

std::optional<CheckFailure> TFEtherCATSlave_Group::checkShown() const {
    return zz::Controllo_dati(groupsShown());
}

SaveResult TFEtherCATSlave_Group::saveShown(const std::filesystem::path& file) const {
    return saveGroups(groupsShown(), file);
}

} // namespace zz
