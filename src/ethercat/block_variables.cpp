/*
 * Lists each enabled row of a variable table's list with the position and start bit that
 * VariableLayout gives it, its byte count, and whether its type shares bytes or has a fixed size.
 */
#include "ethercat/block_variables.h"

#include "ethercat/layout.h"
#include "ethercat/variable_types.h"

namespace zz {

std::vector<BlockVariable> blockVariables(const VariableTable& table) {
    std::vector<BlockVariable> out;
    VariableLayout layout;
    for (int i = 0, n = variableListLength(table); i < n; ++i) {
        const VariableRow& row = table[static_cast<std::size_t>(i)];
        // Placing before the disabled check is harmless: a disabled row leaves the layout
        // untouched.
        const LayoutPlace place = layout.place(row.enabled, row.type, row.length);
        if (!row.enabled) continue;
        const bool bit = sharesBytes(row.type);
        const VariableTypeInfo* type = findVariableType(row.type);
        out.push_back({row.name, row.type, place.position, place.startBit,
                       bit ? 1 : variableByteSize(row.type, row.length), bit,
                       type && type->size == TypeSize::Fixed});
    }
    return out;
}

} // namespace zz
