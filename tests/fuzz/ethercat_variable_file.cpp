// EtherCAT_Slave.xml: opened as the variable editor does (type rule, labelling with the sample
// project's groups, layout), checked as on OK, saved, and opened again to the same list.
#include "ethercat/editor_content.h"
#include "ethercat/variable_checks.h"
#include "ethercat/variable_file.h"
#include "fuzz_folder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto groups = zz::fuzz::sampleProject() / "EtherCAT_Slave_Group.xml";
    const auto input = zz::fuzz::fuzzFolder() / "input_variables.xml";
    zz::fuzz::writeBytes(input, zz::fuzz::asText(data, size));
    const zz::VariableEditorContent opened = zz::openVariableEditorContent(input, groups);
    (void)zz::Controllo_dati(opened.variables);
    const auto file = zz::fuzz::fuzzFolder() / "EtherCAT_Slave.xml";
    if (!zz::saveVariables(opened.variables, file).ok) std::abort();
    const zz::VariableEditorContent again = zz::openVariableEditorContent(file, groups);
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
