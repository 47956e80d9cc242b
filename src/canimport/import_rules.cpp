/*
 * Builds the text cells of one CAN rule row for a planned message. planRule picks the receive or
 * send rule by the message's direction, fills the cells both rules share through fillRule, then
 * sets the timing cells from the message's cycle time. canIdText and fitName shape the identifier
 * and mnemonic texts.
 */
#include "canimport/import_rules.h"

#include "common/hex_text.h"
#include "common/text.h"

#include <algorithm>

namespace zz {
namespace {

// Filled in its place: a rule is a row of texts, each one to move otherwise.
template <class Rule>
void fillRule(const CanMessage& m, const PlannedMessage& p, const BytePositions& positions, Rule& rule) {
    rule.text[Rule::CobId] = canIdText(p.id, p.extended);
    rule.text[Rule::Type] = p.extended ? kCanTypeExtended : kCanTypeStandard;
    rule.text[Rule::Dim] = std::to_string(m.length);
    for (int k = 0; k < kCanFrameBytes; ++k) {
        const auto& at = positions[static_cast<std::size_t>(k)];
        // A byte past the message's length gets an empty cell, a byte inside it that no variable
        // takes gets "None", any other byte gets its block position; with length 3 and positions
        // {10, none, 12}, bytes 1..3 read "10", "None", "12" and bytes 4 on stay empty.
        rule.text[Rule::Byte1 + k] = k >= m.length ? "" : at ? std::to_string(*at) : "None";
    }
    rule.text[Rule::Mnemonic] = fitName(m.name);
}

} // namespace

std::string canIdText(std::uint32_t id, bool extended) {
    // Extended identifiers are written as "0x" and hexUpper with width 8; standard ones stay
    // decimal.
    return extended ? "0x" + hexUpper(id, 8) : std::to_string(id);
}

std::string fitName(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    const std::string_view kept = trimView(out);
    // The trimmed view's offset into `out`; the tail is erased first so that this offset still
    // marks where the kept text begins.
    const auto front = static_cast<std::size_t>(kept.data() - out.data());
    out.erase(front + kept.size());
    out.erase(0, front);
    return out;
}

void planRule(const CanMessage& m, const BytePositions& positions, int timeoutFactor, PlannedMessage& p) {
    if (p.direction == CanImportDirection::Receive) {
        fillRule(m, p, positions, p.receiveRule);
        const std::int64_t timeOut =
            m.cycleTimeMs ? std::clamp<std::int64_t>(*m.cycleTimeMs, 0, kCanMaxTimeMs) * timeoutFactor : 0;
        p.receiveRule.text[CanReceiveRule::TimeOut] =
            std::to_string(std::clamp<std::int64_t>(timeOut, 0, kCanMaxTimeMs));
    } else {
        fillRule(m, p, positions, p.sendRule);
        // A positive cycle time sends on the timer at that time; zero or no cycle time sends on
        // change with Time "0".
        const bool timed = m.cycleTimeMs && *m.cycleTimeMs > 0;
        p.sendRule.text[CanSendRule::OnChange] = timed ? can_schema::kNo : can_schema::kYes;
        p.sendRule.text[CanSendRule::OnCMD] = can_schema::kNo;
        p.sendRule.text[CanSendRule::OnTimer] = timed ? can_schema::kYes : can_schema::kNo;
        p.sendRule.text[CanSendRule::Time] =
            timed ? std::to_string(std::min<std::int64_t>(*m.cycleTimeMs, kCanMaxTimeMs)) : "0";
    }
}

} // namespace zz
