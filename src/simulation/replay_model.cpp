#include "simulation/replay_model.h"

#include "candb/signal_bits.h"
#include "canimport/signal_file.h"
#include "catalog/entries.h"
#include "common/hex_text.h"
#include "common/text.h"
#include "ethercat/initial_value_check.h"
#include "ethercat/variable_types.h"
#include "image/bank1_layout.h"
#include "image/bank2_layout.h"
#include "image/bank_inspect.h"
#include "image/can_table.h"
#include "image/initial_value.h"
#include "simulation/replay_text.h"
#include "simulation/rule_rows.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>

namespace zz {
namespace {

// The data blocks as long as the CAN rules' positions may reach; a bank that names positions further
// out gets a longer block, so that nothing it names is lost.
constexpr std::size_t kSlaveToMasterBlock = 2000;
constexpr std::size_t kMasterToSlaveBlock = 2500;
// No block reaches past what a CAN entry's 16-bit position and the longest variable after it can name.
constexpr std::size_t kLongestBlock = 0x10000 + 0x100;

constexpr std::uint32_t kExtendedKey = 0x80000000u;

std::uint32_t frameKey(std::uint32_t identifier, bool extended) {
    return identifier | (extended ? kExtendedKey : 0u);
}

bool isBool(const ReplayVariable& v) {
    return v.typeCode == static_cast<std::uint8_t>(VariableType::Bool);
}

// The bytes of the block a variable occupies: a Bool its one byte.
std::size_t span(const ReplayVariable& v) {
    return isBool(v) ? 1 : v.length;
}

bool touches(const ReplayVariable& v, std::uint16_t position) {
    return position >= v.position && position < v.position + span(v);
}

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

std::vector<std::uint8_t> initialBlock(const std::vector<ReplayVariable>& variables, std::size_t size) {
    std::vector<std::uint8_t> block(size, 0);
    for (const ReplayVariable& v : variables) {
        if (v.initialValue.empty()) continue;
        if (isBool(v)) {
            const auto mask = static_cast<std::uint8_t>(1u << v.bit);
            block[v.position] = static_cast<std::uint8_t>(
                (v.initialValue[0] & 1) ? block[v.position] | mask : block[v.position] & ~mask);
        } else {
            std::copy_n(v.initialValue.begin(), std::min<std::size_t>(v.initialValue.size(), v.length),
                        block.begin() + v.position);
        }
    }
    return block;
}

// A value the master writes, as the variable shows its values: a number passes the initial value's check
// (its type's range; a Float32 the decimal the bytes are made from), so that nothing is written as 0 in
// its place, but is never empty; a Bool is 0 or 1; a String or an Array fits the variable's length.
bool valueFits(std::uint8_t typeCode, std::uint8_t length, std::string_view text) {
    const auto type = static_cast<VariableType>(typeCode);
    switch (type) {
    case VariableType::Bool:
        return text == "0" || text == "1";
    case VariableType::Int8:
    case VariableType::UInt8:
    case VariableType::Int16:
    case VariableType::UInt16:
    case VariableType::Int32:
    case VariableType::UInt32:
    case VariableType::Float32:
        return !trimView(text).empty() && !initialValueProblem(type, text, '.');
    case VariableType::String:
        return text.size() <= length;
    case VariableType::Array:
        return text.size() % 2 == 0 && text.size() / 2 <= length &&
               std::all_of(text.begin(), text.end(),
                           [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    default:
        return false;
    }
}

} // namespace

void ReplayStep::clear() {
    changes.clear();
    sent.clear();
    events.clear();
}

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
            if (v.position > kLongestBlock - span(v)) {
                load.failure = Message::entry(kEntryReplayNotBanks).then(": " + v.name);
                return load;
            }
        std::size_t size = d == Direction::SlaveToMaster ? kSlaveToMasterBlock : kMasterToSlaveBlock;
        for (const ReplayVariable& v : s.variables)
            size = std::max<std::size_t>(size, v.position + span(v));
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
            const bool fed = std::any_of(
                e.positions.begin(), e.positions.begin() + static_cast<std::ptrdiff_t>(bytes),
                [&](std::uint16_t p) { return p != bank2::kUnusedPosition && touches(s.variables[v], p); });
            if (!fed) continue;
            e.variables.push_back(static_cast<int>(v));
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

void ReplayModel::reset() {
    for (Side& s : sides_)
        s.block = initialBlock(s.variables, s.block.size());
    runs_.assign(entries_.size(), EntryRun{});
    due_.clear();
    fed_.assign(side(Direction::SlaveToMaster).variables.size(), 0);
    unknownIndex_.clear();
    summary_ = ReplaySummary{};
    started_ = false;
}

const std::vector<ReplayVariable>& ReplayModel::variables(Direction d) const {
    return side(d).variables;
}

std::span<const std::uint8_t> ReplayModel::block(Direction d) const {
    return side(d).block;
}

std::span<const std::uint8_t> ReplayModel::valueBytes(Direction d, int variable) const {
    const ReplayVariable& v = side(d).variables[static_cast<std::size_t>(variable)];
    return std::span<const std::uint8_t>(side(d).block).subspan(v.position, span(v));
}

std::string ReplayModel::valueText(Direction d, int variable) const {
    const ReplayVariable& v = side(d).variables[static_cast<std::size_t>(variable)];
    const auto bytes = valueBytes(d, variable);
    if (isBool(v)) {
        const std::uint8_t bit = (bytes[0] >> v.bit) & 1;
        return describeInitialValue(v.typeCode, std::span(&bit, 1));
    }
    return describeInitialValue(v.typeCode, bytes);
}

std::optional<double> ReplayModel::valueNumber(Direction d, int variable) const {
    const ReplayVariable& v = side(d).variables[static_cast<std::size_t>(variable)];
    const auto b = valueBytes(d, variable);
    std::uint32_t u = 0;
    for (std::size_t i = 0; i < b.size() && i < 4; ++i)
        u |= static_cast<std::uint32_t>(b[i]) << (8 * i);
    switch (static_cast<VariableType>(v.typeCode)) {
    case VariableType::Bool:
        return (b[0] >> v.bit) & 1;
    case VariableType::Int8:
        return static_cast<std::int8_t>(u);
    case VariableType::Int16:
        return static_cast<std::int16_t>(u);
    case VariableType::Int32:
        return static_cast<std::int32_t>(u);
    case VariableType::UInt8:
        return static_cast<std::uint8_t>(u);
    case VariableType::UInt16:
        return static_cast<std::uint16_t>(u);
    case VariableType::UInt32:
        return u;
    case VariableType::Float32:
        return std::bit_cast<float>(u);
    default:
        return std::nullopt;
    }
}

void ReplayModel::keepValues(Direction d, std::span<const int> variables) {
    kept_.clear();
    for (const int v : variables) {
        const auto bytes = valueBytes(d, v);
        kept_.insert(kept_.end(), bytes.begin(), bytes.end());
    }
}

void ReplayModel::reportChanges(Direction d, std::span<const int> variables, std::int64_t timeUs,
                                ReplayStep& step) {
    std::size_t at = 0;
    for (const int v : variables) {
        const auto now = valueBytes(d, v);
        const std::span<const std::uint8_t> before(kept_.data() + at, now.size());
        at += now.size();
        const ReplayVariable& var = side(d).variables[static_cast<std::size_t>(v)];
        const bool changed = isBool(var) ? ((before[0] ^ now[0]) >> var.bit) & 1
                                         : !std::equal(before.begin(), before.end(), now.begin());
        if (!changed) continue;
        VariableChange c;
        c.timeUs = timeUs;
        c.direction = d;
        c.index = v;
        c.newValue = valueText(d, v);
        step.changes.push_back(std::move(c));
    }
}

void ReplayModel::setValue(Direction d, int variable, std::span<const std::uint8_t> bytes) {
    Side& s = side(d);
    const ReplayVariable& v = s.variables[static_cast<std::size_t>(variable)];
    if (isBool(v)) {
        const auto mask = static_cast<std::uint8_t>(1u << v.bit);
        const bool on = !bytes.empty() && (bytes[0] & 1);
        s.block[v.position] =
            static_cast<std::uint8_t>(on ? s.block[v.position] | mask : s.block[v.position] & ~mask);
        return;
    }
    std::fill_n(s.block.begin() + v.position, v.length, std::uint8_t{0});
    std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), v.length), s.block.begin() + v.position);
}

