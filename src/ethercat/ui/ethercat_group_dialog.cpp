#include "ethercat/ui/ethercat_group_dialog.h"

#include "catalog/entries.h"
#include "catalog/file_messages.h"
#include "common/fixed_texts.h"
#include "common/ui/title_area.h"
#include "editing/ui/editor_tables.h"
#include "editing/ui/row_buttons.h"
#include "editing/ui/rule_editor_buttons.h"
#include "editing/ui/rule_table_view.h"
#include "ethercat/group_file.h"
#include "ethercat/group_grid.h"
#include "ethercat/ui/delete_row_question.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zz {
namespace {

constexpr int kClientWidth = 800;
constexpr int kClientHeight = 520;

// Column header entries of each tab: N, Group Name, Num Variables, Mnemonic.
constexpr std::array<std::array<int, GroupColumns::count>, 2> kHeaderEntries = {
    {{kEntrySlaveToMasterGroupNumberColumn, kEntrySlaveToMasterGroupNameColumn,
      kEntrySlaveToMasterGroupVariablesColumn, kEntrySlaveToMasterGroupMnemonicColumn},
     {kEntryMasterToSlaveGroupNumberColumn, kEntryMasterToSlaveGroupNameColumn,
      kEntryMasterToSlaveGroupVariablesColumn, kEntryMasterToSlaveGroupMnemonicColumn}}};

} // namespace

TFEtherCATSlave_Group::TFEtherCATSlave_Group(AppContext& ctx, QWidget* parent) : EditorDialog(ctx, parent) {
    setObjectName("TFEtherCATSlave_Group");
    resize(kClientWidth, kClientHeight);
    auto* layout = new QVBoxLayout(this);
    title_ = new TitleArea(this);
    title_->code()->setText(qs(kSoftwareCode));
    layout->addWidget(title_);

    PC_Group = new QTabWidget(this);
    PC_Group->setObjectName("PC_Group");
    layout->addWidget(PC_Group);
    constexpr std::array<const char*, 2> gridNames = {"ACG_Group_StoM", "ACG_Group_MtoS"};
    for (const Direction d : kDirections) {
        const std::size_t i = directionIndex(d);
        models_[i] = new RuleTableModel(makeGroupGrid(), this);
        auto* grid = new RuleTableView(ctx.state, PC_Group);
        grid->setObjectName(gridNames[i]);
        grid->setRuleModel(models_[i]);
        grid->setSelectRowsFromNumberColumn(true);
        grid->setDesignWidth(0, 40);
        grid->setDesignWidth(GroupColumns::name, 280);
        grid->setDesignWidth(GroupColumns::numVariables, 110);
        PC_Group->addTab(grid, QString());
        grids_[i] = grid;
    }
    PC_Group->setCurrentIndex(0);
    tables_ = new EditorTables(this, ctx, {grids_[0], grids_[1]}, PC_Group);

    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    buttons_ = std::make_unique<RuleEditorButtons>(this, row);
    connect(buttons_->Btn_OK, &QPushButton::clicked, this, &TFEtherCATSlave_Group::Btn_OKClick);
    connect(buttons_->Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons_->Btn_DelRow, &QPushButton::clicked, this, &TFEtherCATSlave_Group::Btn_DelRowClick);
    connect(buttons_->Btn_InsRow, &QPushButton::clicked, this, &TFEtherCATSlave_Group::Btn_InsRowClick);
    connect(buttons_->Btn_CopyRow, &QPushButton::clicked, this, &TFEtherCATSlave_Group::Btn_CopyRowClick);
    connect(buttons_->Btn_PasteRow, &QPushButton::clicked, this, &TFEtherCATSlave_Group::Btn_PasteRowClick);
    Set_Lang();
}

