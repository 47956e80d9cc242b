#include "ethercat/variables.h"

#include "common/text.h"

namespace zz {

int variableListLength(const VariableTable& table) {
    int n = 0;
    while (n < static_cast<int>(table.size()) && !trimView(table[n].type).empty())
        ++n;
    return n;
}

} // namespace zz
