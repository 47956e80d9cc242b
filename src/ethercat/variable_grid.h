#pragma once
// The variable editor's grids: a check-box table per direction with 256 data rows, an Enable check
// box in every row, and Position, Start Bit and Group locked because the layout and the group
// labelling own them. Converts rows between the grid and the variable model.
#include "catalog/entries.h"
#include "editing/rule_table.h"
#include "editing/table_columns.h"
#include "ethercat/groups.h"
#include "ethercat/variable_schema.h"
#include "ethercat/variables.h"

#include <optional>
#include <span>

namespace zz {

// The columns of each direction's grid, in file order; Master to Slave has no Init Value.
inline constexpr TableColumn kSlaveToMasterVariableColumns[] = {
    {variable_schema::kEnable,
     {kEntrySlaveToMasterVariableEnableColumn, kEntrySlaveToMasterVariableEnableHint, 50},
     CellKind::CheckBox},
    {variable_schema::kType,
     {kEntrySlaveToMasterVariableTypeColumn, kEntrySlaveToMasterVariableTypeHint, 120},
     CellKind::Choice},
    {variable_schema::kLength,
     {kEntrySlaveToMasterVariableLengthColumn, kEntrySlaveToMasterVariableLengthHint, 100}},
    {variable_schema::kName,
     {kEntrySlaveToMasterVariableNameColumn, kEntrySlaveToMasterVariableNameHint, 280}},
    {variable_schema::kInitValue,
     {kEntrySlaveToMasterVariableInitValueColumn, kEntrySlaveToMasterVariableInitValueHint}},
    {variable_schema::kPosition,
     {kEntrySlaveToMasterVariablePositionColumn, kEntrySlaveToMasterVariablePositionHint}},
    {variable_schema::kStartBit,
     {kEntrySlaveToMasterVariableStartBitColumn, kEntrySlaveToMasterVariableStartBitHint}},
    {variable_schema::kGroup, {kEntrySlaveToMasterVariableGroupColumn, kEntrySlaveToMasterVariableGroupHint}},
    {variable_schema::kMnemonic,
     {kEntrySlaveToMasterVariableMnemonicColumn, kEntrySlaveToMasterVariableMnemonicHint}},
};
inline constexpr TableColumn kMasterToSlaveVariableColumns[] = {
    {variable_schema::kEnable,
     {kEntryMasterToSlaveVariableEnableColumn, kEntryMasterToSlaveVariableEnableHint, 50},
     CellKind::CheckBox},
    {variable_schema::kType,
     {kEntryMasterToSlaveVariableTypeColumn, kEntryMasterToSlaveVariableTypeHint, 120},
     CellKind::Choice},
    {variable_schema::kLength,
     {kEntryMasterToSlaveVariableLengthColumn, kEntryMasterToSlaveVariableLengthHint, 100}},
    {variable_schema::kName,
     {kEntryMasterToSlaveVariableNameColumn, kEntryMasterToSlaveVariableNameHint, 280}},
    {variable_schema::kPosition,
     {kEntryMasterToSlaveVariablePositionColumn, kEntryMasterToSlaveVariablePositionHint}},
    {variable_schema::kStartBit,
     {kEntryMasterToSlaveVariableStartBitColumn, kEntryMasterToSlaveVariableStartBitHint}},
    {variable_schema::kGroup, {kEntryMasterToSlaveVariableGroupColumn, kEntryMasterToSlaveVariableGroupHint}},
    {variable_schema::kMnemonic,
     {kEntryMasterToSlaveVariableMnemonicColumn, kEntryMasterToSlaveVariableMnemonicHint}},
};

struct VariableTableColumns {
    ColumnLook number;
    std::span<const TableColumn> fields;
};

constexpr VariableTableColumns variableTableColumns(Direction d) {
    if (d == Direction::SlaveToMaster)
        return {{kEntrySlaveToMasterVariableNumberColumn, {}, 40}, kSlaveToMasterVariableColumns};
    return {{kEntryMasterToSlaveVariableNumberColumn, {}, 40}, kMasterToSlaveVariableColumns};
}

// The table column of each field of one direction's grid, by name; Master to Slave has no Init Value
// column (-1).
struct VariableColumns {
    int enable;
    int type;
    int length;
    int name;
    int initValue;
    int position;
    int startBit;
    int group;
    int mnemonic;
    int count;
};

constexpr VariableColumns variableColumns(Direction d) {
    const std::span<const TableColumn> f = variableTableColumns(d).fields;
    namespace s = variable_schema;
    return {columnOfField(f, s::kEnable),    columnOfField(f, s::kType),
            columnOfField(f, s::kLength),    columnOfField(f, s::kName),
            columnOfField(f, s::kInitValue), columnOfField(f, s::kPosition),
            columnOfField(f, s::kStartBit),  columnOfField(f, s::kGroup),
            columnOfField(f, s::kMnemonic),  tableColumn(static_cast<int>(f.size()))};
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
