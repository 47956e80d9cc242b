#pragma once
// The variable editor's grids: a check-box table per direction with 256 data rows, an Enable check
// box in every row, and Position, Start Bit and Group locked because the layout and the group
// labelling own them. Converts rows between the grid and the variable model.
#include "editing/rule_table.h"
#include "ethercat/groups.h"
#include "ethercat/variables.h"

#include <optional>

namespace zz {

// Column numbers of one direction's grid; Master to Slave has no Init Value column (-1).
struct VariableColumns {
    int enable = 1;
    int type = 2;
    int length = 3;
    int name = 4;
    int initValue;
    int position;
    int startBit;
    int group;
    int mnemonic;
    int count;
};

constexpr VariableColumns variableColumns(Direction d) {
    if (d == Direction::SlaveToMaster) return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    return {1, 2, 3, 4, -1, 5, 6, 7, 8, 9};
}

// A fresh grid: every Enable ticked, every other cell empty, the layout's columns locked.
RuleTable makeVariableGrid(Direction d);

// Grid row `row` (1-based) as a model row, the Length lock taken from the Length cell's lock.
VariableRow readVariableRow(const RuleTable& grid, Direction d, int row);
VariableTable readVariableRows(const RuleTable& grid, Direction d);
// Writes the user's fields of a model row (Enable, texts, Length lock); other locks stay.
void writeVariableRow(RuleTable& grid, Direction d, int row, const VariableRow& values);
void writeVariableRows(RuleTable& grid, Direction d, const VariableTable& table);

// The follow-up of every change that can shift rows or groups: labels and lays out the grid's rows
// and writes Position, Start Bit and Group back, locked again whatever a row operation did to them.
void relabelAndLayoutGrid(RuleTable& grid, Direction d, const std::vector<TGroup>& groups);

// A Type picked in row `row`: the type rule writes the Length and its lock.
void applyTypeRule(RuleTable& grid, Direction d, int row);
// A row pasted into `row`: the Length lock follows the pasted Type, the pasted Length stays.
void lockLengthForType(RuleTable& grid, Direction d, int row);

// Move Up / Move Down of row `row`: swaps it with its neighbour (the Length lock follows the row),
// then relabels and lays out. The row the selection moves to, or nullopt when nothing moved.
std::optional<int> moveGridRow(RuleTable& grid, Direction d, int row, bool up,
                               const std::vector<TGroup>& groups);

} // namespace zz
