#pragma once
// EtherCAT_Slave_Group.xml: the two group tables. Only the group editor writes it; the variable editor
// and the image compiler read it as TGroup arrays.
#include "common/load_status.h"
#include "common/xml_access.h"
#include "ethercat/file_reading.h"
#include "ethercat/groups.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zz {

struct GroupsLoad {
    EtherCATGroups groups;
    FileReading reading;
};

// The editor's reading: the n-th row element of a section fills slot n + 1; rows beyond the 16 slots
// are not loaded and are reported. A missing file or section leaves its table empty.
GroupsLoad loadGroups(const std::filesystem::path& path);
// The same from bytes in memory (fuzzing).
GroupsLoad parseGroups(std::string_view bytes);

// Both sections, each with one row per listed group, attributes exactly as typed.
SaveResult saveGroups(const EtherCATGroups& groups, const std::filesystem::path& path);
// The bytes saveGroups writes.
std::string groupsText(const EtherCATGroups& groups);

// The variable editor's reading: one TGroup per row element, in file order, Num_Var 0 when the
// attribute is missing or not a number.
GroupArrays loadGroupArrays(const std::filesystem::path& path);
// The same reading of a file already parsed, or of its root element (null: no groups).
GroupArrays groupArraysOf(const XmlFile& file);
GroupArrays groupArraysOfRoot(pugi::xml_node root);

} // namespace zz
