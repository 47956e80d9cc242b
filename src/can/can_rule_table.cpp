/*
 * Converts between rule vectors and the editor's RuleTable, column tableColumn(f) holding field f.
 * Each filled table starts from newCanRuleTable, so rows past the given rules keep the blank
 * rule's texts; canRulesOf reads back only up to the first blank CobID.
 */
#include "can/can_rule_table.h"

#include "common/text.h"

#include <algorithm>

namespace zz {

template <class Rule> RuleTable newCanRuleTable() {
    // One row more than the rules: row 0 holds no rule, and data rows run 1..kCanRuleRows.
    RuleTable table(RuleTableKind::Column, kCanRuleRows + 1, tableColumn(Rule::FieldCount));
    for (int f = 0; f < Rule::FieldCount; ++f)
        table.setCheckBoxColumn(tableColumn(f), Rule::kAttributes[static_cast<std::size_t>(f)].column.kind ==
                                                    CellKind::CheckBox);
    // A default rule's texts: Enable is kYes and every other field is empty.
    const Rule blank;
    for (int r = 1; r <= kCanRuleRows; ++r)
        for (int f = 0; f < Rule::FieldCount; ++f)
            table.setText(r, tableColumn(f), blank.text[static_cast<std::size_t>(f)]);
    return table;
}

template <class Rule> RuleTable canRuleTable(const std::vector<Rule>& rules) {
    RuleTable table = newCanRuleTable<Rule>();
    for (std::size_t i = 0; i < rules.size() && i < static_cast<std::size_t>(kCanRuleRows); ++i)
        for (int f = 0; f < Rule::FieldCount; ++f)
            table.setText(static_cast<int>(i) + 1, tableColumn(f),
                          rules[i].text[static_cast<std::size_t>(f)]);
    return table;
}

template <class Rule> std::vector<Rule> canRulesOf(const RuleTable& table) {
    std::vector<Rule> rules;
    // A table with fewer columns leaves the rule's remaining fields at their defaults.
    const int fields = std::min(table.columnCount() - tableColumn(0), static_cast<int>(Rule::FieldCount));
    // Rows 1 to 3 filled, row 4 blank and row 5 filled give three rules.
    for (int r = 1; r < table.rowCount() && !trimView(table.text(r, tableColumn(Rule::CobId))).empty(); ++r) {
        Rule& rule = rules.emplace_back();
        for (int f = 0; f < fields; ++f)
            rule.text[static_cast<std::size_t>(f)] = table.text(r, tableColumn(f));
    }
    return rules;
}

template RuleTable newCanRuleTable<CanReceiveRule>();
template RuleTable newCanRuleTable<CanSendRule>();
template RuleTable canRuleTable(const std::vector<CanReceiveRule>&);
template RuleTable canRuleTable(const std::vector<CanSendRule>&);
template std::vector<CanReceiveRule> canRulesOf<CanReceiveRule>(const RuleTable&);
template std::vector<CanSendRule> canRulesOf<CanSendRule>(const RuleTable&);

} // namespace zz
