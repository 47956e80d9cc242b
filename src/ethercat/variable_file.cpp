#include "ethercat/variable_file.h"

#include "common/atomic_file.h"
#include "common/int_text.h"
#include "common/xml_access.h"
#include "ethercat/variable_schema.h"
#include "ethercat/variable_types.h"

namespace zz {
namespace {

using namespace variable_schema;

// One pass over the row's attributes, in the order the editor writes them.
VariableRow readRow(pugi::xml_node node, Direction d) {
    RowAttributes attributes(node);
    const VariableLayoutFields laid = variableLayoutFields(attributes);
    VariableRow row;
    row.enabled = laid.enabled;
    row.type = laid.type;
    VarSetLength(row, row.type);
    row.length = laid.length;
    row.name = attributes.text(kName, "");
    if (d == Direction::SlaveToMaster) row.initValue = attributes.text(kInitValue, "");
    row.mnemonic = attributes.text(kMnemonic, "");
    return row;
}

void writeRow(pugi::xml_node section, const VariableRow& row, Direction d) {
    pugi::xml_node node = section.append_child(kRow);
    const auto put = [&node](const char* name, const std::string& value) {
        node.append_attribute(name).set_value(value.c_str());
    };
    put(kEnable, row.enabled ? kYes : kNo);
    put(kType, row.type);
    put(kLength, row.length);
    put(kName, row.name);
    if (d == Direction::SlaveToMaster) put(kInitValue, row.initValue);
    put(kPosition, row.position);
    put(kStartBit, row.startBit);
    put(kGroup, row.group);
    put(kMnemonic, row.mnemonic);
}

} // namespace

VariablesLoad loadVariables(const std::filesystem::path& path) {
    return readXmlFile(path, variablesOf);
}

std::vector<pugi::xml_node> variableRows(pugi::xml_node root, Direction d) {
    return rowsOf(root.child(kLists).child(sectionName(d)));
}

VariableLayoutFields variableLayoutFields(RowAttributes& row) {
    VariableLayoutFields f;
    f.enabled = row.text(kEnable, "") != kNo;
    f.type = row.text(kType, "");
    f.length = row.text(kLength, "");
    return f;
}

VariableDeviceRow variableDeviceRow(pugi::xml_node node, Direction d) {
    // One pass over the row, in the order the editor writes the attributes.
    RowAttributes row(node);
    VariableDeviceRow r;
    r.taken = sameText(row.find(kEnable), kYes);
    if (!r.taken) return r;
    r.type = row.find(kType);
    r.length = row.find(kLength);
    r.name = row.text(kName, "");
    if (d == Direction::SlaveToMaster) r.initValue = row.text(kInitValue, "");
    r.position = toInt32(row.find(kPosition), 0);
    r.startBit = static_cast<std::uint8_t>(toInt32(row.find(kStartBit), 0));
    return r;
}

VariablesLoad variablesOf(const XmlFile& file) {
    VariablesLoad out;
    out.reading.status = file.status;
    for (const Direction d : kDirections) {
        const auto rows = variableRows(file.root(), d);
        VariableTable& table = out.variables.table(d);
        if (rows.size() > table.size()) out.reading.rowsBeyondTable = true;
        for (std::size_t i = 0; i < rows.size() && i < table.size(); ++i)
            table[i] = readRow(rows[i], d);
    }
    return out;
}

std::string variablesText(const EtherCATVariables& variables) {
    pugi::xml_document doc;
    pugi::xml_node lists = doc.append_child(kRoot).append_child(kLists);
    for (const Direction d : kDirections) {
        pugi::xml_node section = lists.append_child(sectionName(d));
        const VariableTable& table = variables.table(d);
        for (int i = 0, n = variableListLength(table); i < n; ++i)
            writeRow(section, table[i], d);
    }
    return projectXmlText(doc);
}

SaveResult saveVariables(const EtherCATVariables& variables, const std::filesystem::path& path) {
    return writeFileAtomically(path, variablesText(variables));
}

} // namespace zz
