#pragma once
// The rule files CAN_Rec_Frames.xml (root Receive_Frames) and CAN_Send_Frames.xml (root
// Transmit_Frames): one `row` element per rule in table order, each field an attribute holding the text
// exactly as typed, then the top-level comment "SW_VERSION = 1.003".
//
// Reading: every child element of the root is a rule, whatever its name; each attribute is read on its
// own and a missing one takes its own default (CanReceiveRule/CanSendRule::kAttributes). At most
// kCanRuleRows rules are kept; `rowsInFile` tells how many the file held. A damaged file gives no rules
// and status Damaged, so the editor can warn before anything overwrites it.
//
// Writing: the rules in use (up to the first empty CobID), disabled ones included, replacing the file
// atomically. Defined for CanReceiveRule and CanSendRule.
#include "can/can_rules.h"
#include "common/load_status.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zz {

template <class Rule> struct CanRuleList {
    std::vector<Rule> rules;
    LoadStatus status = LoadStatus::Missing;
    std::size_t rowsInFile = 0;
    bool rowsBeyondTable() const { return rowsInFile > static_cast<std::size_t>(kCanRuleRows); }
};

template <class Rule> CanRuleList<Rule> loadCanRules(const std::filesystem::path& path);
// The same from bytes in memory (tests, fuzzing).
template <class Rule> CanRuleList<Rule> parseCanRules(std::string_view bytes);

template <class Rule>
SaveResult saveCanRules(const std::vector<Rule>& rules, const std::filesystem::path& path);
// The bytes saveCanRules writes.
template <class Rule> std::string canRulesText(const std::vector<Rule>& rules);

} // namespace zz
