#include "can/can_rule_table.h"

#include "common/text.h"

#include <algorithm>

namespace zz {

template <class Rule> RuleTable newCanRuleTable() {
    RuleTable table(RuleTableKind::Column, kCanRuleRows + 1, Rule::FieldCount + 1);
    for (int f = 0; f < Rule::FieldCount; ++f)
        table.setCheckBoxColumn(f + 1, Rule::kAttributes[static_cast<std::size_t>(f)].cell == CanCell::CheckBox);
    const Rule blank;
    for (int r = 1; r <= kCanRuleRows; ++r)
        for (int f = 0; f < Rule::FieldCount; ++f) table.setText(r, f + 1, blank.text[static_cast<std::size_t>(f)]);
    return table;
}

template <class Rule> RuleTable canRuleTable(const std::vector<Rule>& rules) {
    RuleTable table = newCanRuleTable<Rule>();
    for (std::size_t i = 0; i < rules.size() && i < static_cast<std::size_t>(kCanRuleRows); ++i)
        for (int f = 0; f < Rule::FieldCount; ++f)
            table.setText(static_cast<int>(i) + 1, f + 1, rules[i].text[static_cast<std::size_t>(f)]);
    return table;
}

template <class Rule> std::vector<Rule> canRulesOf(const RuleTable& table) {
    std::vector<Rule> rules;
    const int lastColumn = std::min(table.columnCount() - 1, static_cast<int>(Rule::FieldCount));
    for (int r = 1; r < table.rowCount() && !trimView(table.text(r, Rule::CobId + 1)).empty(); ++r) {
        Rule& rule = rules.emplace_back();
        for (int c = 1; c <= lastColumn; ++c) rule.text[static_cast<std::size_t>(c - 1)] = table.text(r, c);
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
