#include "ethercat/editor_content.h"

#include "ethercat/group_file.h"
#include "ethercat/layout.h"
#include "ethercat/variable_file.h"

namespace zz {

VariableEditorContent openVariableEditorContent(const std::filesystem::path& variablesFile,
                                                const std::filesystem::path& groupsFile) {
    return variableEditorContent(loadVariables(variablesFile), loadGroupArrays(groupsFile));
}

VariableEditorContent variableEditorContent(VariablesLoad variables, GroupArrays groups) {
    VariableEditorContent out;
    out.groups = std::move(groups);
    out.variables = std::move(variables.variables);
    out.reading = variables.reading;
    for (const Direction d : kDirections)
        relabelAndLayout(out.variables.table(d), out.groups.of(d));
    return out;
}

} // namespace zz
