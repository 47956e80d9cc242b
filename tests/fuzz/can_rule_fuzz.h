#pragma once
// A CAN rule file: parsed from memory, checked as its editor does on OK, written with the save's own
// writer, and parsed again to the same rules in use.
#include "can/can_rule_checks.h"
#include "can/can_rule_file.h"
#include "fuzz_input.h"

#include <cstdlib>

namespace zz::fuzz {

template <class Rule> int fuzzCanRuleFile(const std::uint8_t* data, std::size_t size) {
    const CanRuleList<Rule> loaded = parseCanRules<Rule>(asText(data, size));
    (void)checkCanRules(loaded.rules);
    const CanRuleList<Rule> again = parseCanRules<Rule>(canRulesText(loaded.rules));
    const std::size_t used = usedRuleCount(loaded.rules);
    if (again.status != LoadStatus::Loaded || again.rules.size() != used) std::abort();
    for (std::size_t i = 0; i < used; ++i)
        if (again.rules[i].text != loaded.rules[i].text) std::abort();
    return 0;
}

} // namespace zz::fuzz
