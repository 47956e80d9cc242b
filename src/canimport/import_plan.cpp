#include "canimport/import_plan.h"

#include "candb/signal_bits.h"
#include "canimport/import_decision.h"
#include "canimport/import_text.h"
#include "catalog/entries.h"
#include "common/hex_text.h"
#include "common/int_text.h"
#include "common/text.h"
#include "ethercat/layout.h"
#include "ethercat/variable_types.h"

#include <algorithm>
#include <unordered_set>

namespace zz {
namespace {

SignalBytes byteSpan(const CanSignal& s) {
    return signalBytes(s.startBit, s.bitLength, s.littleEndian);
}

bool receivesFrom(const CanMessage& m, const std::string& node) {
    for (const CanSignal& s : m.signals)
        if (std::find(s.receivers.begin(), s.receivers.end(), node) != s.receivers.end()) return true;
    return false;
}

// A name the description file takes: control characters become blanks, and the ends are trimmed.
std::string fitName(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return trim(out);
}

// Names in use in one direction's variable list, so that each new one is unique there.
class NameBook {
  public:
    NameBook(const VariableTable& table, int rows) {
        for (int i = 0; i < rows; ++i)
            used_.insert(trim(table[i].name));
    }
    std::string take(const std::string& wanted, const std::string& messageName) {
        std::string name = fitName(wanted);
        if (!name.empty() && used_.insert(name).second) return name;
        name = fitName(messageName + "_" + wanted);
        const std::string base = name;
        for (int n = 2; name.empty() || !used_.insert(name).second; ++n)
            name = base + "_" + std::to_string(n);
        return name;
    }

