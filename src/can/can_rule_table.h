#pragma once
// The CAN rules as the editor's rule table: a column table of kCanRuleRows data rows, tableColumn(f)
// holding field f of rule f's struct (column 0 the row number), the Y/N fields as check-box columns.
// Defined for CanReceiveRule and CanSendRule.
#include "can/can_rules.h"
#include "editing/rule_table.h"

#include <vector>

namespace zz {

// An empty table: every row enabled ("Y") and otherwise blank.
template <class Rule> RuleTable newCanRuleTable();
// An empty table filled from the top with `rules` (at most kCanRuleRows of them).
template <class Rule> RuleTable canRuleTable(const std::vector<Rule>& rules);
// The rules in use, read from the top until the first row whose CobID, trimmed, is empty.
template <class Rule> std::vector<Rule> canRulesOf(const RuleTable& table);

} // namespace zz
