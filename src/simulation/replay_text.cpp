/*
 * Turns a ReplaySummary and the model it came from into catalog message lines: a time span line,
 * the fixed count lines, then one line per list that is not empty. Entries are named by their rule
 * rows and times are shown relative to the first time seen. Small helpers append a count line or
 * join a list's items into one line, and lambdas render each item from the model's entries,
 * variables and signals.
 */
#include "simulation/replay_text.h"

#include "catalog/entries.h"
#include "common/hex_text.h"
#include "common/log_time.h"
#include "simulation/master_writes.h"

#include <algorithm>

namespace zz {
namespace {

// One line per count, even when the count is zero.
void appendCount(std::vector<Message>& lines, CatalogEntry entry, std::uint64_t count) {
    lines.push_back(Message::entry(entry).then(std::to_string(count)));
}

// A list line: its title, then the items joined with ", ".
template <class List, class Item>
void appendList(std::vector<Message>& lines, CatalogEntry title, const List& list, Item item) {
    // An empty list adds no line, not even its title.
    if (list.empty()) return;
    Message line = Message::entry(title);
    bool first = true;
    for (const auto& element : list) {
        if (!first) line.then(", ");
        first = false;
        line.then(item(element));
    }
    lines.push_back(std::move(line));
}

} // namespace

// The row shown is ruleRow as numberRules set it, followed by the identifier in hex with its
// extended flag, e.g. a receive entry from row 2 with identifier 0x181.
Message entryLabel(const ReplayEntry& entry) {
    return Message::entry(entry.send ? kEntrySendRuleRow : kEntryReceiveRuleRow)
        .then(std::to_string(entry.ruleRow) + " (" + canIdentifierHex(entry.identifier, entry.extended) +
              ")");
}

std::string replayTimeText(std::int64_t timeUs, std::int64_t originUs) {
    // A time before the origin is clamped to 0, so nothing earlier than the first time seen shows
    // as negative.
    return logTimeText(std::max<std::int64_t>(0, timeUs - originUs));
}

std::vector<Message> summaryLines(const ReplaySummary& s, const ReplayModel& model, LogRead read,
                                  FrameSource source) {
    std::vector<Message> lines;
    // The origin is the first time seen. The time line appears only when both first and last are
    // known, and it states the origin itself on the log's or this computer's clock, as source
    // says.
    const std::int64_t origin = s.firstTimeUs.value_or(0);
    if (s.firstTimeUs && s.lastTimeUs)
        lines.push_back(Message::entry(kEntryReplayTimeFrom)
                            .then(replayTimeText(*s.firstTimeUs, origin))
                            .then(kEntryReplayTimeTo)
                            .then(replayTimeText(*s.lastTimeUs, origin))
                            .then(source == FrameSource::Log ? kEntryReplayTimeOrigin : kEntryLiveTimeOrigin)
                            .then(logTimeText(origin)));
    appendCount(lines, kEntryReplayLinesRead, s.linesRead);
    appendCount(lines, kEntryReplayFramesRead, s.framesRead);
    appendCount(lines, kEntryReplayFramesCarried, s.framesCarried);
    appendCount(lines, kEntryReplayFramesSent, s.framesSent);
    appendCount(lines, kEntryReplayWrites, s.writes);
    appendCount(lines, kEntryReplayRemoteFrames, s.remoteFrames);
    appendCount(lines, kEntryReplayFdFrames, s.fdFrames);
    appendCount(lines, kEntryReplayErrorFrames, s.errorFrames);
    appendCount(lines, kEntryReplayMalformedLines, s.malformedLines);
    // The first malformed line's number is appended to the line pushed just before, the malformed
    // count; this relies on that count being appended immediately above.
    if (s.firstMalformedLine)
        lines.back().then(kEntryReplayFirstAtLine).then(std::to_string(s.firstMalformedLine));

    const auto& entries = model.entries();
    const auto entryOf = [&](int index) { return entryLabel(entries[static_cast<std::size_t>(index)]); };
    // An entry count reads as its label, the count with singular or plural wording, and the time
    // it first happened.
    const auto counted = [&](const EntryCount& c) {
        return entryOf(c.entry)
            .then(": ")
            .count(static_cast<long long>(c.count), kEntryReplayTimeFirstAt, kEntryReplayTimesFirstAt)
            .then(replayTimeText(c.firstTimeUs, origin));
    };
    const auto countedIdentifier = [&](const IdentifierCount& c) {
        return Message::literal(canIdentifierHex(c.identifier, c.extended) + ": ")
            .count(static_cast<long long>(c.count), kEntryReplayFrameFirstAt, kEntryReplayFramesFirstAt)
            .then(replayTimeText(c.firstTimeUs, origin));
    };
    appendList(lines, kEntryReplayUnknownIdentifiers, s.unknownIdentifiers, countedIdentifier);
    appendList(lines, kEntryReplaySharedIdentifiers, s.sharedIdentifiers, countedIdentifier);
    appendList(lines, kEntryReplayShortFrames, s.shortFrames, counted);
    appendList(lines, kEntryReplayTimeouts, s.timeouts, counted);
    // Never-seen entries and never-fed variables are listed only for a whole read, since partway
    // through every entry not yet reached would appear.
    if (read == LogRead::Whole) {
        appendList(lines, kEntryReplayEntriesNeverSeen, s.entriesNeverSeen, entryOf);
        const auto& inputs = model.variables(Direction::SlaveToMaster);
        appendList(lines, kEntryReplayVariablesNeverFed, s.variablesNeverFed,
                   [&](int v) { return Message::literal(inputs[static_cast<std::size_t>(v)].name); });
    }
    appendList(lines, kEntryReplayOnCommand, s.onCommandEntries, entryOf);
    // Unbound signals are not kept in the summary; they are gathered from the model's bindings as
    // message.signal names.
    std::vector<std::string> unbound;
    for (const ReplaySignal& signal : model.signals())
        if (signal.variable < 0) unbound.push_back(signal.message + "." + signal.name);
    appendList(lines, kEntryReplaySignalsUnbound, unbound,
               [](const std::string& n) { return Message::literal(n); });
    return lines;
}

} // namespace zz