  private:
    std::unordered_set<std::string> used_;
};

// One direction's variable list as it grows: the layout goes on from the project's own rows.
struct DirectionState {
    DirectionState(const VariableTable& table, int rows) : names(table, rows), slots(rows) {
        for (int i = 0; i < slots; ++i)
            take(layout.place(table[i].enabled, table[i].type, table[i].length), table[i].enabled,
                 table[i].type, table[i].length);
    }
    // Counts a placed variable into the block's extent.
    void take(const LayoutPlace& at, bool enabled, std::string_view type, std::string_view length) {
        if (enabled)
            end = std::max(end, at.position + std::max<std::int64_t>(1, variableByteSize(type, length)));
    }
    NameBook names;
    VariableLayout layout;
    int slots;
    std::int64_t end = 0; // first byte after the last variable
};

VariableRow variableRow(std::string_view type, const std::string& name, const std::string& mnemonic) {
    VariableRow row;
    row.type = std::string(type);
    VarSetLength(row, type);
    row.name = name;
    row.mnemonic = mnemonic;
    return row;
}

std::string_view integerType(int bits, bool isSigned) {
    switch (bits) {
    case 8:
        return isSigned ? "Int8" : "UInt8";
    case 16:
        return isSigned ? "Int16" : "UInt16";
    default:
        return isSigned ? "Int32" : "UInt32";
    }
}

SignalDecode fileDecode(const CanSignal& s) {
    SignalDecode d;
    d.startBit = s.startBit;
    d.bitLength = s.bitLength;
    d.littleEndian = s.littleEndian;
    d.isSigned = s.isSigned;
    d.isFloat = s.valueType != CanSignalValueType::Integer;
    d.factor = s.factor;
    d.offset = s.offset;
    d.unit = s.unit;
    d.minimum = s.minimum;
    d.maximum = s.maximum;
    d.valueNames = s.valueNames;
    d.multiplexor = s.multiplexor;
    d.multiplexValue = s.multiplexValue;
    return d;
}

FramePlace framePlace(const CanSignal& s) {
    return {s.startBit, s.littleEndian};
}

// Why a lone signal cannot be read from a variable as it is; empty when it can.
Message whyNotExact(const CanSignal& s) {
    if (s.multiplexValue) return Message::entry(kEntryImportMultiplexed);
    if (s.valueType == CanSignalValueType::Double) return Message::entry(kEntryImportDouble);
    if (s.valueType == CanSignalValueType::Float32 && s.bitLength != 32)
        return Message::entry(kEntryImportOddFloat);
    if (s.bitLength != 8 && s.bitLength != 16 && s.bitLength != 32)
        return Message::literal(std::to_string(s.bitLength)).then(kEntryImportNoTypeOfSize);
    const bool aligned = s.littleEndian ? s.startBit % 8 == 0 : s.startBit % 8 == 7;
    if (!aligned) return Message::entry(kEntryImportNotAligned);
    return {};
}

// The frame bytes first..last (0-based) as the user counts them: "2" or "2..4".
std::string byteNumbers(int first, int last) {
    return first == last ? std::to_string(first + 1)
                         : std::to_string(first + 1) + ".." + std::to_string(last + 1);
}

Message byteRange(int first, int last) {
    return Message::entry(first == last ? kEntryImportByte : kEntryImportByteRange)
        .then(byteNumbers(first, last));
}

// Plans one message's signals into variables; `positions` receives the data-block position of each
// frame byte that goes somewhere.
void planSignals(const CanMessage& m, PlannedMessage& p, DirectionState& dir,
                 std::array<std::optional<std::int64_t>, kCanFrameBytes>& positions) {
    struct Placed {
        const CanSignal* signal;
        int index;
        SignalBytes span;
    };
    std::vector<Placed> placed;
    p.signals.resize(m.signals.size());
    p.variables.reserve(m.signals.size());
    for (std::size_t i = 0; i < m.signals.size(); ++i) {
        const CanSignal& s = m.signals[i];
        PlannedSignal& ps = p.signals[i];
        ps.name = s.name;
        ps.decode = fileDecode(s);
        ps.frame = framePlace(s);
        if (!signalFits(s.startBit, s.bitLength, s.littleEndian, static_cast<std::size_t>(m.length))) {
            ps.reason = Message::entry(kEntryImportOutsideMessage)
                            .count(m.length, kEntryImportByte1, kEntryImportBytes);
            continue;
        }
        placed.push_back({&s, static_cast<int>(i), byteSpan(s)});
    }
    // Signals whose bytes overlap form one group, laid in frame order.
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.span.first != b.span.first ? a.span.first < b.span.first : a.index < b.index;
    });
    std::size_t g = 0;
    while (g < placed.size()) {
        std::size_t end = g + 1;
        int last = placed[g].span.last;
        while (end < placed.size() && placed[end].span.first <= last)
            last = std::max(last, placed[end++].span.last);
        const int first = placed[g].span.first;
        const std::vector<Placed> group(placed.begin() + static_cast<std::ptrdiff_t>(g),
                                        placed.begin() + static_cast<std::ptrdiff_t>(end));
        g = end;

        auto addVariable = [&](PlannedVariable v) {
            v.slot = dir.slots++;
            const LayoutPlace at = dir.layout.place(true, v.row.type, v.row.length);
            v.row.position = std::to_string(at.position);
            v.row.startBit = std::to_string(at.startBit);
            dir.take(at, true, v.row.type, v.row.length);
            p.variables.push_back(std::move(v));
            return at;
        };
        auto exactEntry = [](PlannedSignal& ps, int bit) {
            ps.carried = SignalCarriage::Exact;
            ps.decode.startBit = bit;
            ps.decode.littleEndian = true;
        };

        // A lone signal the master can read as it is.
        if (group.size() == 1 && group[0].signal->bitLength > 1 && whyNotExact(*group[0].signal).empty()) {
            const CanSignal& s = *group[0].signal;
            PlannedSignal& ps = p.signals[static_cast<std::size_t>(group[0].index)];
            const std::string_view type = s.valueType == CanSignalValueType::Float32
                                              ? std::string_view("Float32")
                                              : integerType(s.bitLength, s.isSigned);
            const HeldBytes held = exactHolding({first, last}, s.littleEndian, s.bitLength);
            PlannedVariable v{variableRow(type, dir.names.take(s.name, m.name), m.name + "." + s.name), held};
            const LayoutPlace at = addVariable(std::move(v));
            for (int k = first; k <= last; ++k)
                positions[static_cast<std::size_t>(k)] = at.position + held.offsetOf(k);
            exactEntry(ps, 0);
            ps.variable = static_cast<int>(p.variables.size()) - 1;
            ps.reason = Message::literal(std::string(type));
            if (held.reversed) ps.reason.then(kEntryImportMotorolaReversed);
            continue;
        }

        // Flags of one byte that take its bits 0 upwards: a run of Bools, when the layout starts the run
        // at bit 0 of a fresh byte.
        bool flags = first == last;
        for (const Placed& q : group)
            flags = flags && q.signal->bitLength == 1 && !q.signal->multiplexValue;
        if (flags) {
            std::vector<Placed> byBit = group;
            std::sort(byBit.begin(), byBit.end(), [](const Placed& a, const Placed& b) {
                return a.signal->startBit < b.signal->startBit;
            });
            for (std::size_t b = 0; flags && b < byBit.size(); ++b)
                flags = byBit[b].signal->startBit % 8 == static_cast<int>(b);
            VariableLayout probe = dir.layout;
            flags = flags && probe.place(true, "Bool", "1").startBit == 0;
            if (flags) {
                for (const Placed& q : byBit) {
                    PlannedSignal& ps = p.signals[static_cast<std::size_t>(q.index)];
                    const LayoutPlace at =
                        addVariable({variableRow("Bool", dir.names.take(q.signal->name, m.name),
                                                 m.name + "." + q.signal->name),
                                     exactHolding({first, first}, true, 1)});
                    positions[static_cast<std::size_t>(first)] = at.position;
                    exactEntry(ps, at.startBit);
                    ps.variable = static_cast<int>(p.variables.size()) - 1;
                    ps.reason = Message::entry(kEntryImportBoolAtBit).then(std::to_string(at.startBit));
                }
                continue;
            }
        }

        // Everything else: the covering bytes as they come, and a decode entry per signal.
        const std::string name =
            group.size() == 1 ? group[0].signal->name
                              : m.name + "_B" + std::to_string(first + 1) + "_" + std::to_string(last + 1);
        const HeldBytes held{first, last - first + 1, false};
        PlannedVariable v{
            variableRow("Array", dir.names.take(name, m.name),
                        m.name + (first == last ? " byte " : " bytes ") + byteNumbers(first, last)),
            held};
        v.row.length = std::to_string(held.count);
        const LayoutPlace at = addVariable(std::move(v));
        for (int k = first; k <= last; ++k)
            positions[static_cast<std::size_t>(k)] = at.position + held.offsetOf(k);
        for (const Placed& q : group) {
            PlannedSignal& ps = p.signals[static_cast<std::size_t>(q.index)];
            ps.carried = SignalCarriage::Decoded;
            ps.variable = static_cast<int>(p.variables.size()) - 1;
            ps.decode.startBit = q.signal->startBit - 8 * first;
            if (q.signal->multiplexValue)
                ps.reason = whyNotExact(*q.signal);
            else if (group.size() > 1)
                ps.reason = Message::entry(kEntryImportShares)
                                .then(byteRange(first, last))
                                .then(kEntryImportWithOthers);
            else if (q.signal->bitLength == 1)
                ps.reason =
                    Message::entry(kEntryImportFlagCannotSit).then(std::to_string(q.signal->startBit % 8));
            else
                ps.reason = whyNotExact(*q.signal);
        }
    }
}

} // namespace

