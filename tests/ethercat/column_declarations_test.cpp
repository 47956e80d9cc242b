// The EtherCAT tables' column declarations against their files: each declared column of each tab is
// an attribute the writer writes, in file order, from that column, and the editor's reader fills that
// column from it; neither knows any other attribute.
#include "ethercat/group_file.h"
#include "ethercat/group_grid.h"
#include "ethercat/variable_file.h"
#include "ethercat/variable_grid.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <vector>

namespace zz {
namespace {

std::vector<std::string> fieldsOf(std::span<const TableColumn> columns) {
    std::vector<std::string> fields;
    for (const TableColumn& c : columns)
        fields.emplace_back(c.field);
    return fields;
}

// The attribute names and values of the first row of each direction's section.
struct WrittenRow {
    std::vector<std::string> names;
    pugi::xml_node row;
};

WrittenRow firstRow(const pugi::xml_node& section) {
    WrittenRow w{{}, section.child(variable_schema::kRow)};
    for (const pugi::xml_attribute a : w.row.attributes())
        w.names.emplace_back(a.name());
    return w;
}

// A row element with `value(field)` for each declared field, and one attribute nobody declares.
template <class Value> std::string rowElement(std::span<const TableColumn> columns, Value value) {
    std::string row = "<row Unknown=\"u\"";
    for (const TableColumn& c : columns)
        row += std::string(" ") + c.field + "=\"" + value(c) + "\"";
    return row + "/>";
}

std::string groupValue(const TableColumn& c) {
    return std::string("g-") + c.field;
}

TEST(GroupColumnDeclarations, EachDeclaredColumnIsAnAttributeWrittenAndReadThroughIt) {
    for (const Direction d : kDirections) {
        SCOPED_TRACE(group_schema::sectionName(d));
        const auto& fields = groupColumns(d).fields;
        RuleTable grid = makeGroupGrid();
        EXPECT_EQ(grid.columnCount(), tableColumn(static_cast<int>(fields.size())));
        for (std::size_t f = 0; f < fields.size(); ++f)
            grid.setText(1, tableColumn(static_cast<int>(f)), groupValue(fields[f]));
        EtherCATGroups groups;
        groups.table(d) = readGroupRows(grid);

        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(groupsText(groups).c_str()));
        const WrittenRow written = firstRow(doc.document_element().child(group_schema::sectionName(d)));
        EXPECT_EQ(written.names, fieldsOf(fields));
        for (const TableColumn& c : fields)
            EXPECT_EQ(std::string(written.row.attribute(c.field).value()), groupValue(c)) << c.field;

        const std::string section = std::string("<") + group_schema::sectionName(d) + ">" +
                                    rowElement(fields, groupValue) + "</" + group_schema::sectionName(d) +
                                    ">";
        const GroupsLoad loaded = parseGroups("<R>" + section + "</R>");
        RuleTable read = makeGroupGrid();
        writeGroupRows(read, loaded.groups.table(d));
        for (std::size_t f = 0; f < fields.size(); ++f)
            EXPECT_EQ(read.text(1, tableColumn(static_cast<int>(f))), groupValue(fields[f]))
                << fields[f].field;
        // Nothing but the declared attributes reaches the table.
        const RuleTable bare = [&] {
            RuleTable t = makeGroupGrid();
            writeGroupRows(t, parseGroups(std::string("<R><") + group_schema::sectionName(d) +
                                          "><row Unknown=\"u\"/></" + group_schema::sectionName(d) + "></R>")
                                  .groups.table(d));
            return t;
        }();
        EXPECT_TRUE(bare.sameData(makeGroupGrid()));
    }
}

// Values a variable row can hold as typed: a String keeps the Length the user gave it. Position,
// Start Bit and Group belong to the layout and the group labelling.
std::string variableValue(const TableColumn& c) {
    const std::string_view f = c.field;
    if (f == variable_schema::kEnable) return variable_schema::kNo;
    if (f == variable_schema::kType) return "String";
    if (f == variable_schema::kLength) return "7";
    if (f == variable_schema::kPosition) return "3";
    if (f == variable_schema::kStartBit) return "0";
    if (f == variable_schema::kGroup) return "G";
    return std::string("v-") + c.field;
}

bool computed(const TableColumn& c) {
    const std::string_view f = c.field;
    return f == variable_schema::kPosition || f == variable_schema::kStartBit || f == variable_schema::kGroup;
}

// The text a column shows for a value: a check box column shows "Y"/"N" as its tick.
std::string shown(const RuleTable& grid, int column) {
    const RuleCell& cell = grid.cell(1, column);
    if (cell.checkBox) return cell.ticked ? variable_schema::kYes : variable_schema::kNo;
    return cell.text;
}

TEST(VariableColumnDeclarations, EachDeclaredColumnIsAnAttributeWrittenAndReadThroughIt) {
    test::TempFolder dir;
    for (const Direction d : kDirections) {
        SCOPED_TRACE(variable_schema::sectionName(d));
        const std::span<const TableColumn> fields = variableTableColumns(d).fields;
        RuleTable grid = makeVariableGrid(d);
        EXPECT_EQ(grid.columnCount(), tableColumn(static_cast<int>(fields.size())));
        for (std::size_t f = 0; f < fields.size(); ++f) {
            RuleCell& cell = grid.cell(1, tableColumn(static_cast<int>(f)));
            EXPECT_EQ(cell.checkBox, fields[f].kind == CellKind::CheckBox) << fields[f].field;
            if (cell.checkBox)
                cell.ticked = variableValue(fields[f]) == variable_schema::kYes;
            else
                cell.text = variableValue(fields[f]);
        }
        EtherCATVariables variables;
        variables.table(d) = readVariableRows(grid, d);

        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(variablesText(variables).c_str()));
        const WrittenRow written = firstRow(
            doc.document_element().child(variable_schema::kLists).child(variable_schema::sectionName(d)));
        EXPECT_EQ(written.names, fieldsOf(fields));
        for (const TableColumn& c : fields)
            EXPECT_EQ(std::string(written.row.attribute(c.field).value()), variableValue(c)) << c.field;

        const std::string section = std::string("<") + variable_schema::sectionName(d) + ">" +
                                    rowElement(fields, variableValue) + "</" +
                                    variable_schema::sectionName(d) + ">";
        const std::filesystem::path file = dir.path() / "variables.xml";
        test::writeText(file, std::string("<") + variable_schema::kRoot + "><" + variable_schema::kLists +
                                  ">" + section + "</" + variable_schema::kLists + "></" +
                                  variable_schema::kRoot + ">");
        RuleTable read = makeVariableGrid(d);
        writeVariableRows(read, d, loadVariables(file).variables.table(d));
        for (std::size_t f = 0; f < fields.size(); ++f) {
            const int column = tableColumn(static_cast<int>(f));
            // The layout's columns are computed again, never taken from the file, and stay locked.
            if (computed(fields[f]))
                EXPECT_TRUE(read.cell(1, column).readOnly) << fields[f].field;
            else
                EXPECT_EQ(shown(read, column), variableValue(fields[f])) << fields[f].field;
        }
    }
}

} // namespace
} // namespace zz
