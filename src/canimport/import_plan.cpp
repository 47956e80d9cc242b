/*
 * Builds the import plan from decideCanImport's verdicts, and writes a plan that fits into the
 * project. planCanImport lays out each chosen message in database order. A refused message keeps
 * only its signal list, carried nowhere. An imported one gets variables through planSignals, with
 * one DirectionState per direction shared across messages, and then a rule through planRule. A
 * replacement reuses its earlier rule row, and a new message takes the next row after the used
 * ones. The limits are checked against the totals afterwards, and applyCanImport clears the freed
 * rows before putting the planned rules and variables at their rows and slots.
 */
#include "canimport/import_plan.h"

#include "canimport/import_decision.h"
#include "canimport/import_signals.h"
#include "canimport/import_text.h"
#include "catalog/entries.h"

#include <algorithm>

namespace zz {
namespace {

bool receivesFrom(const CanMessage& m, const std::string& node) {
    for (const CanSignal& s : m.signals)
        if (std::find(s.receivers.begin(), s.receivers.end(), node) != s.receivers.end()) return true;
    return false;
}

} // namespace

std::optional<CanImportDirection> nodeDirection(const CanMessage& m, const std::string& node) {
    if (node.empty()) return std::nullopt;
    // The sender test comes first, so a node that sends the message and also receives one of its
    // signals sends it.
    if (m.sender == node) return CanImportDirection::Send;
    if (receivesFrom(m, node)) return CanImportDirection::Receive;
    return std::nullopt;
}

int importBlockLimit(Direction d) {
    // Receive rules fill the Slave to Master block, so that block's reach is the receive rule's
    // position limit.
    return d == Direction::SlaveToMaster ? CanReceiveRule::kPositionLimit : CanSendRule::kPositionLimit;
}

std::vector<Message> CanImportPlan::overLimits() const {
    std::vector<Message> over;
    for (const ImportLimit& l : limits)
        if (l.over()) over.push_back(l.text);
    return over;
}

bool CanImportPlan::fits() const {
    return std::none_of(limits.begin(), limits.end(), [](const ImportLimit& l) { return l.over(); });
}

int CanImportPlan::importedCount() const {
    return static_cast<int>(
        std::count_if(messages.begin(), messages.end(), [](const PlannedMessage& m) { return m.imported; }));
}

CanImportPlan planCanImport(const CanDatabase& db, const CanImportChoice& choice,
                            const CanImportTables& project) {
    CanImportPlan plan;
    const ImportDecisions decisions = decideCanImport(db, choice, project);
    plan.keptVariables = decisions.keptVariables;
    // Each direction may take a name for every signal of the messages chosen for it.
    std::array<std::size_t, 2> signalCounts{};
    // Refused messages count too, so each direction's budget covers every chosen message, not only
    // the imported ones.
    for (const MessageDecision& decision : decisions.messages)
        signalCounts[directionIndex(variableDirection(decision.direction))] +=
            db.messages[decision.place].signals.size();
    std::array<DirectionState, 2> dirs = {
        DirectionState(project.variables.slaveToMaster, plan.keptVariables[0], signalCounts[0]),
        DirectionState(project.variables.masterToSlave, plan.keptVariables[1], signalCounts[1])};
    // Used rows of each rule table. Each new message raises its side's count and a replacement
    // does not, so these end as the rule totals checked below.
    std::array<int, 2> rules = {static_cast<int>(usedRuleCount(project.receive)),
                                static_cast<int>(usedRuleCount(project.send))};
    // The loop emplaces exactly one entry per decision, so this reservation is enough.
    plan.messages.reserve(decisions.messages.size());
    for (const MessageDecision& decision : decisions.messages) {
        const CanMessage& m = db.messages[decision.place];
        // Built in its place: a planned message holds both rule forms, dozens of texts to move.
        PlannedMessage& p = plan.messages.emplace_back();
        p.name = m.name;
        p.id = m.id;
        p.extended = takenAsExtended(m);
        // Set only for an identifier above 2047 without the flag; 3000 becomes extended by range
        // and gets a note in its reason.
        p.extendedByRange = p.extended && !m.extended;
        p.direction = decision.direction;
        if (decision.verdict == ImportVerdict::Refuse) {
            p.reason = decision.reason;
            // Every signal is still listed, carried nowhere but with its file decode and frame
            // place, so the user sees what was left out; the message gets no rule and no
            // variables.
            for (const CanSignal& s : m.signals)
                p.signals.push_back({s.name, SignalCarriage::None,
                                     Message::entry(kEntryImportMessageNotImported), -1, fileDecode(s),
                                     framePlace(s)});
            continue;
        }
        const std::size_t d = directionIndex(variableDirection(p.direction));
        BytePositions positions{};
        // planSignals fills positions and planRule below reads them, so these two calls must stay
        // in this order.
        planSignals(m, p, dirs[d], positions);
        p.imported = true;
        if (p.extendedByRange) p.reason = Message::entry(kEntryImportTakenAsExtended);
        if (decision.verdict == ImportVerdict::Replace) {
            const PreviousImport& before = project.imported[*decision.before];
            p.replaces = decision.before;
            // The earlier import's 1-based row becomes this plan's 0-based row; decideCanImport
            // lets a replacement through only while that row lies within the used rows.
            p.ruleRow = before.ruleRow - 1;
            // Joins a taken-as-extended note and the replace note with "; ".
            if (!p.reason.empty()) p.reason.then("; ");
            p.reason.then(kEntryImportReplaces)
                .then(importRuleName(before.direction, before.ruleRow))
                .then(kEntryImportAndIts)
                .count(static_cast<long long>(before.variables.size()), kEntryImportVariable1,
                       kEntryImportVariables);
        } else {
            // Takes the row after the used ones and advances the count: 5 used rows give row 5 and
            // a count of 6.
            p.ruleRow = rules[d]++;
        }
        planRule(m, positions, choice.timeoutFactor, p);
    }

    // An entry that names nothing and stands in both lists is reported twice, once for each list.
    for (const auto* list : {&choice.receive, &choice.send})
        for (const std::string& entry : *list)
            if (std::none_of(db.messages.begin(), db.messages.end(),
                             [&](const CanMessage& m) { return namesMessage(entry, m); }))
                plan.unmatched.push_back(entry);
    auto limit = [&](Message what, std::int64_t count, CatalogEntry ofAtMost, int most) {
        plan.limits.push_back(
            {what.then(std::to_string(count)).then(ofAtMost).then(std::to_string(most)), count, most});
    };
    limit(Message::entry(kEntryImportReceiveRules), rules[0], kEntryImportOfAtMost, kCanRuleRows);
    limit(Message::entry(kEntryImportSendRules), rules[1], kEntryImportOfAtMost, kCanRuleRows);
    for (const Direction d : kDirections) {
        const DirectionState& state = dirs[directionIndex(d)];
        const std::string tag(directionTag(d));
        limit(Message::literal(tag).then(kEntryImportVariablesOf), state.slots, kEntryImportOfAtMost,
              kVariableSlots);
        // state.end is the data block's length in bytes; a length of exactly 1 takes the singular
        // text.
        limit(Message::literal(tag).then(kEntryImportDataBlock), state.end,
              state.end == 1 ? kEntryImportByteOfAtMost : kEntryImportBytesOfAtMost, importBlockLimit(d));
    }
    return plan;
}

void applyCanImport(const CanImportPlan& plan, CanImportTables& project) {
    // Rows past the used ones are dropped, so put below grows a table only as far as a new row
    // needs.
    project.receive.resize(usedRuleCount(project.receive));
    project.send.resize(usedRuleCount(project.send));
    // The rows of re-imported messages, and slots below the list, make room for the new rows.
    for (const Direction d : kDirections) {
        VariableTable& table = project.variables.table(d);
        // The table keeps its size; every row from keptVariables on is reset, which frees the
        // replaced messages' variables before the new rows are written.
        std::fill(table.begin() + plan.keptVariables[directionIndex(d)], table.end(), VariableRow());
    }
    auto put = [](auto& rules, std::size_t row, const auto& rule) {
        if (rules.size() <= row) rules.resize(row + 1);
        rules[row] = rule;
    };
    for (const PlannedMessage& p : plan.messages) {
        // A refused message writes nothing, so its rule and variables stay as they were.
        if (!p.imported) continue;
        const auto row = static_cast<std::size_t>(p.ruleRow);
        if (p.direction == CanImportDirection::Receive)
            put(project.receive, row, p.receiveRule);
        else
            put(project.send, row, p.sendRule);
        VariableTable& table = project.variables.table(variableDirection(p.direction));
        for (const PlannedVariable& v : p.variables) {
            // A slot past the table's end grows the table, and the gap is filled with default
            // rows.
            if (static_cast<std::size_t>(v.slot) >= table.size())
                table.resize(static_cast<std::size_t>(v.slot) + 1);
            table[static_cast<std::size_t>(v.slot)] = v.row;
        }
    }
}

} // namespace zz
