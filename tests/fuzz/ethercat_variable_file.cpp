// EtherCAT_Slave.xml: opened as the variable editor does (type rule, labelling with the sample
// project's groups, layout), checked as on OK, written with the save's own writer, and opened again to
// the same list.
#include "ethercat/editor_content.h"
#include "ethercat/group_file.h"
#include "ethercat/variable_checks.h"
#include "fuzz_input.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zz::GroupArrays groups = zz::parseGroupArrays(zz::fuzz::sampleFile("EtherCAT_Slave_Group.xml"));
    const zz::VariableEditorContent opened =
        zz::variableEditorContent(zz::parseVariables(zz::fuzz::asText(data, size)), groups);
    (void)zz::Controllo_dati(opened.variables);
    const zz::VariableEditorContent again =
        zz::variableEditorContent(zz::parseVariables(zz::variablesText(opened.variables)), groups);
    if (again.reading.status != zz::LoadStatus::Loaded || again.reading.rowsBeyondTable) std::abort();
    for (const zz::Direction d : zz::kDirections) {
        const zz::VariableTable& before = opened.variables.table(d);
        const zz::VariableTable& after = again.variables.table(d);
        const int listed = zz::variableListLength(before);
        if (zz::variableListLength(after) != listed) std::abort();
        for (int i = 0; i < listed; ++i)
            if (!(after[i] == before[i])) std::abort();
    }
    return 0;
}
