#pragma once
// The group editor's grids: a column table per direction with the row number, Group Name, Num
// Variables and Mnemonic columns and 16 data rows, and the conversion to and from the group model.
#include "editing/rule_table.h"
#include "ethercat/groups.h"

namespace zz {

struct GroupColumns {
    static constexpr int name = 1;
    static constexpr int numVariables = 2;
    static constexpr int mnemonic = 3;
    static constexpr int count = 4;
};

// 16 empty data rows under the header row.
RuleTable makeGroupGrid();
void writeGroupRows(RuleTable& grid, const GroupTable& table);
GroupTable readGroupRows(const RuleTable& grid);

} // namespace zz
