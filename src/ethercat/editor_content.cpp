#include "ethercat/editor_content.h"

#include "ethercat/group_file.h"
#include "ethercat/layout.h"
#include "ethercat/variable_file.h"

namespace zz {

VariableEditorContent openVariableEditorContent(const std::filesystem::path& variablesFile,
                                                const std::filesystem::path& groupsFile) {
    XmlFile file;
    loadXml(variablesFile, file);
    return variableEditorContent(file, loadGroupArrays(groupsFile));
}

VariableEditorContent variableEditorContent(const XmlFile& variablesFile, GroupArrays groups) {
    // Built around the tables just read: no second set of 512 empty rows made and dropped.
    VariablesLoad loaded = variablesOf(variablesFile);
    VariableEditorContent out{std::move(loaded.variables), std::move(groups), loaded.reading};
    for (const Direction d : kDirections)
        relabelAndLayout(out.variables.table(d), out.groups.of(d));
    return out;
}

} // namespace zz