void ReplayModel::start(std::int64_t timeUs, ReplayStep& step) {
    started_ = true;
    summary_.firstTimeUs = timeUs;
    for (const ReplayEntry& e : entries_) {
        EntryRun& run = runs_[static_cast<std::size_t>(e.index)];
        if (!e.send && e.timeoutMs > 0) {
            run.dueUs = timeUs + std::int64_t{e.timeoutMs} * 1000 + 1;
            due_.add(run.dueUs, e.index);
        }
        if (e.send) run.lastSent = entryBytes(e);
        if (e.onTimer && e.periodMs > 0) {
            run.dueUs = timeUs + std::int64_t{e.periodMs} * 1000;
            due_.add(run.dueUs, e.index);
        } else if (e.onTimer) {
            step.events.push_back({timeUs, ReplayEventKind::TimerWithoutPeriod,
                                   Message::entry(kEntryReplayTimerWithoutPeriod).then(entryLabel(e))});
        }
    }
}

void ReplayModel::advanceTo(std::int64_t timeUs, ReplayStep& step) {
    if (!started_) start(timeUs, step);
    runDue(timeUs, step);
    if (!summary_.lastTimeUs || *summary_.lastTimeUs < timeUs) summary_.lastTimeUs = timeUs;
}

// The timer sends of one gap listed frame by frame before the rest are only counted.
constexpr std::int64_t kListedRepeats = 1000;

