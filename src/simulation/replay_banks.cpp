// The replay's reading of the two bank files, as the device reads them: the variable records of bank 2,
// the CAN table's first entries as bank 1 counts them, the blocks they reach, and which variables each
// entry's bytes touch; then the entries named by the rule rows they were compiled from.
#include "catalog/entries.h"
#include "image/bank1_layout.h"
#include "image/bank2_layout.h"
#include "image/bank_inspect.h"
#include "image/can_table.h"
#include "simulation/replay_model.h"
#include "simulation/replay_values.h"
#include "simulation/rule_rows.h"

#include <algorithm>

namespace zz {
namespace {

// The data blocks as long as the CAN rules' positions may reach; a bank that names positions further
// out gets a longer block, so that nothing it names is lost.
constexpr std::size_t kSlaveToMasterBlock = 2000;
constexpr std::size_t kMasterToSlaveBlock = 2500;
// No block reaches past what a CAN entry's 16-bit position and the longest variable after it can name.
constexpr std::size_t kLongestBlock = 0x10000 + 0x100;

ReplayVariable variableOf(const VariableView& view) {
    ReplayVariable v;
    v.name = view.name;
    v.typeCode = view.record.dataType;
    v.length = view.record.length;
    v.bit = static_cast<std::uint8_t>(view.record.bitAddress & 7);
    v.position = view.record.position;
    if (view.initialValue) v.initialValue = *view.initialValue;
    return v;
}

} // namespace

ReplayModel::Load ReplayModel::fromBanks(std::span<const std::uint8_t> bank1,
                                         std::span<const std::uint8_t> bank2) {
    Load load;
    const auto view1 = inspectBank(bank1);
    const auto view2 = inspectBank(bank2);
    if (!view1 || !view2 || !std::holds_alternative<Bank1View>(*view1) ||
        !std::holds_alternative<Bank2View>(*view2)) {
        load.failure = Message::entry(kEntryReplayNotBanks);
        return load;
    }
    const Bank1View& b1 = std::get<Bank1View>(*view1);
    const Bank2View& b2 = std::get<Bank2View>(*view2);
    ReplayModel m;
    m.bitRate_ = b1.canBitRate;
    for (const auto& v : b2.slaveToMaster)
        m.side(Direction::SlaveToMaster).variables.push_back(variableOf(v));
    for (const auto& v : b2.masterToSlave)
        m.side(Direction::MasterToSlave).variables.push_back(variableOf(v));

    // The device takes as many entries from the start of the table as bank 1 counts.
    const std::size_t count = std::min<std::size_t>(b1.canRuleCount, bank2::kCanEntries);
    for (std::size_t i = 0; i < count; ++i) {
        const CanEntry c = getCanEntry(bank2.subspan(i * bank2::kCanEntrySize, bank2::kCanEntrySize));
        ReplayEntry e;
        e.index = static_cast<int>(i);
        e.identifier = c.identifier & ~bank2::kExtendedIdentifierBit;
        e.extended = (c.identifier & bank2::kExtendedIdentifierBit) != 0;
        e.send = (c.flags & bank2::kFlagSendRule) != 0;
        e.onChange = e.send && (c.flags & bank2::kFlagOnChange);
        e.onTimer = e.send && (c.flags & bank2::kFlagOnTimer);
        e.onCommand = e.send && (c.flags & bank2::kFlagOnCommand);
        e.restoreOnTimeout = !e.send && (c.flags & bank2::kFlagRestoreOnTimeout);
        e.periodMs = c.sendPeriod;
        e.timeoutMs = e.send ? 0 : c.timeout;
        e.dataLength = c.dataLength;
        e.positions = c.positions;
        m.entries_.push_back(std::move(e));
    }

    for (const Direction d : kDirections) {
        Side& s = m.side(d);
        for (const ReplayVariable& v : s.variables)
            if (v.position > kLongestBlock - occupiedBytes(v)) {
                load.failure = Message::entry(kEntryReplayNotBanks).then(": " + v.name);
                return load;
            }
        std::size_t size = d == Direction::SlaveToMaster ? kSlaveToMasterBlock : kMasterToSlaveBlock;
        for (const ReplayVariable& v : s.variables)
            size = std::max<std::size_t>(size, v.position + occupiedBytes(v));
        for (const ReplayEntry& e : m.entries_)
            if (e.send == (d == Direction::MasterToSlave))
                for (const std::uint16_t p : e.positions)
                    if (p != bank2::kUnusedPosition) size = std::max<std::size_t>(size, p + 1u);
        s.block = initialBlock(s.variables, size);
        s.signalsOf.assign(s.variables.size(), {});
    }
    m.sendersOf_.assign(m.side(Direction::MasterToSlave).variables.size(), {});
    for (ReplayEntry& e : m.entries_) {
        const Side& s = m.side(e.send ? Direction::MasterToSlave : Direction::SlaveToMaster);
        const std::size_t bytes = std::min<std::size_t>(e.dataLength, bank2::kCanDataBytes);
        for (std::size_t v = 0; v < s.variables.size(); ++v) {
            std::uint8_t reach = 0;
            for (std::size_t k = 0; k < bytes; ++k)
                if (e.positions[k] != bank2::kUnusedPosition && touches(s.variables[v], e.positions[k]))
                    reach = static_cast<std::uint8_t>(reach | 1u << k);
            if (!reach) continue;
            e.variables.push_back(static_cast<int>(v));
            e.reach.push_back(reach);
            if (e.send) m.sendersOf_[v].push_back(e.index);
        }
        if (!e.send) m.receiveIndex_.emplace_back(frameKey(e.identifier, e.extended), e.index);
    }
    m.numberRules({});
    std::stable_sort(m.receiveIndex_.begin(), m.receiveIndex_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    m.reset();
    load.model = std::move(m);
    return load;
}

void ReplayModel::numberRules(const RuleRows& rows) {
    std::size_t receive = 0, send = 0;
    for (const ReplayEntry& e : entries_)
        ++(e.send ? send : receive);
    const bool matching = rows.receive.size() == receive && rows.send.size() == send;
    receive = send = 0;
    for (ReplayEntry& e : entries_) {
        const std::size_t place = e.send ? send++ : receive++;
        const std::vector<int>& from = e.send ? rows.send : rows.receive;
        e.ruleRow = matching ? from[place] : static_cast<int>(place) + 1;
    }
}

} // namespace zz
