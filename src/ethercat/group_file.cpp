#include "ethercat/group_file.h"

#include "common/atomic_file.h"
#include "common/int_text.h"
#include "common/xml_access.h"

namespace zz {
namespace {

constexpr const char* kRootName = "PROFINET_Master_to_Modbus_TCP_Master";

constexpr const char* sectionName(Direction d) {
    return d == Direction::SlaveToMaster ? "Slave_to_Master" : "Master_to_Slave";
}

GroupsLoad groupsOf(const XmlFile& file) {
    GroupsLoad out;
    out.reading.status = file.status;
    for (const Direction d : kDirections) {
        const auto rows = rowsOf(file.root().child(sectionName(d)));
        GroupTable& table = out.groups.table(d);
        if (rows.size() > table.size()) out.reading.rowsBeyondTable = true;
        for (std::size_t i = 0; i < rows.size() && i < table.size(); ++i) {
            table[i].name = attrText(rows[i], "Group_Name", "");
            table[i].numVariables = attrText(rows[i], "Num_Variables", "");
            table[i].mnemonic = attrText(rows[i], "Mnemonic", "");
        }
    }
    return out;
}

} // namespace

GroupsLoad loadGroups(const std::filesystem::path& path) {
    return readXmlFile(path, groupsOf);
}

GroupsLoad parseGroups(std::string_view bytes) {
    return readXmlBytes(bytes, groupsOf);
}

std::string groupsText(const EtherCATGroups& groups) {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(kRootName);
    for (const Direction d : kDirections) {
        pugi::xml_node section = root.append_child(sectionName(d));
        const GroupTable& table = groups.table(d);
        for (int i = 0, n = groupListLength(table); i < n; ++i) {
            pugi::xml_node row = section.append_child("row");
            row.append_attribute("Group_Name").set_value(table[i].name.c_str());
            row.append_attribute("Num_Variables").set_value(table[i].numVariables.c_str());
            row.append_attribute("Mnemonic").set_value(table[i].mnemonic.c_str());
        }
    }
    return projectXmlText(doc);
}

SaveResult saveGroups(const EtherCATGroups& groups, const std::filesystem::path& path) {
    return writeFileAtomically(path, groupsText(groups));
}

GroupArrays loadGroupArrays(const std::filesystem::path& path) {
    return readXmlFile(path, groupArraysOf);
}

GroupArrays groupArraysOf(const XmlFile& file) {
    GroupArrays out;
    for (const Direction d : kDirections) {
        for (const pugi::xml_node row : rowsOf(file.root().child(sectionName(d))))
            out.of(d).push_back(
                {attrText(row, "Group_Name", ""), toInt32(attrText(row, "Num_Variables", ""), 0)});
    }
    return out;
}

} // namespace zz
