#include "ethercat/variable_types.h"

#include "ethercat/variables.h"

namespace zz {

const VariableType* findVariableType(std::string_view name) {
    for (const VariableType& t : kVariableTypes)
        if (t.name == name) return &t;
    return nullptr;
}

void VarSetLength(VariableRow& row, std::string_view type) {
    const VariableType* t = findVariableType(type);
    if (!t) return;
    row.length = t->length;
    row.lengthLocked = !t->lengthEditable;
}

} // namespace zz
