/*
 * Reads and writes the group file with pugixml, in two readings. groupsOf fills the 16-slot text
 * tables the group editor edits and flags rows that do not fit; groupArraysOfRoot turns every row
 * into a TGroup with a parsed count for the variable editor. groupsText writes back only each
 * direction's list, and saveGroups replaces the file atomically.
 */
#include "ethercat/group_file.h"

#include "common/atomic_file.h"
#include "common/int_text.h"
#include "common/xml_access.h"
#include "ethercat/group_schema.h"

namespace zz {
namespace {

using namespace group_schema;

GroupsLoad groupsOf(const XmlFile& file) {
    GroupsLoad out;
    out.reading.status = file.status;
    for (const Direction d : kDirections) {
        const auto rows = rowsOf(file.root().child(sectionName(d)));
        GroupTable& table = out.groups.table(d);
        // Extra rows are dropped, not loaded; the flag lets the editor warn before a save would
        // overwrite them.
        if (rows.size() > table.size()) out.reading.rowsBeyondTable = true;
        for (std::size_t i = 0; i < rows.size() && i < table.size(); ++i) {
            // Kept as raw text, with a missing attribute as empty, so the editor's check can
            // report a count that is not a number.
            table[i].name = attrText(rows[i], kGroupName, "");
            table[i].numVariables = attrText(rows[i], kNumVariables, "");
            table[i].mnemonic = attrText(rows[i], kMnemonic, "");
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
    pugi::xml_node root = doc.append_child(kRoot);
    for (const Direction d : kDirections) {
        pugi::xml_node section = root.append_child(sectionName(d));
        const GroupTable& table = groups.table(d);
        // Only the list is written: with names A, blank, C, row C is not saved because
        // groupListLength stops at the blank.
        for (int i = 0, n = groupListLength(table); i < n; ++i) {
            pugi::xml_node row = section.append_child(kRow);
            row.append_attribute(kGroupName).set_value(table[i].name.c_str());
            row.append_attribute(kNumVariables).set_value(table[i].numVariables.c_str());
            row.append_attribute(kMnemonic).set_value(table[i].mnemonic.c_str());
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
    return groupArraysOfRoot(file.root());
}

GroupArrays groupArraysOfRoot(pugi::xml_node root) {
    GroupArrays out;
    for (const Direction d : kDirections) {
        const auto rows = rowsOf(root.child(sectionName(d)));
        std::vector<TGroup>& groups = out.of(d);
        groups.reserve(rows.size());
        // No slot limit here, and an unreadable count becomes 0, which GroupLabelling skips.
        for (const pugi::xml_node row : rows)
            groups.push_back({attrText(row, kGroupName, ""), toInt32(attrText(row, kNumVariables, ""), 0)});
    }
    return out;
}

} // namespace zz
