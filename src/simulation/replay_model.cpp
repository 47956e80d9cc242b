// The replay's engine: the timers and timeouts falling due, the frames received and carried into the
// block, the master's writes and the frames sent.
#include "simulation/replay_model.h"

#include "catalog/entries.h"
#include "common/hex_text.h"
#include "ethercat/variable_types.h"
#include "image/bank2_layout.h"
#include "image/initial_value.h"
#include "simulation/replay_text.h"
#include "simulation/replay_values.h"

#include <algorithm>

namespace zz {

// Every method below only appends to these lists, so a caller that reuses one step must clear it
// between calls.
void ReplayStep::clear() {
    changes.clear();
    sent.clear();
    events.clear();
}

// Returns to the start without reloading the banks. Both blocks are rebuilt from the initial
// values at their present sizes, every entry's run state and pending timer is dropped, and
// started_ is cleared so the next time given starts the timers again.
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

// Runs once, at the first time the replay reaches. From there each receive entry with a timeout is
// supervised, and each timer with a period fires one period later.
void ReplayModel::start(std::int64_t timeUs, ReplayStep& step) {
    started_ = true;
    summary_.firstTimeUs = timeUs;
    for (const ReplayEntry& e : entries_) {
        EntryRun& run = runs_[static_cast<std::size_t>(e.index)];
        if (!e.send && e.timeoutMs > 0) {
            // The extra microsecond puts the deadline just past the timeout, and runDueEntry takes
            // it back off. With a 100 ms timeout and a start at 5,000,000 µs, the deadline is
            // 5,100,001 and a loss is reported at 5,100,000.
            run.dueUs = timeUs + std::int64_t{e.timeoutMs} * 1000 + 1;
            due_.add(run.dueUs, e.index);
        }
        // On-change sends compare against these bytes, so a first write that leaves an entry's
        // bytes as they started sends nothing.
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
    // Each round runs the entries takeDue gives for the time `at`. Their next times are added back
    // only after the round, so an entry runs at most once per round.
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
            // For example, a 10 ms period sent at 0 with the next line at 60 s gives dueUs 10,000
            // and 5,999 repeats, so dueUs lands on 60,000,000. The period is never zero here,
            // since only timers with a period are queued.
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
    // There is one row per entry, keeping its first loss time and counting each loss. Returning no
    // next time takes a lost entry out of the queue until carry() adds it back.
    if (it == summary_.timeouts.end()) it = summary_.timeouts.insert(it, {entry, 0, lostAt});
    ++it->count;
    Message text = Message::entry(kEntryReplayEventTimeout).then(entryLabel(e));
    if (e.restoreOnTimeout) text.then(kEntryReplayEventRestored);
    step.events.push_back({lostAt, ReplayEventKind::Timeout, std::move(text)});
    if (e.restoreOnTimeout) restore(e, lostAt, step);
    return std::nullopt;
}

// Each Slave-to-Master variable the entry's bytes reach goes back to its initial value and is
// passed to reportChanges at the loss time.
void ReplayModel::restore(const ReplayEntry& entry, std::int64_t timeUs, ReplayStep& step) {
    constexpr Direction d = Direction::SlaveToMaster;
    keepValues(d, entry.variables);
    for (const int v : entry.variables)
        setValue(d, v, side(d).variables[static_cast<std::size_t>(v)].initialValue);
    reportChanges(d, entry.variables, timeUs, step);
}

// Remote, FD and error frames, and the logging node's own frames, carry nothing into the block,
// but they still move time forward to their time stamp.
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
        // A malformed line has no time of its own, so its event takes the last time reached (0
        // before any), and time does not move.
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

// Time moves to the frame first, so timers and timeouts due before it run before its bytes land.
void ReplayModel::receive(const CanFrame& frame, ReplayStep& step) {
    ++summary_.linesRead;
    ++summary_.framesRead;
    advanceTo(frame.timeUs, step);
    const std::uint32_t key = frameKey(frame.identifier, frame.extended);
    const auto it = std::lower_bound(receiveIndex_.begin(), receiveIndex_.end(), key,
                                     [](const auto& e, std::uint32_t k) { return e.first < k; });
    if (it == receiveIndex_.end() || it->first != key) {
        // The map gives each unknown key the next row once, so the event comes only on its first
        // frame, while the count rises on every frame.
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
    // Several receive entries share this key. The index was sorted stably over entries in index
    // order, so only the first, `it`, is carried, and all of them are named once.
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
    // A frame only moves dueUs, and the entry keeps its place in the timer queue. When that older
    // time comes, runDueEntry finds the later deadline and requeues it. Only a lost entry, no
    // longer queued, is added here.
    if (e.timeoutMs > 0) {
        run.dueUs = frame.timeUs + std::int64_t{e.timeoutMs} * 1000 + 1;
        if (run.lost) {
            run.lost = false;
            due_.add(run.dueUs, index);
            step.events.push_back({frame.timeUs, ReplayEventKind::FrameBack,
                                   Message::entry(kEntryReplayEventBack).then(entryLabel(e))});
        }
    }
    // Only the bytes that both the entry and the frame have are carried. An 8-byte entry with a
    // 5-byte frame gives n 5, which counts as short, and the entry's last three positions keep
    // their bytes.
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
    // The bytes as they were, so that only the variables a changed byte reaches are read again; the
    // entry and the frame read through copies, since to the compiler a byte written could be any of them.
    constexpr Direction d = Direction::SlaveToMaster;
    std::uint8_t* const block = side(d).block.data();
    const std::array<std::uint16_t, 8> positions = e.positions;
    const std::array<std::uint8_t, 8> data = frame.data;
    std::array<std::uint8_t, 8> before{}, after{};
    for (std::size_t k = 0; k < n; ++k)
        if (positions[k] != bank2::kUnusedPosition) before[k] = block[positions[k]];
    for (std::size_t k = 0; k < n; ++k)
        if (positions[k] != bank2::kUnusedPosition) block[positions[k]] = data[k];
    unsigned changed = 0;
    // Bit k is set when position k holds a different byte after all the writes. If two positions
    // name one byte, the last write to it decides.
    for (std::size_t k = 0; k < n; ++k)
        if (positions[k] != bank2::kUnusedPosition) {
            after[k] = block[positions[k]];
            changed |= static_cast<unsigned>(after[k] != before[k]) << k;
        }
    // There is one bit per byte carried: n 5 gives 0b11111.
    const unsigned carried = (1u << n) - 1;
    std::uint8_t* const fed = fed_.data();
    for (std::size_t i = 0; i < e.variables.size(); ++i) {
        const auto v = static_cast<std::size_t>(e.variables[i]);
        const unsigned reach = e.reach[i];
        // A short frame feeds only the variables its bytes reach.
        if (reach & carried) fed[v] = 1;
        if (!(reach & changed)) continue;
        const ReplayVariable& var = side(d).variables[v];
        // A Bool is reported only when its own bit flipped. For bit 3, a byte going from 0x01 to
        // 0x03 flips bit 1 only, so it is skipped.
        if (isBool(var)) {
            unsigned flipped = 0;
            for (std::size_t k = 0; k < n; ++k)
                if (reach & changed & (1u << k)) flipped |= before[k] ^ after[k];
            if (!((flipped >> var.bit) & 1)) continue;
        }
        reportChange(d, static_cast<int>(v), frame.timeUs, step);
    }
}

// Builds the frame a send entry would send now. Unused positions and bytes past the entry's length
// stay zero.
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
    // Both timed and on-change sends update lastSent, so on-change sends compare against the frame
    // last sent.
    runs_[static_cast<std::size_t>(index)].lastSent = f.data;
    ++summary_.framesSent;
    step.sent.push_back(f);
}

bool ReplayModel::write(int variable, std::string_view value, std::int64_t timeUs, ReplayStep& step) {
    // Timers due before the write send the old bytes, and this happens even when the value is then
    // refused.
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
    // An on-change entry reaching this variable sends at once if its bytes now differ from what it
    // last sent, so rewriting the same value sends nothing.
    for (const int entry : sendersOf_[static_cast<std::size_t>(variable)]) {
        const ReplayEntry& e = entries_[static_cast<std::size_t>(entry)];
        if (e.onChange && entryBytes(e) != runs_[static_cast<std::size_t>(entry)].lastSent)
            sendEntry(entry, timeUs, step);
    }
    return true;
}

// Returns the kept counts plus lists built on each call: receive entries never carried, entries
// marked on command, and Slave-to-Master variables no frame reached.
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