void ReplayModel::runDue(std::int64_t timeUs, ReplayStep& step) {
    std::int64_t at = 0;
    while (due_.takeDue(timeUs, at, dueNow_)) {
        dueNext_.clear();
        for (const int entry : dueNow_)
            if (const auto next = runDueEntry(entry, at, timeUs, step)) dueNext_.push_back({*next, entry});
        due_.add(dueNext_);
    }
}

// One entry due at `at`, while the replay runs up to `timeUs`: a timed send, or a receive entry's
// timeout. Gives when it is due next, if it is.
std::optional<std::int64_t> ReplayModel::runDueEntry(int entry, std::int64_t at, std::int64_t timeUs,
                                                     ReplayStep& step) {
    const ReplayEntry& e = entries_[static_cast<std::size_t>(entry)];
    EntryRun& run = runs_[static_cast<std::size_t>(entry)];
    if (e.send) {
        sendEntry(entry, at, step);
        const std::int64_t period = std::int64_t{e.periodMs} * 1000;
        run.dueUs = at + period;
        // Over a gap in the log (a pause in the recording, or a damaged time) nothing changes the
        // block, so the timer would repeat the frame just sent once per period: for a long gap that
        // is millions of frames. Beyond kListedRepeats periods they are counted, not listed.
        if (timeUs - run.dueUs > kListedRepeats * period) {
            const std::int64_t repeats = (timeUs - run.dueUs) / period;
            summary_.framesSent += static_cast<std::uint64_t>(repeats);
            run.dueUs += repeats * period;
            if (!run.repeatsReported) {
                run.repeatsReported = true;
                step.events.push_back({at, ReplayEventKind::RepeatsCounted,
                                       Message::entry(kEntryReplayRepeatsCounted)
                                           .then(entryLabel(e))
                                           .then(": ")
                                           .then(std::to_string(repeats))});
            }
        }
        return run.dueUs;
    }
    if (run.dueUs > at) return run.dueUs; // seen since: supervised from its last frame
    // Lost: its last frame is a whole timeout old.
    const std::int64_t lostAt = at - 1;
    run.lost = true;
    auto it = std::find_if(summary_.timeouts.begin(), summary_.timeouts.end(),
                           [&](const EntryCount& c) { return c.entry == entry; });
    if (it == summary_.timeouts.end()) it = summary_.timeouts.insert(it, {entry, 0, lostAt});
    ++it->count;
    Message text = Message::entry(kEntryReplayEventTimeout).then(entryLabel(e));
    if (e.restoreOnTimeout) text.then(kEntryReplayEventRestored);
    step.events.push_back({lostAt, ReplayEventKind::Timeout, std::move(text)});
    if (e.restoreOnTimeout) restore(e, lostAt, step);
    return std::nullopt;
}

