#include "ethercat/layout.h"

#include "common/int_text.h"
#include "ethercat/variable_types.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace zz {
namespace {

void place(VariableRow& row, std::int64_t position, int bit) {
    row.position = std::to_string(position);
    row.startBit = std::to_string(bit);
}

} // namespace

// 64 bits keep 256 huge lengths from overflowing.
std::int64_t variableByteSize(const VariableRow& row) {
    const std::int64_t length = std::max<std::int32_t>(toInt32(row.length, 0), 0);
    const VariableTypeInfo* type = findVariableType(row.type);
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

void Calc_Position_Bit(VariableTable& table) {
    std::int64_t next = 0; // next free byte
    int bit = 0;
    bool inBitRun = false;
    for (int i = 0, n = variableListLength(table); i < n; ++i) {
        VariableRow& row = table[i];
        if (!row.enabled) {
            place(row, 0, 0);
        } else if (sharesBytes(row.type)) {
            if (!inBitRun) {
                inBitRun = true;
                bit = 0;
            }
            place(row, next, bit);
            if (++bit == 8) {
                bit = 0;
                ++next;
            }
        } else {
            if (inBitRun) {
                inBitRun = false;
                if (bit > 0) ++next; // close the partly used byte
            }
            bit = 0;
            place(row, next, 0);
            next += variableByteSize(row);
        }
    }
}

void Show_Group(VariableTable& table, const std::vector<TGroup>& groups) {
    const std::size_t slots = table.size();
    std::size_t r = 0;
    for (const TGroup& g : groups) {
        if (g.Num_Var <= 0) continue;
        // A group file may claim more rows than the table has: labelling stops at the last slot.
        for (std::int32_t claimed = 0; claimed < g.Num_Var && r < slots; ++r) {
            if (table[r].enabled) {
                table[r].group = g.Name;
                ++claimed;
            } else {
                table[r].group.clear();
            }
        }
    }
    for (; r < slots; ++r)
        table[r].group.clear();
}

void relabelAndLayout(VariableTable& table, const std::vector<TGroup>& groups) {
    Show_Group(table, groups);
    Calc_Position_Bit(table);
}

std::optional<int> moveTarget(int row, int slots, bool up) {
    if (up) return row > 1 && row <= slots ? std::optional(row - 1) : std::nullopt;
    return row >= 1 && row < slots - 1 ? std::optional(row + 1) : std::nullopt;
}

std::optional<int> MoveRow_ASG(int row, VariableTable& table, bool up, const std::vector<TGroup>& groups) {
    const auto target = moveTarget(row, static_cast<int>(table.size()), up);
    if (!target) return std::nullopt;
    std::swap(table[row - 1], table[*target - 1]);
    relabelAndLayout(table, groups);
    return target;
}

} // namespace zz
