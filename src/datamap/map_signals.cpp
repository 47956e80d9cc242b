/*
 * Collects the imported CAN signals into each direction's map, ties each one to a frame rule and a
 * variable, and checks whether its bytes still reach that variable. addSignals runs first: it
 * moves every carried signal out of the file into its direction's importedSignals. placeSignals
 * then sets frame, variable, first and last from that direction's current frames and variables.
 * signalFault and signalsAt read those fields, so they reflect the frames and variables as they
 * were when placeSignals last ran.
 */
#include "datamap/map_signals.h"

#include "common/text.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace zz {

// Offsets the byte span that signalBytes gives for the start bit, length and byte order by the
// variable's block position. For example, a span of 0..1 with the variable at 100 gives 100..101.
BlockBytes signalBlockBytes(const SignalDecode& decode, std::int64_t variablePosition) {
    const SignalBytes bytes = signalBytes(decode.startBit, decode.bitLength, decode.littleEndian);
    return {variablePosition + bytes.first, variablePosition + bytes.last};
}

// Takes the file by value so that each signal can be moved into the map. Signals whose carriage is
// None are dropped; each other signal goes to the direction derived from its message's direction.
void addSignals(CanSignals file, DataMap& map) {
    for (ImportedMessage& m : file.messages)
        for (ImportedSignal& s : m.signals) {
            if (s.carried == SignalCarriage::None) continue;
            DirectionMap& d = map.directions[directionIndex(variableDirection(m.direction))];
            d.importedSignals.push_back({m.name, m.id, m.extended, m.ruleRow, std::move(s)});
        }
}

void placeSignals(DirectionMap& d) {
    // Most projects import nothing: no index of rules and variables to build for them.
    if (d.importedSignals.empty()) return;
    // The first enabled rule of each identifier and frame type, and the first enabled variable of each
    // name, as the master would find them.
    const auto key = [](std::uint32_t id, bool extended) { return std::uint64_t{id} << 1 | extended; };
    // Keys pack the identifier above a low bit that marks an extended frame, so standard and
    // extended frames with the same number stay apart.
    std::unordered_map<std::uint64_t, int> frames;
    // Walking from the last index down lets the lowest index overwrite the others, so each key
    // keeps its first frame.
    for (int i = static_cast<int>(d.frames.size()) - 1; i >= 0; --i) {
        const MapFrame& f = d.frames[static_cast<std::size_t>(i)];
        frames[key(f.identifierValue, f.extended)] = i;
    }
    // The keys are trimmed views into d.variables' names, so surrounding spaces never stop a
    // match, and the map is valid only while d.variables is unchanged.
    std::unordered_map<std::string_view, int> variables;
    for (int i = static_cast<int>(d.variables.size()) - 1; i >= 0; --i)
        variables[trimView(d.variables[static_cast<std::size_t>(i)].name)] = i;
    for (MapSignal& s : d.importedSignals) {
        // The row the import wrote, when it still holds the message's rule (frames are in row order).
        const auto hint = std::lower_bound(d.frames.begin(), d.frames.end(), s.ruleRow,
                                           [](const MapFrame& f, int row) { return f.row < row; });
        // The hinted frame is taken only when its row, identifier and frame type all match.
        // Otherwise the first frame with the same key is used; with neither, s.frame keeps the
        // value it had.
        if (hint != d.frames.end() && hint->row == s.ruleRow && hint->identifierValue == s.id &&
            hint->extended == s.extended) {
            s.frame = static_cast<int>(hint - d.frames.begin());
        } else if (const auto f = frames.find(key(s.id, s.extended)); f != frames.end()) {
            s.frame = f->second;
        }
        // first and last are set only when a variable matches; otherwise they keep their earlier
        // values.
        if (const auto v = variables.find(trimView(s.signal.variable)); v != variables.end()) {
            s.variable = v->second;
            const BlockBytes at =
                signalBlockBytes(s.signal.decode, d.variables[static_cast<std::size_t>(v->second)].position);
            s.first = at.first;
            s.last = at.last;
        }
    }
}

SignalFault signalFault(const DirectionMap& d, const MapSignal& s) {
    SignalFault fault;
    if (s.frame < 0 || s.variable < 0) {
        fault.kind = s.frame < 0 ? SignalFault::Kind::RuleGone : SignalFault::Kind::VariableGone;
        // Only when the rule is gone can the variable still be found; its recorded span
        // first..last is then listed, capped at kCanFrameBytes positions.
        if (s.variable >= 0)
            for (std::int64_t p = s.first; p <= s.last && p - s.first < kCanFrameBytes; ++p)
                fault.positions.push_back(p);
        return fault;
    }
    const auto held = heldBytes(s.signal);
    const auto bytes = frameBytes(s.signal);
    // A file that does not tell where the signal lies in its frame leaves nothing to compare.
    if (!held || !bytes) return fault;
    const MapFrame& frame = d.frames[static_cast<std::size_t>(s.frame)];
    const std::int64_t position = d.variables[static_cast<std::size_t>(s.variable)].position;
    // Each frame byte of the signal should sit at the variable's position plus that byte's offset
    // within it. For example, a variable at 40 and offset 1 want 41; if the rule maps the byte to
    // 45, the result is ByteMoved with landsAt 45, and 41 is listed.
    for (int k = bytes->first; k <= bytes->last && k < kCanFrameBytes; ++k) {
        const std::int64_t wanted = position + held->offsetOf(k);
        const std::int64_t now = frame.positions[static_cast<std::size_t>(k)];
        if (now == wanted) continue;
        // Only the first mismatching byte sets frameByte and landsAt, but every mismatching byte
        // adds its wanted position.
        if (fault.kind == SignalFault::Kind::None) {
            fault.kind = SignalFault::Kind::ByteMoved;
            fault.frameByte = k;
            fault.landsAt = now;
        }
        fault.positions.push_back(wanted);
    }
    // Sorting and removing duplicates gives the ascending list without repeats that callers rely
    // on.
    std::sort(fault.positions.begin(), fault.positions.end());
    fault.positions.erase(std::unique(fault.positions.begin(), fault.positions.end()), fault.positions.end());
    return fault;
}

// Returns the indices into importedSignals of placed signals whose span first..last contains the
// position, in list order.
std::vector<int> signalsAt(const DirectionMap& d, std::int64_t position) {
    std::vector<int> on;
    for (std::size_t i = 0; i < d.importedSignals.size(); ++i) {
        const MapSignal& s = d.importedSignals[i];
        if (s.variable >= 0 && s.first <= position && position <= s.last) on.push_back(static_cast<int>(i));
    }
    return on;
}

} // namespace zz
