#include "ethercat/ui/ethercat_group_dialog.h"

#include "catalog/entries.h"
#include "common/fixed_texts.h"
#include "common/ui/title_area.h"
#include "editing/ui/rule_table_model.h"
#include "editing/ui/rule_table_view.h"
#include "ethercat/file_reading.h"
#include "ethercat/group_file.h"
#include "ethercat/group_grid.h"
#include "ethercat/ui/delete_row_question.h"

#include <QTabWidget>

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
    titleArea()->code()->setText(qs(kSoftwareCode));

    PC_Group = new QTabWidget(this);
    PC_Group->setObjectName("PC_Group");
    constexpr std::array<const char*, 2> gridNames = {"ACG_Group_StoM", "ACG_Group_MtoS"};
    std::vector<RuleTableView*> grids;
    for (const Direction d : kDirections) {
        const std::size_t i = directionIndex(d);
        models_[i] = new RuleTableModel(makeGroupGrid(), this);
        auto* grid = new RuleTableView(ctx.state, PC_Group);
        grid->setObjectName(gridNames[i]);
        grid->setRuleModel(models_[i]);
        grid->setSelectRowsFromNumberColumn(true);
        layColumns(*grid, groupColumns(d).number, groupColumns(d).fields);
        PC_Group->addTab(grid, QString());
        grids.push_back(grid);
    }
    PC_Group->setCurrentIndex(0);
    placeTables(PC_Group, std::move(grids), PC_Group);
    Set_Lang();
}

void TFEtherCATSlave_Group::Set_Lang() {
    applyTexts();
    PC_Group->setTabText(0, ctx_.tr(kEntryGroupsSlaveToMasterTab));
    PC_Group->setTabText(1, ctx_.tr(kEntryGroupsMasterToSlaveTab));
    for (const Direction d : kDirections)
        applyColumnTexts(ctx_, model(d), groupColumns(d).number, groupColumns(d).fields);
}

std::filesystem::path TFEtherCATSlave_Group::editedFile() const {
    return ctx_.state.paths.etherCATGroup();
}

std::optional<Message> TFEtherCATSlave_Group::fillFromFile() {
    const std::filesystem::path file = editedFile();
    const GroupsLoad loaded = loadGroups(file);
    for (const Direction d : kDirections) {
        RuleTable grid = makeGroupGrid();
        writeGroupRows(grid, loaded.groups.table(d));
        model(d).refill(std::move(grid));
    }
    return readingWarning(loaded.reading, file);
}

RuleTableModel& TFEtherCATSlave_Group::model(Direction d) const {
    return *models_[directionIndex(d)];
}

std::vector<int> TFEtherCATSlave_Group::listKeys() const {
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
