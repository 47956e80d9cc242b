/*
 * Reads and writes the variables file. The editor's reading fills one VariableRow per row element
 * through readRow. Other readers take a row's layout fields, its device reading or both, all
 * starting from the same RowHead so they agree on Enable, Type and Length. Writing builds a fresh
 * document with one section per direction and hands its text to writeFileAtomically.
 */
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
    // Attributes go out in the order the one-pass readers ask for them, so keep this order in step
    // with readRow and deviceRowOf.
    pugi::xml_node node = section.append_child(kRow);
    const auto put = [&node](const char* name, const std::string& value) {
        node.append_attribute(name).set_value(value.c_str());
    };
    put(kEnable, row.enabled ? kYes : kNo);
    put(kType, row.type);
    put(kLength, row.length);
    put(kName, row.name);
    // Master to Slave rows carry no InitValue attribute.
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

namespace {

// Enable, Type and Length as the row holds them (null when missing): where both readings start.
struct RowHead {
    const char* enable;
    const char* type;
    const char* length;
};

RowHead readHead(RowAttributes& row) {
    RowHead h;
    h.enable = row.find(kEnable);
    h.type = row.find(kType);
    h.length = row.find(kLength);
    return h;
}

VariableLayoutFields layoutOf(const RowHead& h) {
    VariableLayoutFields f;
    // Only the kNo text disables: a missing Enable or any other text leaves the row enabled.
    f.enabled = !h.enable || std::string_view(h.enable) != kNo;
    f.type = h.type ? h.type : "";
    f.length = h.length ? h.length : "";
    return f;
}

VariableDeviceRow deviceRowOf(const RowHead& h, RowAttributes& row, Direction d) {
    VariableDeviceRow r;
    r.taken = sameText(h.enable, kYes);
    // Enable must match kYes for the row to be taken, so a row with some third Enable text is
    // enabled in the layout reading yet not taken by the device; a row that is not taken comes
    // back with only taken set.
    if (!r.taken) return r;
    r.type = h.type;
    r.length = h.length;
    r.name = row.text(kName, "");
    if (d == Direction::SlaveToMaster) r.initValue = row.text(kInitValue, "");
    r.position = toInt32(row.find(kPosition), 0);
    // Start Bit is narrowed to 8 bits, so 300 in the file reads as 44.
    r.startBit = static_cast<std::uint8_t>(toInt32(row.find(kStartBit), 0));
    return r;
}

} // namespace

VariableLayoutFields variableLayoutFields(RowAttributes& row) {
    return layoutOf(readHead(row));
}

VariableDeviceRow variableDeviceRow(pugi::xml_node node, Direction d) {
    // One pass over the row, in the order the editor writes the attributes.
    RowAttributes row(node);
    return deviceRowOf(readHead(row), row, d);
}

VariableReadings variableReadings(pugi::xml_node node, Direction d) {
    RowAttributes row(node);
    const RowHead h = readHead(row);
    // The head is read once and shared, so the layout and device readings come from the same
    // Enable, Type and Length.
    return {layoutOf(h), deviceRowOf(h, row, d)};
}

VariablesLoad variablesOf(const XmlFile& file) {
    VariablesLoad out;
    out.reading.status = file.status;
    for (const Direction d : kDirections) {
        const auto rows = variableRows(file.root(), d);
        VariableTable& table = out.variables.table(d);
        // Rows past the table's size are dropped and flagged: with 300 row elements and 256 slots,
        // the first 256 are read.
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
        // Only slots below variableListLength are written, disabled ones among them.
        for (int i = 0, n = variableListLength(table); i < n; ++i)
            writeRow(section, table[i], d);
    }
    return projectXmlText(doc);
}

SaveResult saveVariables(const EtherCATVariables& variables, const std::filesystem::path& path) {
    return writeFileAtomically(path, variablesText(variables));
}

} // namespace zz
