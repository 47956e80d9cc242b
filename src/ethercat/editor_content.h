#pragma once
// What the variable editor shows right after opening a project: the variables of EtherCAT_Slave.xml
// with the type rule applied, the groups of EtherCAT_Slave_Group.xml, and every row labelled and laid
// out. The command-line tool prints the same.
#include "common/xml_access.h"
#include "ethercat/file_reading.h"
#include "ethercat/groups.h"
#include "ethercat/variables.h"

#include <filesystem>

namespace zz {

struct VariableEditorContent {
    EtherCATVariables variables;
    GroupArrays groups;
    FileReading reading; // of the variables file
};

VariableEditorContent openVariableEditorContent(const std::filesystem::path& variablesFile,
                                                const std::filesystem::path& groupsFile);
// The same from a variables file already parsed and the groups already read.
VariableEditorContent variableEditorContent(const XmlFile& variablesFile, GroupArrays groups);

} // namespace zz
