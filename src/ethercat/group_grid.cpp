#include "ethercat/group_grid.h"

namespace zz {

RuleTable makeGroupGrid() {
    return RuleTable(RuleTableKind::Column, kGroupSlots + 1, GroupColumns::count);
}

void writeGroupRows(RuleTable& grid, const GroupTable& table) {
    for (int i = 0; i < kGroupSlots && i + 1 < grid.rowCount(); ++i) {
        grid.setText(i + 1, GroupColumns::name, table[i].name);
        grid.setText(i + 1, GroupColumns::numVariables, table[i].numVariables);
        grid.setText(i + 1, GroupColumns::mnemonic, table[i].mnemonic);
    }
}

GroupTable readGroupRows(const RuleTable& grid) {
    GroupTable table;
    for (int i = 0; i < kGroupSlots && i + 1 < grid.rowCount(); ++i)
        table[i] = {grid.text(i + 1, GroupColumns::name), grid.text(i + 1, GroupColumns::numVariables),
                    grid.text(i + 1, GroupColumns::mnemonic)};
    return table;
}

} // namespace zz
