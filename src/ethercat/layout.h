#pragma once
// Where each variable sits in the data block of its direction (byte Position and, for a Bool, Start
// Bit, counted from 0 per direction), which group each variable belongs to, and moving a row. The
// positions saved are those the image compiler lays into the device.
#include "ethercat/groups.h"
#include "ethercat/variables.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zz {

// Bytes a variable other than a Bool takes in the layout: its type's size, a String its Length + 1, an
// Array (or a Type outside the table) its Length; a Length that is not a number, or a negative one,
// takes no room.
std::int64_t variableByteSize(std::string_view type, std::string_view length);

// Where the layout puts one row.
struct LayoutPlace {
    std::int64_t position = 0;
    int startBit = 0;
};

// The layout of one list, row after row from the first: Bools that follow one another (disabled rows
// between them do not count) share a byte, eight to a byte; every other variable starts at the next
// free byte after them, with no alignment. A disabled row takes no room and is placed at 0/0.
class VariableLayout {
  public:
    LayoutPlace place(bool enabled, std::string_view type, std::string_view length);

  private:
    std::int64_t next_ = 0; // next free byte
    int bit_ = 0;
    bool inBitRun_ = false;
};

// Writes Position and Start Bit of every row of the list (VariableLayout); slots below the list are
// left alone.
void Calc_Position_Bit(VariableTable& table);

// The group labelling, slot after slot from the first: each group in order claims its Num_Var enabled
// rows from where the previous one stopped; disabled rows inside a span and every row after the last
// claimed one get an empty Group. Never looks at Type.
class GroupLabelling {
  public:
    explicit GroupLabelling(const std::vector<TGroup>& groups) : groups_(groups) { skipClaimingNothing(); }
    // The Group of the next slot; valid while the groups live.
    std::string_view label(bool enabled);
    // Whether every group has had its slots: each slot from here on is unlabelled.
    bool exhausted() const { return group_ == groups_.size(); }

  private:
    void skipClaimingNothing();

    const std::vector<TGroup>& groups_;
    std::size_t group_ = 0;
    std::int32_t claimed_ = 0;
};

// Writes the Group of every row slot (GroupLabelling): walks slots, not the list.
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
