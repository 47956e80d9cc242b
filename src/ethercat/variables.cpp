/*
 * Counts a direction's list slots, stopping at the first blank Type or the table's end.
 */
#include "ethercat/variables.h"

#include "common/text.h"

namespace zz {

bool endsVariableList(std::string_view type) {
    return trimView(type).empty();
}

int variableListLength(const VariableTable& table) {
    int n = 0;
    while (n < static_cast<int>(table.size()) && !endsVariableList(table[n].type))
        ++n;
    return n;
}

} // namespace zz