void TFEtherCATSlave_Group::Set_Lang() {
    setWindowTitle(ctx_.tr(kEntryGroupsCaption));
    title_->description()->setText(ctx_.tr(kEntryGroupsDescription));
    PC_Group->setTabText(0, ctx_.tr(kEntryGroupsSlaveToMasterTab));
    PC_Group->setTabText(1, ctx_.tr(kEntryGroupsMasterToSlaveTab));
    for (const Direction d : kDirections) {
        QStringList titles;
        for (const int entry : kHeaderEntries[directionIndex(d)])
            titles << ctx_.tr(entry);
        model(d).setHeaderTitles(titles);
    }
    buttons_->applyTexts(ctx_, kEntryGroupsFirstButton, kEntryGroupsFirstButtonHint);
}

void TFEtherCATSlave_Group::FormShow() {
    const auto& file = ctx_.state.paths.etherCATGroup();
    const GroupsLoad loaded = loadGroups(file);
    for (const Direction d : kDirections) {
        RuleTable grid = model(d).table(); // keeps the headers; rows refilled, copied flag cleared
        writeGroupRows(grid, loaded.groups.table(d));
        grid.setCopied(false);
        model(d).setTable(std::move(grid));
    }
    tables_->startShowing();
    if (const auto warning = readingWarning(loaded.reading, file))
        ctx_.prompter.warning(ctx_.compose(*warning));
}

bool TFEtherCATSlave_Group::changedSinceShown() const { return tables_->changedSinceShown(); }

std::filesystem::path TFEtherCATSlave_Group::editedFile() const { return ctx_.state.paths.etherCATGroup(); }

Direction TFEtherCATSlave_Group::activeDirection() const {
    return PC_Group->currentIndex() == 1 ? Direction::MasterToSlave : Direction::SlaveToMaster;
}

RuleTableView& TFEtherCATSlave_Group::activeGrid() const {
    return *grids_[directionIndex(activeDirection())];
}

RuleTableModel& TFEtherCATSlave_Group::model(Direction d) const {
    return *models_[directionIndex(d)];
}

void TFEtherCATSlave_Group::Btn_DelRowClick() {
    RuleTableView& grid = activeGrid();
    const int row = grid.currentTableRow();
    if (!ctx_.prompter.confirm(deleteRowQuestion(ctx_, kEntryGroupsDeleteRowQuestion, row))) return;
    grid.ruleModel()->deleteRow(row, false);
    tables_->record();
}

void TFEtherCATSlave_Group::Btn_InsRowClick() {
    insertRowAt(activeGrid(), false);
    tables_->record();
}

void TFEtherCATSlave_Group::Btn_CopyRowClick() {
    copyRowOf(ctx_, activeGrid());
    model(otherDirection(activeDirection())).setCopied(false);
}

void TFEtherCATSlave_Group::Btn_PasteRowClick() {
    if (pasteRowAsking(ctx_, activeGrid())) tables_->record();
}

EtherCATGroups TFEtherCATSlave_Group::groupsShown() const {
    EtherCATGroups groups;
    for (const Direction d : kDirections)
        groups.table(d) = readGroupRows(model(d).table());
    return groups;
}

bool TFEtherCATSlave_Group::Controllo_dati() {
    if (const auto failure = zz::Controllo_dati(groupsShown())) {
        tables_->showFailure(ctx_, *failure);
        return false;
    }
    return true;
}

void TFEtherCATSlave_Group::Btn_OKClick() {
    for (RuleTableView* grid : grids_) grid->finishEditing();
    if (!tables_->confirmListCuts(ctx_, {GroupColumns::name, GroupColumns::name})) return;
    if (!Controllo_dati() || !mayOverwriteFile()) return;
    const auto& file = ctx_.state.paths.etherCATGroup();
    const SaveResult saved = saveGroups(groupsShown(), file);
    if (!saved.ok) {
        ctx_.prompter.error(ctx_.compose(fileNotWrittenMessage(file, saved)));
        return;
    }
    accept();
}

} // namespace zz
