/*
 * Checks the rules in use one by one and stops at the first failure, which carries the catalog
 * message and the table cell to select. checkRule reads every limit, time field and catalog entry
 * from the Rule type's static declarations, so one body serves both directions. checkCanRuleFile
 * loads the file first, then reports in turn damage, a failing rule, and rows beyond the table.
 */
#include "can/can_rule_checks.h"

#include "can/can_rule_file.h"
#include "catalog/file_messages.h"
#include "common/int_text.h"
#include "common/text.h"

#include <array>

namespace zz {
namespace {

// A text that is not a number reads as -1, so it fails any range starting at 0, as every call here
// does.
bool inRange(std::string_view text, std::int32_t low, std::int32_t high) {
    const std::int32_t v = toInt32(text, -1);
    return v >= low && v <= high;
}

template <class Rule> std::optional<CheckFailure> checkRule(const Rule& rule, int rowNumber) {
    const auto& e = Rule::kEntries;
    const auto& t = rule.text;
    // A failure at the rule's field, placed at its column of the editor's table (the field after the
    // row number).
    const auto fail = [&](CatalogEntry entry, int field) {
        return CheckFailure(Message::row(e.errorRow, rowNumber, entry),
                            FailurePlace{0, rowNumber, field + 1});
    };

    // Any Type other than the standard text, empty included, gets the extended range.
    const bool standard = trimView(t[Rule::Type]) == kCanTypeStandard;
    if (!inRange(t[Rule::CobId], 0, standard ? kCanMaxStandardId : kCanMaxExtendedId))
        return fail(standard ? e.cobIdStandard : e.cobIdExtended, Rule::CobId);
    const std::int32_t dim = toInt32(t[Rule::Dim], -1);
    if (dim < 1 || dim > kCanFrameBytes) return fail(e.dimension, Rule::Dim);
    // Receive rules declare -1 and are always checked; send rules check Time only when OnTimer is
    // on.
    const bool timeChecked = Rule::kTimeOnlyWithYes < 0 || canCellIsYes(t[Rule::kTimeOnlyWithYes]);
    if (timeChecked && trimView(t[Rule::kTimeField]).empty()) return fail(e.timeEmpty, Rule::kTimeField);
    if (timeChecked && !inRange(t[Rule::kTimeField], 0, kCanMaxTimeMs)) return fail(e.time, Rule::kTimeField);
    std::array<std::int32_t, kCanFrameBytes> positions{};
    for (int k = 0; k < dim; ++k) {
        const std::string& cell = t[static_cast<std::size_t>(Rule::Byte1 + k)];
        const std::string_view shown = trimView(cell);
        // -1 marks an empty or None byte, so the duplicate search below passes over it.
        positions[static_cast<std::size_t>(k)] = -1;
        if (shown.empty() || shown == "None") continue;
        if (!inRange(cell, 0, Rule::kPositionLimit - 1)) {
            CheckFailure failure = fail(e.bytes[static_cast<std::size_t>(k)], Rule::Byte1 + k);
            // For a receive rule the message ends with 1999 and then the or-None entry.
            failure.then(std::to_string(Rule::kPositionLimit - 1)).then(e.orNone);
            return failure;
        }
        positions[static_cast<std::size_t>(k)] = toInt32(cell, -1);
    }
    // Two bytes of one frame at one position: a received frame would overwrite its own byte, and the
    // data map calls it an error in both directions. Shown at the second of the two.
    for (int k = 1; k < dim; ++k) {
        const std::int32_t p = positions[static_cast<std::size_t>(k)];
        for (int j = 0; p >= 0 && j < k; ++j) {
            if (positions[static_cast<std::size_t>(j)] != p) continue;
            CheckFailure failure = fail(e.samePosition, Rule::Byte1 + k);
            // Example: Byte2 and Byte5 both at 10 give j = 1 and k = 4, so the message names Byte2
            // and Byte5 at Byte5's column.
            failure.then(std::to_string(j + 1)).then(kEntryAndByte).then(std::to_string(k + 1));
            return failure;
        }
    }
    return std::nullopt;
}

} // namespace

template <class Rule> std::optional<CheckFailure> checkCanRules(const std::vector<Rule>& rules) {
    const std::size_t used = usedRuleCount(rules);
    for (std::size_t i = 0; i < used; ++i) {
        // A disabled rule is skipped but keeps its place, so row numbers stay those of the
        // editor's table.
        if (!canCellIsYes(rules[i].text[Rule::Enable])) continue;
        if (auto failure = checkRule(rules[i], static_cast<int>(i) + 1)) return failure;
    }
    return std::nullopt;
}

template <class Rule> std::optional<CheckFailure> checkCanRuleFile(const std::filesystem::path& path) {
    const auto list = loadCanRules<Rule>(path);
    if (list.status == LoadStatus::Damaged) return damagedFileMessage(path);
    if (auto failure = checkCanRules(list.rules)) return failure;
    // Rows beyond the table are reported only when every kept rule passes.
    if (list.rowsBeyondTable()) return rowsBeyondTableMessage(path);
    return std::nullopt;
}

template std::optional<CheckFailure> checkCanRuleFile<CanReceiveRule>(const std::filesystem::path&);
template std::optional<CheckFailure> checkCanRuleFile<CanSendRule>(const std::filesystem::path&);
template std::optional<CheckFailure> checkCanRules(const std::vector<CanReceiveRule>&);
template std::optional<CheckFailure> checkCanRules(const std::vector<CanSendRule>&);

} // namespace zz
