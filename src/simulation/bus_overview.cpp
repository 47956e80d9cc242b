/*
 * Counts the frames on the bus per identifier and frame type, and matches each identifier against
 * the model's receive entries. The constructor files the receive entries once; add() makes a row
 * on an identifier's first frame, looks up its entry then, and updates its count, times and last
 * frame on every frame. rows() copies the rows out in a fixed order for overviewLines(), which
 * names entries through the model.
 */
#include "simulation/bus_overview.h"

#include "catalog/entries.h"
#include "common/hex_text.h"
#include "simulation/replay_text.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace zz {
namespace {

// Bit 31 lies above any 29-bit identifier, so standard 0x181 keys as 0x00000181 and extended 0x181
// as 0x80000181, and the two never collide.
constexpr std::uint32_t kExtendedBit = 0x80000000u;

std::uint32_t keyOf(std::uint32_t identifier, bool extended) {
    return identifier | (extended ? kExtendedBit : 0u);
}

} // namespace

std::optional<double> BusIdentifier::rate() const {
    // Two frames give one interval: 11 frames from 0 to 1,000,000 µs give 10 × 1e6 / 1e6 = 10.0
    // per second; equal times would divide by zero.
    if (count < 2 || lastTimeUs <= firstTimeUs) return std::nullopt;
    return static_cast<double>(count - 1) * 1e6 / static_cast<double>(lastTimeUs - firstTimeUs);
}

BusOverview::BusOverview(const ReplayModel& model) {
    const auto& entries = model.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ReplayEntry& e = entries[i];
        // try_emplace keeps the first receive entry for a key, so a later entry with the same
        // identifier and type does not replace it.
        if (!e.send)
            rules_.try_emplace(keyOf(e.identifier, e.extended), Rule{static_cast<int>(i), e.dataLength});
    }
}

std::optional<BusOverview::Rule> BusOverview::ruleOf(std::uint32_t identifier, bool extended) const {
    const auto it = rules_.find(keyOf(identifier, extended));
    if (it == rules_.end()) return std::nullopt;
    return it->second;
}

void BusOverview::add(const CanFrame& frame) {
    auto [it, fresh] = seen_.try_emplace(keyOf(frame.identifier, frame.extended));
    BusIdentifier& row = it->second;
    // The entry is looked up only on the first frame; the other frame type is tried only when no
    // entry takes this one.
    if (fresh) {
        row.identifier = frame.identifier;
        row.extended = frame.extended;
        row.firstTimeUs = frame.timeUs;
        if (const auto rule = ruleOf(frame.identifier, frame.extended))
            row.entry = rule->entry;
        else if (const auto other = ruleOf(frame.identifier, !frame.extended))
            row.otherTypeEntry = other->entry;
    }
    ++row.count;
    row.lastTimeUs = frame.timeUs;
    row.last = frame;
    // rules_ does not change after construction, so entry >= 0 means this look-up finds the rule;
    // the flag stays set once any frame fell short.
    if (row.entry >= 0 && frame.length < ruleOf(frame.identifier, frame.extended)->dataLength)
        row.shorterThanDim = true;
}

void BusOverview::clear() {
    // The rules come from the model and are kept.
    seen_.clear();
}

std::vector<BusIdentifier> BusOverview::rows() const {
    std::vector<BusIdentifier> rows;
    rows.reserve(seen_.size());
    for (const auto& [key, row] : seen_)
        rows.push_back(row);
    // false sorts before true, so untaken identifiers come first; within each part standard comes
    // before extended, then lower numbers first.
    std::sort(rows.begin(), rows.end(), [](const BusIdentifier& a, const BusIdentifier& b) {
        return std::tuple(a.entry >= 0, a.extended, a.identifier) <
               std::tuple(b.entry >= 0, b.extended, b.identifier);
    });
    return rows;
}

std::string dataText(const CanFrame& frame) {
    std::string text;
    for (std::size_t i = 0; i < frame.length && i < frame.data.size(); ++i) {
        if (i) text += ' ';
        appendHexUpper(text, frame.data[i], 2);
    }
    return text;
}

std::string rateText(const BusIdentifier& row) {
    const auto rate = row.rate();
    if (!rate) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", *rate);
    return text;
}

std::vector<Message> overviewLines(const std::vector<BusIdentifier>& rows, const ReplayModel& model) {
    std::vector<Message> lines;
    if (rows.empty()) return lines;
    lines.push_back(Message::entry(kEntryLiveBusHeading));
    const auto label = [&](int entry) {
        return entryLabel(model.entries()[static_cast<std::size_t>(entry)]);
    };
    for (const BusIdentifier& row : rows) {
        Message line = Message::literal(canIdentifierHex(row.identifier, row.extended) + ": ");
        line.count(static_cast<long long>(row.count), kEntryLiveFrame, kEntryLiveFrames)
            .then(kEntryLiveRate)
            .then(rateText(row))
            .then(kEntryLiveLastData)
            .then(dataText(row.last));
        if (row.entry >= 0) {
            line.then(kEntryLiveTakenBy).then(label(row.entry));
            if (row.shorterThanDim) line.then(kEntryLiveShorter);
        } else {
            line.then(kEntryLiveNotTaken);
            if (row.otherTypeEntry >= 0) line.then(kEntryLiveOtherType).then(label(row.otherTypeEntry));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace zz
