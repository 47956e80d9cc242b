/*
 * Copies the 16 group slots between the model and the editor's grid, whose row 0 is the header, so
 * slot i sits in grid row i + 1.
 */
#include "ethercat/group_grid.h"

namespace zz {

RuleTable makeGroupGrid() {
    return RuleTable(RuleTableKind::Column, kGroupSlots + 1, tableColumn(GroupField::Count));
}

void writeGroupRows(RuleTable& grid, const GroupTable& table) {
    // The rowCount bound stops at the grid's last row; in readGroupRows slots beyond it stay
    // empty.
    for (int i = 0; i < kGroupSlots && i + 1 < grid.rowCount(); ++i) {
        grid.setText(i + 1, tableColumn(GroupField::Name), table[i].name);
        grid.setText(i + 1, tableColumn(GroupField::NumVariables), table[i].numVariables);
        grid.setText(i + 1, tableColumn(GroupField::Mnemonic), table[i].mnemonic);
    }
}

GroupTable readGroupRows(const RuleTable& grid) {
    GroupTable table;
    for (int i = 0; i < kGroupSlots && i + 1 < grid.rowCount(); ++i)
        table[i] = {grid.text(i + 1, tableColumn(GroupField::Name)),
                    grid.text(i + 1, tableColumn(GroupField::NumVariables)),
                    grid.text(i + 1, tableColumn(GroupField::Mnemonic))};
    return table;
}

} // namespace zz
