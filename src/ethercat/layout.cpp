/*
 * Places a direction's variables in bytes and labels them with groups, the two passes
 * relabelAndLayout runs after a change. VariableLayout carries the next free byte and the open
 * Bool byte from row to row; GroupLabelling carries the current group and how many rows it has
 * claimed. Both must see rows in slot order from the first.
 */
#include "ethercat/layout.h"

#include "common/int_text.h"
#include "ethercat/variable_types.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace zz {

// 64 bits keep 256 huge lengths from overflowing.
std::int64_t variableByteSize(std::string_view typeName, std::string_view lengthText) {
    // toInt32 falls back to 0 and max clamps negatives, so "abc" or "-4" takes no room.
    const std::int64_t length = std::max<std::int32_t>(toInt32(lengthText, 0), 0);
    const VariableTypeInfo* type = findVariableType(typeName);
    if (!type) return length;
    switch (type->size) {
    case TypeSize::Fixed:
        return type->bytes;
    case TypeSize::LengthPlusOne:
        return length + 1;
    case TypeSize::Length:
    case TypeSize::Bit:
        break;
    }
    return length;
}

LayoutPlace VariableLayout::place(bool enabled, std::string_view type, std::string_view length) {
    if (!enabled) return {};
    if (sharesBytes(type)) {
        if (!inBitRun_) {
            inBitRun_ = true;
            bit_ = 0;
        }
        // Example: Bool, Bool, Int16, Bool are placed at 0/0, 0/1, 1/0 and 3/0; a ninth Bool in
        // one run starts byte 1 at bit 0.
        const LayoutPlace at{next_, bit_};
        if (++bit_ == 8) {
            bit_ = 0;
            ++next_;
        }
        return at;
    }
    // A run that ended on a full byte has already moved next_ on, so no empty byte is skipped.
    if (inBitRun_) {
        inBitRun_ = false;
        if (bit_ > 0) ++next_; // close the partly used byte
    }
    bit_ = 0;
    const LayoutPlace at{next_, 0};
    next_ += variableByteSize(type, length);
    return at;
}

void Calc_Position_Bit(VariableTable& table) {
    VariableLayout layout;
    for (int i = 0, n = variableListLength(table); i < n; ++i) {
        VariableRow& row = table[i];
        const LayoutPlace at = layout.place(row.enabled, row.type, row.length);
        row.position = std::to_string(at.position);
        row.startBit = std::to_string(at.startBit);
    }
}

void GroupLabelling::skipClaimingNothing() {
    while (group_ < groups_.size() && groups_[group_].Num_Var <= 0)
        ++group_;
}

std::string_view GroupLabelling::label(bool enabled) {
    if (!enabled || exhausted()) return {};
    const TGroup& g = groups_[group_];
    // The name is returned even on the claim that completes the group: groups A(2), B(0), C(1)
    // over rows enabled, enabled, disabled, enabled give A, A, empty, C.
    if (++claimed_ == g.Num_Var) {
        ++group_;
        claimed_ = 0;
        skipClaimingNothing();
    }
    return g.Name;
}

void Show_Group(VariableTable& table, const std::vector<TGroup>& groups) {
    // A group file may claim more rows than the table has: labelling stops at the last slot.
    GroupLabelling labels(groups);
    auto row = table.begin();
    for (; row != table.end() && !labels.exhausted(); ++row)
        row->group = labels.label(row->enabled);
    // Groups usually claim a few slots of the 256; the rest are cleared without asking.
    for (; row != table.end(); ++row)
        row->group.clear();
}

void relabelAndLayout(VariableTable& table, const std::vector<TGroup>& groups) {
    Show_Group(table, groups);
    Calc_Position_Bit(table);
}

std::optional<int> moveTarget(int row, int slots, bool up) {
    if (up) return row > 1 && row <= slots ? std::optional(row - 1) : std::nullopt;
    // Down is refused from the last two rows, so with 256 slots rows 255 and 256 stay put.
    return row >= 1 && row < slots - 1 ? std::optional(row + 1) : std::nullopt;
}

std::optional<int> MoveRow_ASG(int row, VariableTable& table, bool up, const std::vector<TGroup>& groups) {
    const auto target = moveTarget(row, static_cast<int>(table.size()), up);
    if (!target) return std::nullopt;
    // Whole rows swap, so the groups, which claim by position, must be relabelled.
    std::swap(table[row - 1], table[*target - 1]);
    relabelAndLayout(table, groups);
    return target;
}

} // namespace zz
