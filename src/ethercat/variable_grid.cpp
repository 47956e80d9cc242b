/*
 * Moves variables between a grid and a VariableTable: grid row r holds table index r - 1, and row
 * 0 holds no variable. Position, Start Bit and Group are derived columns; they are made read-only
 * on every write, and only writeDerived sets them. Row operations read the whole grid into a
 * table, change it there and write it back.
 */
#include "ethercat/variable_grid.h"

#include "ethercat/layout.h"
#include "ethercat/variable_types.h"

namespace zz {
namespace {

bool validRow(const RuleTable& grid, int row) {
    // Row 0 and rows past the grid are refused, so writes to them do nothing.
    return row >= 1 && row < grid.rowCount();
}

void writeDerived(RuleTable& grid, const VariableColumns& c, int row, const VariableRow& values) {
    for (const auto& [column, text] :
         {std::pair{c.position, &values.position}, std::pair{c.startBit, &values.startBit},
          std::pair{c.group, &values.group}}) {
        RuleCell& cell = grid.cell(row, column);
        cell.text = *text;
        cell.readOnly = true;
    }
}

} // namespace

RuleTable makeVariableGrid(Direction d) {
    const VariableColumns c = variableColumns(d);
    RuleTable grid(RuleTableKind::CheckBox, kVariableSlots + 1, c.count);
    for (int r = 1; r < grid.rowCount(); ++r) {
        RuleCell& enable = grid.cell(r, c.enable);
        enable.checkBox = true;
        // New rows start enabled.
        enable.ticked = true;
        for (const int locked : {c.position, c.startBit, c.group})
            grid.cell(r, locked).readOnly = true;
    }
    return grid;
}

VariableRow readVariableRow(const RuleTable& grid, Direction d, int row) {
    const VariableColumns c = variableColumns(d);
    VariableRow v;
    v.enabled = grid.cell(row, c.enable).ticked;
    v.type = grid.text(row, c.type);
    v.length = grid.text(row, c.length);
    v.lengthLocked = grid.cell(row, c.length).readOnly;
    v.name = grid.text(row, c.name);
    // A direction without an InitValue column has a non-positive column number and leaves
    // initValue empty.
    if (c.initValue > 0) v.initValue = grid.text(row, c.initValue);
    v.position = grid.text(row, c.position);
    v.startBit = grid.text(row, c.startBit);
    v.group = grid.text(row, c.group);
    v.mnemonic = grid.text(row, c.mnemonic);
    return v;
}

VariableTable readVariableRows(const RuleTable& grid, Direction d) {
    VariableTable table;
    table.reserve(static_cast<std::size_t>(grid.rowCount() - 1));
    for (int r = 1; r < grid.rowCount(); ++r)
        table.push_back(readVariableRow(grid, d, r));
    return table;
}

void writeVariableRow(RuleTable& grid, Direction d, int row, const VariableRow& values) {
    if (!validRow(grid, row)) return;
    const VariableColumns c = variableColumns(d);
    grid.cell(row, c.enable).ticked = values.enabled;
    grid.setText(row, c.type, values.type);
    grid.setText(row, c.length, values.length);
    // The lock is written along with the text, so a row copied elsewhere keeps its Length rule.
    grid.cell(row, c.length).readOnly = values.lengthLocked;
    grid.setText(row, c.name, values.name);
    if (c.initValue > 0) grid.setText(row, c.initValue, values.initValue);
    grid.setText(row, c.mnemonic, values.mnemonic);
    writeDerived(grid, c, row, values);
}

void writeVariableRows(RuleTable& grid, Direction d, const VariableTable& table) {
    // Entries beyond the grid's last row are skipped by validRow.
    for (std::size_t i = 0; i < table.size(); ++i)
        writeVariableRow(grid, d, static_cast<int>(i) + 1, table[i]);
}

void relabelAndLayoutGrid(RuleTable& grid, Direction d, const std::vector<TGroup>& groups) {
    VariableTable table = readVariableRows(grid, d);
    relabelAndLayout(table, groups);
    const VariableColumns c = variableColumns(d);
    // Only Position, Start Bit and Group go back to the grid; anything else the layout changes in
    // the table copy is dropped.
    for (std::size_t i = 0; i < table.size(); ++i)
        writeDerived(grid, c, static_cast<int>(i) + 1, table[i]);
}

void applyTypeRule(RuleTable& grid, Direction d, int row) {
    if (!validRow(grid, row)) return;
    VariableRow v = readVariableRow(grid, d, row);
    // VarSetLength takes the Length and its lock from the Type, replacing what the user had typed.
    VarSetLength(v, v.type);
    writeVariableRow(grid, d, row, v);
}

void lockLengthForType(RuleTable& grid, Direction d, int row) {
    if (!validRow(grid, row)) return;
    VariableRow v = readVariableRow(grid, d, row);
    const std::string pasted = v.length;
    VarSetLength(v, v.type);
    // The pasted Length is put back after the type rule, so only the lock follows the Type.
    v.length = pasted;
    writeVariableRow(grid, d, row, v);
}

std::optional<int> moveGridRow(RuleTable& grid, Direction d, int row, bool up,
                               const std::vector<TGroup>& groups) {
    VariableTable table = readVariableRows(grid, d);
    const auto target = MoveRow_ASG(row, table, up, groups);
    // When no move happens the grid is left untouched; otherwise every row is written back,
    // derived columns included.
    if (!target) return std::nullopt;
    writeVariableRows(grid, d, table);
    return target;
}

} // namespace zz
