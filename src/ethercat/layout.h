#pragma once
// Where each variable sits in the data block of its direction (byte Position and, for a Bool, Start
// Bit, counted from 0 per direction), which group each variable belongs to, and moving a row. The
// positions saved are those the image compiler lays into the device.
#include "ethercat/groups.h"
#include "ethercat/variables.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zz {

// Bytes a variable other than a Bool takes in the layout: its type's size, a String its Length + 1, an
// Array (or a Type outside the table) its Length; a Length that is not a number, or a negative one,
// takes no room.
std::int64_t variableByteSize(const VariableRow& row);

// Writes Position and Start Bit of every row of the list; slots below the list are left alone. Bools
// that follow one another (disabled rows between them do not count) share a byte, eight to a byte;
// every other variable starts at the next free byte after them, with no alignment. A disabled row
// takes no room and shows 0/0.
void Calc_Position_Bit(VariableTable& table);

// Writes the Group of every row slot: each group in order claims its Num_Var enabled rows from where
// the previous one stopped; disabled rows inside a span and every row after the last claimed one get
// an empty Group. Walks slots, not the list, and never looks at Type.
void Show_Group(VariableTable& table, const std::vector<TGroup>& groups);

// What the editor does after any change that can move rows or groups: labelling, then layout.
void relabelAndLayout(VariableTable& table, const std::vector<TGroup>& groups);

// The row that moving `row` (1-based) up or down swaps with, or nullopt when it does not move: up from
// row 1, down from the last two rows.
std::optional<int> moveTarget(int row, int slots, bool up);

// Swaps `row` with its neighbour (everything but the row number, the Length lock included, so
// the lock keeps following the row's Type), then relabels and lays out the table. Returns the row the
// selection moves to, or nullopt when nothing moved.
std::optional<int> MoveRow_ASG(int row, VariableTable& table, bool up, const std::vector<TGroup>& groups);

} // namespace zz