void ReplayModel::restore(const ReplayEntry& entry, std::int64_t timeUs, ReplayStep& step) {
    constexpr Direction d = Direction::SlaveToMaster;
    keepValues(d, entry.variables);
    for (const int v : entry.variables)
        setValue(d, v, side(d).variables[static_cast<std::size_t>(v)].initialValue);
    reportChanges(d, entry.variables, timeUs, step);
}

void ReplayModel::skip(const LogLine& line, ReplayStep& step) {
    ++summary_.linesRead;
    switch (line.kind) {
    case LogLineKind::Remote:
        ++summary_.remoteFrames;
        break;
    case LogLineKind::Fd:
        ++summary_.fdFrames;
        break;
    case LogLineKind::Error:
        ++summary_.errorFrames;
        break;
    case LogLineKind::Malformed:
        ++summary_.malformedLines;
        if (summary_.firstMalformedLine == 0) summary_.firstMalformedLine = line.number;
        step.events.push_back({summary_.lastTimeUs.value_or(0), ReplayEventKind::MalformedLine,
                               Message::entry(kEntryReplayEventMalformed).then(std::to_string(line.number)),
                               false});
        return;
    case LogLineKind::Frame: // one the logging node sent: its time passes, the converter receives nothing
        break;
    case LogLineKind::Blank:
        return;
    }
    advanceTo(line.frame.timeUs, step);
}

void ReplayModel::receive(const CanFrame& frame, ReplayStep& step) {
    ++summary_.linesRead;
    ++summary_.framesRead;
    advanceTo(frame.timeUs, step);
    const std::uint32_t key = frameKey(frame.identifier, frame.extended);
    const auto it = std::lower_bound(receiveIndex_.begin(), receiveIndex_.end(), key,
                                     [](const auto& e, std::uint32_t k) { return e.first < k; });
    if (it == receiveIndex_.end() || it->first != key) {
        const auto [u, fresh] = unknownIndex_.try_emplace(key, summary_.unknownIdentifiers.size());
        if (fresh) {
            summary_.unknownIdentifiers.push_back({frame.identifier, frame.extended, 0, frame.timeUs});
            step.events.push_back({frame.timeUs, ReplayEventKind::UnknownIdentifier,
                                   Message::entry(kEntryReplayEventUnknown)
                                       .then(canIdentifierHex(frame.identifier, frame.extended))});
        }
        ++summary_.unknownIdentifiers[u->second].count;
        return;
    }
    if (it + 1 != receiveIndex_.end() && (it + 1)->first == key) {
        auto s =
            std::find_if(summary_.sharedIdentifiers.begin(), summary_.sharedIdentifiers.end(),
                         [&](const IdentifierCount& c) { return frameKey(c.identifier, c.extended) == key; });
        if (s == summary_.sharedIdentifiers.end()) {
            s = summary_.sharedIdentifiers.insert(s, {frame.identifier, frame.extended, 0, frame.timeUs});
            Message text = Message::entry(kEntryReplayEventShared);
            for (auto j = it; j != receiveIndex_.end() && j->first == key; ++j) {
                if (j != it) text.then(", ");
                text.then(entryLabel(entries_[static_cast<std::size_t>(j->second)]));
            }
            step.events.push_back({frame.timeUs, ReplayEventKind::SharedIdentifier, std::move(text)});
        }
        ++s->count;
    }
    carry(it->second, frame, step);
}

