#pragma once
// The group editor's grids: a column table per direction with the row number, Group Name, Num
// Variables and Mnemonic columns and 16 data rows, and the conversion to and from the group model.
#include "catalog/entries.h"
#include "editing/rule_table.h"
#include "editing/table_columns.h"
#include "ethercat/group_schema.h"
#include "ethercat/groups.h"

#include <array>

namespace zz {

// The data columns of a group table, in file order.
enum class GroupField { Name, NumVariables, Mnemonic, Count };

// The columns of one direction's table: the same fields, each tab with titles of its own.
struct GroupTableColumns {
    ColumnLook number;
    std::array<TableColumn, static_cast<std::size_t>(GroupField::Count)> fields;
};

inline constexpr std::array<GroupTableColumns, 2> kGroupColumns = {{
    {{kEntrySlaveToMasterGroupNumberColumn, {}, 40},
     {{{group_schema::kGroupName, {kEntrySlaveToMasterGroupNameColumn, {}, 280}},
       {group_schema::kNumVariables, {kEntrySlaveToMasterGroupVariablesColumn, {}, 110}},
       {group_schema::kMnemonic, {kEntrySlaveToMasterGroupMnemonicColumn, {}}}}}},
    {{kEntryMasterToSlaveGroupNumberColumn, {}, 40},
     {{{group_schema::kGroupName, {kEntryMasterToSlaveGroupNameColumn, {}, 280}},
       {group_schema::kNumVariables, {kEntryMasterToSlaveGroupVariablesColumn, {}, 110}},
       {group_schema::kMnemonic, {kEntryMasterToSlaveGroupMnemonicColumn, {}}}}}},
}};

constexpr const GroupTableColumns& groupColumns(Direction d) {
    return kGroupColumns[directionIndex(d)];
}

// 16 empty data rows under the header row.
RuleTable makeGroupGrid();
void writeGroupRows(RuleTable& grid, const GroupTable& table);
GroupTable readGroupRows(const RuleTable& grid);

} // namespace zz
