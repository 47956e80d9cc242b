/*
 * Counts the leading rules with a non-blank CobID and reads Y/N cells, instantiated for both rule
 * types.
 */
#include "can/can_rules.h"

#include "common/text.h"

namespace zz {

template <class Rule> std::size_t usedRuleCount(const std::vector<Rule>& rules) {
    std::size_t n = 0;
    while (n < rules.size() && !trimView(rules[n].text[Rule::CobId]).empty())
        ++n;
    return n;
}

// Trimming and upper-casing let " y " count as on.
bool canCellIsYes(std::string_view enableText) {
    return upperAZ(trimView(enableText)) == can_schema::kYes;
}

template std::size_t usedRuleCount(const std::vector<CanReceiveRule>&);
template std::size_t usedRuleCount(const std::vector<CanSendRule>&);

} // namespace zz
