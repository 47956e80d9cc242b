/*
 * Looks up entries of kVariableTypes by Type text or by bank 2 code, and applies the type rule
 * that copies a type's Length and lock into a row; each lookup is a linear scan returning a
 * pointer into the table.
 */
#include "ethercat/variable_types.h"

#include "common/xml_access.h"
#include "ethercat/variables.h"

namespace zz {

const VariableTypeInfo* findVariableType(std::string_view name) {
    for (const VariableTypeInfo& t : kVariableTypes)
        if (name == t.name) return &t;
    return nullptr;
}

const VariableTypeInfo* findVariableType(const char* name) {
    for (const VariableTypeInfo& t : kVariableTypes)
        if (sameText(name, t.name)) return &t;
    return nullptr;
}

// No table entry carries Unknown, so code 0 also yields null.
const VariableTypeInfo* variableTypeInfo(VariableType code) {
    for (const VariableTypeInfo& t : kVariableTypes)
        if (t.code == code) return &t;
    return nullptr;
}

bool sharesBytes(std::string_view type) {
    const VariableTypeInfo* t = findVariableType(type);
    return t && t->size == TypeSize::Bit;
}

void VarSetLength(VariableRow& row, std::string_view type) {
    const VariableTypeInfo* t = findVariableType(type);
    if (!t) return;
    row.length = t->length;
    // Only Array and String leave Length editable; Int16, for example, writes "2" and locks it.
    row.lengthLocked = !t->lengthEditable();
}

} // namespace zz