void ReplayModel::carry(int index, const CanFrame& frame, ReplayStep& step) {
    const ReplayEntry& e = entries_[static_cast<std::size_t>(index)];
    EntryRun& run = runs_[static_cast<std::size_t>(index)];
    ++summary_.framesCarried;
    run.seen = true;
    if (e.timeoutMs > 0) {
        run.dueUs = frame.timeUs + std::int64_t{e.timeoutMs} * 1000 + 1;
        if (run.lost) {
            run.lost = false;
            due_.add(run.dueUs, index);
            step.events.push_back({frame.timeUs, ReplayEventKind::FrameBack,
                                   Message::entry(kEntryReplayEventBack).then(entryLabel(e))});
        }
    }
    const std::size_t wanted = std::min<std::size_t>(e.dataLength, bank2::kCanDataBytes);
    const std::size_t n = std::min<std::size_t>(wanted, frame.length);
    const bool isShort = n < wanted;
    if (isShort) {
        auto s = std::find_if(summary_.shortFrames.begin(), summary_.shortFrames.end(),
                              [&](const EntryCount& c) { return c.entry == index; });
        if (s == summary_.shortFrames.end()) {
            s = summary_.shortFrames.insert(s, {index, 0, frame.timeUs});
            step.events.push_back(
                {frame.timeUs, ReplayEventKind::ShortFrame,
                 Message::entry(kEntryReplayEventShort)
                     .then(entryLabel(e))
                     .then(": ")
                     .count(static_cast<long long>(n), kEntryReplayByteOf, kEntryReplayBytesOf)
                     .then(std::to_string(wanted))});
        }
        ++s->count;
    }
    constexpr Direction d = Direction::SlaveToMaster;
    Side& s = side(d);
    keepValues(d, e.variables);
    for (std::size_t k = 0; k < n; ++k)
        if (e.positions[k] != bank2::kUnusedPosition) s.block[e.positions[k]] = frame.data[k];
    for (const int v : e.variables) {
        if (fed_[static_cast<std::size_t>(v)]) continue;
        const ReplayVariable& var = s.variables[static_cast<std::size_t>(v)];
        // A short frame feeds only the variables its bytes reach.
        const bool reached =
            !isShort ||
            std::any_of(e.positions.begin(), e.positions.begin() + static_cast<std::ptrdiff_t>(n),
                        [&](std::uint16_t p) { return p != bank2::kUnusedPosition && touches(var, p); });
        if (reached) fed_[static_cast<std::size_t>(v)] = 1;
    }
    reportChanges(d, e.variables, frame.timeUs, step);
}

std::array<std::uint8_t, 8> ReplayModel::entryBytes(const ReplayEntry& e) const {
    std::array<std::uint8_t, 8> bytes{};
    const auto& block = side(Direction::MasterToSlave).block;
    const std::size_t n = std::min<std::size_t>(e.dataLength, bank2::kCanDataBytes);
    for (std::size_t k = 0; k < n; ++k)
        if (e.positions[k] != bank2::kUnusedPosition) bytes[k] = block[e.positions[k]];
    return bytes;
}

void ReplayModel::sendEntry(int index, std::int64_t timeUs, ReplayStep& step) {
    const ReplayEntry& e = entries_[static_cast<std::size_t>(index)];
    CanFrame f;
    f.timeUs = timeUs;
    f.identifier = e.identifier;
    f.extended = e.extended;
    f.length = static_cast<std::uint8_t>(std::min<std::size_t>(e.dataLength, bank2::kCanDataBytes));
    f.data = entryBytes(e);
    runs_[static_cast<std::size_t>(index)].lastSent = f.data;
    ++summary_.framesSent;
    step.sent.push_back(f);
}

int ReplayModel::masterVariable(std::string_view name) const {
    const auto& vars = side(Direction::MasterToSlave).variables;
    const auto it =
        std::find_if(vars.begin(), vars.end(), [&](const ReplayVariable& v) { return v.name == name; });
    return it == vars.end() ? -1 : static_cast<int>(it - vars.begin());
}

