#include "can/can_rule_checks.h"

#include "can/can_rule_file.h"
#include "catalog/file_messages.h"
#include "common/int_text.h"
#include "common/text.h"

namespace zz {
namespace {

bool inRange(std::string_view text, std::int32_t low, std::int32_t high) {
    const std::int32_t v = toInt32(text, -1);
    return v >= low && v <= high;
}

template <class Rule> std::optional<CheckFailure> checkRule(const Rule& rule, int rowNumber) {
    const auto& e = Rule::kEntries;
    const auto& t = rule.text;
    // A failure at the rule's field, placed at its column of the editor's table (the field after the
    // row number).
    const auto fail = [&](int entry, int field) {
        return CheckFailure(Message::row(e.errorRow, rowNumber, entry), FailurePlace{0, rowNumber, field + 1});
    };

    const bool standard = trimView(t[Rule::Type]) == kCanTypeStandard;
    if (!inRange(t[Rule::CobId], 0, standard ? kCanMaxStandardId : kCanMaxExtendedId))
        return fail(standard ? e.cobIdStandard : e.cobIdExtended, Rule::CobId);
    const std::int32_t dim = toInt32(t[Rule::Dim], -1);
    if (dim < 1 || dim > kCanFrameBytes) return fail(e.dimension, Rule::Dim);
    const bool timeChecked = Rule::kTimeOnlyWithYes < 0 || canCellIsYes(t[Rule::kTimeOnlyWithYes]);
    if (timeChecked && !inRange(t[Rule::kTimeField], 0, kCanMaxTimeMs)) return fail(e.time, Rule::kTimeField);
    for (int k = 0; k < dim; ++k) {
        const std::string& cell = t[static_cast<std::size_t>(Rule::Byte1 + k)];
        const std::string_view shown = trimView(cell);
        if (shown.empty() || shown == "None") continue;
        if (!inRange(cell, 0, Rule::kPositionLimit - 1)) {
            CheckFailure failure = fail(e.bytes[static_cast<std::size_t>(k)], Rule::Byte1 + k);
            failure.then(std::to_string(Rule::kPositionLimit - 1)).then(e.orNone);
            return failure;
        }
    }
    return std::nullopt;
}

} // namespace

template <class Rule> std::optional<CheckFailure> checkCanRules(const std::vector<Rule>& rules) {
    const std::size_t used = usedRuleCount(rules);
    for (std::size_t i = 0; i < used; ++i) {
        if (!canCellIsYes(rules[i].text[Rule::Enable])) continue;
        if (auto failure = checkRule(rules[i], static_cast<int>(i) + 1)) return failure;
    }
    return std::nullopt;
}

template <class Rule> std::optional<CheckFailure> checkCanRuleFile(const std::filesystem::path& path) {
    const auto list = loadCanRules<Rule>(path);
    if (list.status == LoadStatus::Damaged) return damagedFileMessage(path);
    if (auto failure = checkCanRules(list.rules)) return failure;
    if (list.rowsBeyondTable()) return rowsBeyondTableMessage(path);
    return std::nullopt;
}

template std::optional<CheckFailure> checkCanRuleFile<CanReceiveRule>(const std::filesystem::path&);
template std::optional<CheckFailure> checkCanRuleFile<CanSendRule>(const std::filesystem::path&);
template std::optional<CheckFailure> checkCanRules(const std::vector<CanReceiveRule>&);
template std::optional<CheckFailure> checkCanRules(const std::vector<CanSendRule>&);

} // namespace zz
