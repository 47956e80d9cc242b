#pragma once
// The checks an editor runs on OK, over the rules in use (up to the first empty CobID). Disabled rules
// are skipped; for the others, in order: CobID (range chosen by the rule's own Type), Dimension 1..8,
// the time field (receive: TimeOut always; send: Time only with OnTimer "Y"), then Byte1..Byte<Dimension>
// (empty, "None" or a position below the limit, no two at one position). The first failure is returned as
// "Error row " + row number + the check's text. Defined for CanReceiveRule and CanSendRule.
#include "can/can_rules.h"
#include "common/message.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace zz {

template <class Rule> std::optional<CheckFailure> checkCanRules(const std::vector<Rule>& rules);

// A rule file as its editor would find it on OK: damaged (damagedFileMessage), failing a check, or
// holding rows beyond the editor's table (rowsBeyondTableMessage). A missing file is an empty, valid list.
template <class Rule> std::optional<CheckFailure> checkCanRuleFile(const std::filesystem::path& path);

} // namespace zz
