// EtherCAT_Slave.xml: opened as the variable editor does (type rule, labelling with the sample
// project's groups, layout), checked as on OK, written with the save's own writer, and opened again to
// the same list.
#include "ethercat/editor_content.h"
#include "ethercat/group_file.h"
#include "ethercat/variable_checks.h"
#include "ethercat/variable_file.h"
#include "fuzz_input.h"

#include <cstdlib>

namespace {

zz::VariableEditorContent opened(std::string_view bytes) {
    static const zz::GroupArrays groups = [] {
        zz::XmlFile file;
        zz::loadXmlBuffer(zz::fuzz::sampleFile("EtherCAT_Slave_Group.xml"), file);
        return zz::groupArraysOf(file);
    }();
    zz::XmlFile file;
    zz::loadXmlBuffer(bytes, file);
    return zz::variableEditorContent(file, groups);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zz::VariableEditorContent first = opened(zz::fuzz::asText(data, size));
    (void)zz::Controllo_dati(first.variables);
    const zz::VariableEditorContent again = opened(zz::variablesText(first.variables));
    if (again.reading.status != zz::LoadStatus::Loaded || again.reading.rowsBeyondTable) std::abort();
    for (const zz::Direction d : zz::kDirections) {
        const zz::VariableTable& before = first.variables.table(d);
        const zz::VariableTable& after = again.variables.table(d);
        const int listed = zz::variableListLength(before);
        if (zz::variableListLength(after) != listed) std::abort();
        for (int i = 0; i < listed; ++i)
            if (!(after[i] == before[i])) std::abort();
    }
    return 0;
}