std::string canIdText(std::uint32_t id, bool extended) {
    return extended ? "0x" + hexUpper(id, 8) : std::to_string(id);
}

namespace {

template <class Rule>
Rule ruleOf(const CanMessage& m, const PlannedMessage& p,
            const std::array<std::optional<std::int64_t>, kCanFrameBytes>& positions) {
    Rule rule;
    rule.text[Rule::CobId] = canIdText(p.id, p.extended);
    rule.text[Rule::Type] = p.extended ? kCanTypeExtended : kCanTypeStandard;
    rule.text[Rule::Dim] = std::to_string(m.length);
    for (int k = 0; k < kCanFrameBytes; ++k) {
        const auto& at = positions[static_cast<std::size_t>(k)];
        rule.text[Rule::Byte1 + k] = k >= m.length ? "" : at ? std::to_string(*at) : "None";
    }
    rule.text[Rule::Mnemonic] = fitName(m.name);
    return rule;
}

} // namespace

std::optional<CanImportDirection> nodeDirection(const CanMessage& m, const std::string& node) {
    if (node.empty()) return std::nullopt;
    if (m.sender == node) return CanImportDirection::Send;
    if (receivesFrom(m, node)) return CanImportDirection::Receive;
    return std::nullopt;
}

int importBlockLimit(Direction d) {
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
    std::array<DirectionState, 2> dirs = {
        DirectionState(project.variables.slaveToMaster, plan.keptVariables[0]),
        DirectionState(project.variables.masterToSlave, plan.keptVariables[1])};
    std::array<int, 2> rules = {static_cast<int>(usedRuleCount(project.receive)),
                                static_cast<int>(usedRuleCount(project.send))};
    plan.messages.reserve(decisions.messages.size());
    for (const MessageDecision& decision : decisions.messages) {
        const CanMessage& m = db.messages[decision.place];
        // Built in its place: a planned message holds both rule forms, dozens of texts to move.
        PlannedMessage& p = plan.messages.emplace_back();
        p.name = m.name;
        p.id = m.id;
        p.extended = takenAsExtended(m);
        p.extendedByRange = p.extended && !m.extended;
        p.direction = decision.direction;
        if (decision.verdict == ImportVerdict::Refuse) {
            p.reason = decision.reason;
            for (const CanSignal& s : m.signals)
                p.signals.push_back({s.name, SignalCarriage::None,
                                     Message::entry(kEntryImportMessageNotImported), -1, fileDecode(s),
                                     framePlace(s)});
            continue;
        }
        const std::size_t d = directionIndex(variableDirection(p.direction));
        std::array<std::optional<std::int64_t>, kCanFrameBytes> positions{};
        planSignals(m, p, dirs[d], positions);
        p.imported = true;
        if (p.extendedByRange) p.reason = Message::entry(kEntryImportTakenAsExtended);
        if (decision.verdict == ImportVerdict::Replace) {
            const PreviousImport& before = project.imported[*decision.before];
            p.replaces = decision.before;
            p.ruleRow = before.ruleRow - 1;
            if (!p.reason.empty()) p.reason.then("; ");
            p.reason.then(kEntryImportReplaces)
                .then(importRuleName(before.direction, before.ruleRow))
                .then(kEntryImportAndIts)
                .count(static_cast<long long>(before.variables.size()), kEntryImportVariable1,
                       kEntryImportVariables);
        } else {
            p.ruleRow = rules[d]++;
        }
        if (p.direction == CanImportDirection::Receive) {
            p.receiveRule = ruleOf<CanReceiveRule>(m, p, positions);
            const std::int64_t timeOut =
                m.cycleTimeMs
                    ? std::clamp<std::int64_t>(*m.cycleTimeMs, 0, kCanMaxTimeMs) * choice.timeoutFactor
                    : 0;
            p.receiveRule.text[CanReceiveRule::TimeOut] =
                std::to_string(std::clamp<std::int64_t>(timeOut, 0, kCanMaxTimeMs));
        } else {
            p.sendRule = ruleOf<CanSendRule>(m, p, positions);
            const bool timed = m.cycleTimeMs && *m.cycleTimeMs > 0;
            p.sendRule.text[CanSendRule::OnChange] = timed ? can_schema::kNo : can_schema::kYes;
            p.sendRule.text[CanSendRule::OnCMD] = can_schema::kNo;
            p.sendRule.text[CanSendRule::OnTimer] = timed ? can_schema::kYes : can_schema::kNo;
            p.sendRule.text[CanSendRule::Time] =
                timed ? std::to_string(std::min<std::int64_t>(*m.cycleTimeMs, kCanMaxTimeMs)) : "0";
        }
    }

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
        limit(Message::literal(tag).then(kEntryImportDataBlock), state.end,
              state.end == 1 ? kEntryImportByteOfAtMost : kEntryImportBytesOfAtMost, importBlockLimit(d));
    }
    return plan;
}

