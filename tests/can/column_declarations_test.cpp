// The CAN rule tables' column declarations against the rule files: each declared column is an
// attribute the writer writes and the reader takes back into that column, and neither knows any other.
#include "can/can_rule_file.h"
#include "can/can_rule_table.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace zz {
namespace {

// A distinct text for each field, as a check box column holds it ("Y"/"N") or a typed one.
template <class Rule> std::string sample(int field) {
    if (Rule::kAttributes[static_cast<std::size_t>(field)].column.kind == CellKind::CheckBox)
        return field % 2 ? "N" : "Y";
    return "t" + std::to_string(field);
}

template <class Rule> std::vector<std::string> declaredFields() {
    std::vector<std::string> fields;
    for (const CanAttribute& a : Rule::kAttributes)
        fields.emplace_back(a.column.field);
    return fields;
}

template <class Rule> class CanColumnDeclarations : public ::testing::Test {};
using Directions = ::testing::Types<CanReceiveRule, CanSendRule>;
TYPED_TEST_SUITE(CanColumnDeclarations, Directions);

TYPED_TEST(CanColumnDeclarations, TheTableHasOneColumnPerDeclaredFieldAfterTheRowNumber) {
    using Rule = TypeParam;
    const RuleTable table = newCanRuleTable<Rule>();
    EXPECT_EQ(table.columnCount(), tableColumn(static_cast<int>(Rule::kAttributes.size())));
    for (int f = 0; f < Rule::FieldCount; ++f)
        EXPECT_EQ(table.isCheckBoxColumn(tableColumn(f)),
                  Rule::kAttributes[static_cast<std::size_t>(f)].column.kind == CellKind::CheckBox)
            << f;
}

TYPED_TEST(CanColumnDeclarations, TheWriterWritesEachDeclaredColumnAsItsAttributeAndNothingElse) {
    using Rule = TypeParam;
    RuleTable table = newCanRuleTable<Rule>();
    for (int f = 0; f < Rule::FieldCount; ++f)
        table.setText(1, tableColumn(f), sample<Rule>(f));
    table.setText(1, tableColumn(Rule::CobId), "16"); // a rule in use

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(canRulesText(canRulesOf<Rule>(table)).c_str()));
    const pugi::xml_node row = doc.document_element().child(can_schema::kRow);
    ASSERT_TRUE(row);
    std::vector<std::string> written;
    for (const pugi::xml_attribute a : row.attributes())
        written.emplace_back(a.name());
    EXPECT_EQ(written, declaredFields<Rule>());
    for (int f = 0; f < Rule::FieldCount; ++f) {
        const char* field = Rule::kAttributes[static_cast<std::size_t>(f)].column.field;
        EXPECT_EQ(std::string(row.attribute(field).value()), table.text(1, tableColumn(f))) << field;
    }
}

TYPED_TEST(CanColumnDeclarations, TheReaderTakesEachDeclaredAttributeIntoItsColumnAndNoOther) {
    using Rule = TypeParam;
    std::string row = "<row";
    for (int f = 0; f < Rule::FieldCount; ++f)
        row += std::string(" ") + Rule::kAttributes[static_cast<std::size_t>(f)].column.field + "=\"" +
               sample<Rule>(f) + "\"";
    const std::string root = Rule::kRoot;
    const auto load = [&](const std::string& rows) {
        return canRuleTable(parseCanRules<Rule>("<" + root + ">" + rows + "</" + root + ">").rules);
    };

    const RuleTable table = load(row + " Unknown=\"u\"/>");
    for (int f = 0; f < Rule::FieldCount; ++f)
        EXPECT_EQ(table.text(1, tableColumn(f)), sample<Rule>(f))
            << Rule::kAttributes[static_cast<std::size_t>(f)].column.field;
    // An attribute that is not declared reaches no column: the row reads as one without attributes.
    EXPECT_TRUE(load("<row Unknown=\"u\" Other=\"5\"/>").sameData(load("<row/>")));
}

} // namespace
} // namespace zz
