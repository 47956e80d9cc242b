/*
 * Turns a database and the user's choice into one verdict per chosen message, checked against what
 * the project already holds. decideCanImport walks the messages in database order. chosenDirection
 * picks each message's direction, and the first fault found then wins: a message named in both
 * lists, a frame already chosen, an identifier or length a rule cannot take, or an earlier import
 * made the other way or edited by hand since. Replacements are gathered per direction as the
 * variable rows they would free. A last pass keeps them only when those rows are the tail of the
 * list.
 */
#include "canimport/import_decision.h"

#include "canimport/import_text.h"
#include "catalog/entries.h"
#include "common/int_text.h"
#include "common/text.h"
#include "ethercat/layout.h"

#include <algorithm>
#include <set>

namespace zz {
namespace {

bool listed(const std::vector<std::string>& list, const CanMessage& m) {
    return std::any_of(list.begin(), list.end(),
                       [&](const std::string& entry) { return namesMessage(entry, m); });
}

std::optional<CanImportDirection> chosenDirection(const CanMessage& m, std::size_t place,
                                                  const CanImportChoice& choice, Message& reason) {
    // A non-empty pick overrules the lists and the node; a database with more messages than the
    // pick has entries leaves the extra messages out.
    if (!choice.picked.empty()) return place < choice.picked.size() ? choice.picked[place] : std::nullopt;
    const bool receive = listed(choice.receive, m);
    const bool send = listed(choice.send, m);
    // The direction returned here does not matter, since the reason set beside it makes
    // decideCanImport refuse the message.
    if (receive && send) {
        reason = Message::entry(kEntryImportBothDirections);
        return CanImportDirection::Receive;
    }
    if (receive) return CanImportDirection::Receive;
    if (send) return CanImportDirection::Send;
    // Neither list names it, so the node decides; with no node the message is left out.
    return nodeDirection(m, choice.node);
}

// Why the message itself cannot become a rule; empty when it can.
Message messageFault(const CanMessage& m) {
    // The identifier is checked before the length, so a message with both faults reports the
    // identifier; a length above kCanFrameBytes is reported as CAN FD.
    if (m.id > static_cast<std::uint32_t>(kCanMaxExtendedId))
        return Message::entry(kEntryImportIdentifier)
            .then(canIdText(m.id, true))
            .then(kEntryImportBeyond29Bits);
    if (m.length > kCanFrameBytes)
        return Message::entry(kEntryImportCanFd).then(std::to_string(m.length)).then(kEntryImportAtMost8);
    if (m.length < 1) return Message::entry(kEntryImportNoDataBytes);
    return {};
}

// Frames are matched as takenAsExtended judges them, so 3000 without the flag in the database
// matches an earlier extended 3000.
std::optional<std::size_t> previousImport(const CanImportTables& project, const CanMessage& m) {
    for (std::size_t i = 0; i < project.imported.size(); ++i)
        if (project.imported[i].id == m.id && project.imported[i].extended == takenAsExtended(m)) return i;
    return std::nullopt;
}

Message importedBefore(const PreviousImport& before, CatalogEntry why) {
    return Message::entry(kEntryImportImportedBefore)
        .then(importRuleName(before.direction, before.ruleRow))
        .then(why);
}

template <class Rule> bool ruleHolds(const std::vector<Rule>& rules, const PreviousImport& before) {
    // ruleRow is 1-based; with ruleRow 0 the subtraction wraps to a huge row, but the first test
    // returns before that row is used.
    const std::size_t row = static_cast<std::size_t>(before.ruleRow - 1);
    if (before.ruleRow < 1 || row >= usedRuleCount(rules)) return false;
    // The rule still holds the import only while its CobId text parses to the same identifier; the
    // extended flag is not compared.
    const auto id = parseInt64(rules[row].text[Rule::CobId]);
    return id && *id == static_cast<std::int64_t>(before.id);
}

// The rows of the earlier import's variables, found by name among the first `rows` of its list; none
// when its rule row no longer holds it or a variable is gone or renamed: changed by hand since.
std::optional<std::vector<int>> previousRows(const CanImportTables& project, const PreviousImport& before,
                                             int rows) {
    const bool holds = before.direction == CanImportDirection::Receive ? ruleHolds(project.receive, before)
                                                                       : ruleHolds(project.send, before);
    const VariableTable& table = project.variables.table(variableDirection(before.direction));
    std::vector<int> found;
    // Every matching row is counted, so a name held by two rows adds two entries, and the size
    // test below compares matches with names.
    for (const std::string& name : before.variables)
        for (int i = 0; i < rows; ++i)
            if (trimView(table[static_cast<std::size_t>(i)].name) == name) found.push_back(i);
    if (!holds || found.size() != before.variables.size()) return std::nullopt;
    return found;
}

} // namespace

bool namesMessage(std::string_view entry, const CanMessage& m) {
    const std::string_view e = trimView(entry);
    // After trimming, "all" names every message and a name must match exactly; otherwise the entry
    // must parse as an integer equal to the identifier.
    if (e == "all" || e == m.name) return true;
    const auto id = parseInt64(e);
    return id && *id == static_cast<std::int64_t>(m.id);
}

ImportDecisions decideCanImport(const CanDatabase& db, const CanImportChoice& choice,
                                const CanImportTables& project) {
    ImportDecisions out;
    // Until the replacements are settled, every existing row of each list counts as kept.
    for (const Direction d : kDirections)
        out.keptVariables[directionIndex(d)] = variableListLength(project.variables.table(d));
    // The rows each direction's replacements would free, and who frees them.
    std::array<std::set<int>, 2> freed;
    std::array<std::vector<std::size_t>, 2> replacing;
    // Frames that already have a decision, as (identifier, taken as extended).
    std::set<std::pair<std::uint32_t, bool>> chosenFrames;
    for (std::size_t place = 0; place < db.messages.size(); ++place) {
        const CanMessage& m = db.messages[place];
        Message reason;
        const auto direction = chosenDirection(m, place, choice, reason);
        // A message with no direction gets no decision, so out.messages holds only the chosen
        // ones.
        if (!direction) continue;
        MessageDecision& decision = out.messages.emplace_back();
        decision.place = place;
        decision.direction = *direction;
        decision.before = previousImport(project, m);
        // One rule per frame: 3000 without the extended flag is taken as the 29-bit frame 3000 too.
        const bool fresh = chosenFrames.emplace(m.id, takenAsExtended(m)).second;
        // Reasons are tried in order and the first one stays: both lists, then a repeated frame,
        // then a fault of the message itself, then the checks against the earlier import.
        if (reason.empty() && !fresh) reason = Message::entry(kEntryImportSameIdentifier);
        if (reason.empty()) reason = messageFault(m);
        const std::size_t d = directionIndex(variableDirection(*direction));
        if (reason.empty() && decision.before) {
            const PreviousImport& before = project.imported[*decision.before];
            if (before.direction != *direction) {
                reason = importedBefore(before, kEntryImportOtherWay);
            } else if (const auto rows = previousRows(project, before, out.keptVariables[d]); !rows) {
                reason = importedBefore(before, kEntryImportChangedByHand);
            } else {
                freed[d].insert(rows->begin(), rows->end());
                // Stored as an index into out.messages, so the pass after the loop can refuse them
                // all together.
                replacing[d].push_back(out.messages.size() - 1);
            }
        }
        decision.verdict = !reason.empty()   ? ImportVerdict::Refuse
                           : decision.before ? ImportVerdict::Replace
                                             : ImportVerdict::New;
        decision.reason = std::move(reason);
    }
    // Taking the replaced variables away must move no row made by hand: together they are the list's last
    // rows, or every replacement of that direction is refused.
    for (std::size_t d = 0; d < 2; ++d) {
        if (freed[d].empty()) continue;
        const int first = *freed[d].begin();
        // Freed rows all lie below keptVariables and the set holds each row once, so the counts
        // agree only when the freed rows are exactly the tail. With kept 10, freed {7,8,9} gives 3
        // == 10 - 7 and keeps 7 rows; freed {6,8,9} gives 3 != 4 and refuses.
        if (static_cast<int>(freed[d].size()) == out.keptVariables[d] - first) {
            out.keptVariables[d] = first;
            continue;
        }
        // Every replacement of the direction is refused, even one whose own rows sat at the end,
        // and keptVariables stays at the full length.
        for (const std::size_t i : replacing[d]) {
            MessageDecision& decision = out.messages[i];
            decision.verdict = ImportVerdict::Refuse;
            decision.reason = importedBefore(project.imported[*decision.before], kEntryImportFollowedByHand);
        }
    }
    return out;
}

} // namespace zz