void applyCanImport(const CanImportPlan& plan, CanImportTables& project) {
    project.receive.resize(usedRuleCount(project.receive));
    project.send.resize(usedRuleCount(project.send));
    // The rows of re-imported messages, and slots below the list, make room for the new rows.
    for (const Direction d : kDirections) {
        VariableTable& table = project.variables.table(d);
        std::fill(table.begin() + plan.keptVariables[directionIndex(d)], table.end(), VariableRow());
    }
    auto put = [](auto& rules, std::size_t row, const auto& rule) {
        if (rules.size() <= row) rules.resize(row + 1);
        rules[row] = rule;
    };
    for (const PlannedMessage& p : plan.messages) {
        if (!p.imported) continue;
        const auto row = static_cast<std::size_t>(p.ruleRow);
        if (p.direction == CanImportDirection::Receive)
            put(project.receive, row, p.receiveRule);
        else
            put(project.send, row, p.sendRule);
        VariableTable& table = project.variables.table(variableDirection(p.direction));
        for (const PlannedVariable& v : p.variables) {
            if (static_cast<std::size_t>(v.slot) >= table.size())
                table.resize(static_cast<std::size_t>(v.slot) + 1);
            table[static_cast<std::size_t>(v.slot)] = v.row;
        }
    }
}

} // namespace zz