bool ReplayModel::write(int variable, std::string_view value, std::int64_t timeUs, ReplayStep& step) {
    advanceTo(timeUs, step);
    constexpr Direction d = Direction::MasterToSlave;
    const auto& vars = side(d).variables;
    if (variable < 0 || static_cast<std::size_t>(variable) >= vars.size()) return false;
    const ReplayVariable& v = vars[static_cast<std::size_t>(variable)];
    std::vector<std::uint8_t> bytes;
    if (!valueFits(v.typeCode, v.length, value) ||
        !appendInitialValue(static_cast<VariableType>(v.typeCode), v.length, value, '.', bytes)) {
        // An empty String or Array is a value too: all zero bytes.
        if (!(value.empty() && (v.typeCode == static_cast<std::uint8_t>(VariableType::String) ||
                                v.typeCode == static_cast<std::uint8_t>(VariableType::Array)))) {
            step.events.push_back(
                {timeUs, ReplayEventKind::UnreadableWrite,
                 Message::entry(kEntryReplayNotAValue).then(v.name).then(": ").then(std::string(value))});
            return false;
        }
    }
    ++summary_.writes;
    const int one[] = {variable};
    keepValues(d, one);
    setValue(d, variable, bytes);
    reportChanges(d, one, timeUs, step);
    for (const int entry : sendersOf_[static_cast<std::size_t>(variable)]) {
        const ReplayEntry& e = entries_[static_cast<std::size_t>(entry)];
        if (e.onChange && entryBytes(e) != runs_[static_cast<std::size_t>(entry)].lastSent)
            sendEntry(entry, timeUs, step);
    }
    return true;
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

void ReplayModel::bindSignals(const CanSignals& file) {
    signals_.clear();
    decodes_.clear();
    for (Side& s : sides_)
        s.signalsOf.assign(s.variables.size(), {});
    for (const ImportedMessage& m : file.messages) {
        const Direction d = variableDirection(m.direction);
        for (const ImportedSignal& sig : m.signals) {
            if (sig.carried == SignalCarriage::None) continue;
            ReplaySignal r;
            r.message = m.name;
            r.name = sig.name;
            r.unit = sig.decode.unit;
            r.direction = d;
            const auto& vars = side(d).variables;
            const auto it = std::find_if(vars.begin(), vars.end(),
                                         [&](const ReplayVariable& v) { return v.name == sig.variable; });
            const int index = static_cast<int>(signals_.size());
            if (it != vars.end()) {
                r.variable = static_cast<int>(it - vars.begin());
                side(d).signalsOf[static_cast<std::size_t>(r.variable)].push_back(index);
            }
            signals_.push_back(std::move(r));
            decodes_.push_back(sig.decode);
        }
    }
}

std::span<const int> ReplayModel::signalsOf(Direction d, int variable) const {
    return side(d).signalsOf[static_cast<std::size_t>(variable)];
}

std::optional<double> ReplayModel::signalValue(int signal) const {
    const ReplaySignal& s = signals_[static_cast<std::size_t>(signal)];
    if (s.variable < 0) return std::nullopt;
    const SignalDecode& decode = decodes_[static_cast<std::size_t>(signal)];
    const auto raw = decodeRawSignal(valueBytes(s.direction, s.variable), decode.startBit, decode.bitLength,
                                     decode.littleEndian);
    if (!raw) return std::nullopt;
    double value = 0;
    if (decode.isFloat && decode.bitLength == 32)
        value = std::bit_cast<float>(static_cast<std::uint32_t>(raw->bits));
    else if (decode.isFloat && decode.bitLength == 64)
        value = std::bit_cast<double>(raw->bits);
    else if (decode.isSigned)
        value = static_cast<double>(raw->signExtended);
    else
        value = static_cast<double>(raw->bits);
    return value * decode.factor + decode.offset;
}

ReplaySummary ReplayModel::summary() const {
    ReplaySummary s = summary_;
    for (const ReplayEntry& e : entries_) {
        if (!e.send && !runs_[static_cast<std::size_t>(e.index)].seen) s.entriesNeverSeen.push_back(e.index);
        if (e.onCommand) s.onCommandEntries.push_back(e.index);
    }
    for (std::size_t v = 0; v < fed_.size(); ++v)
        if (!fed_[v]) s.variablesNeverFed.push_back(static_cast<int>(v));
    return s;
}

} // namespace zz
