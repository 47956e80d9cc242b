/*
 * Lays one message's signals into variables of one direction. planSignals copies each signal's
 * decode entry and frame place from the database, gives signals outside the frame a reason and
 * leaves them out, groups the rest whose frame bytes overlap, and hands each group to
 * GroupPlanner. The planner tries, in order, a lone exact variable, a run of Bools, then an Array
 * of the covering bytes. Each new variable draws a slot and a layout place from the shared
 * DirectionState and extends its end, and the positions of the frame bytes it holds are recorded.
 * NameBook keeps every variable name unique within the direction.
 */
#include "canimport/import_signals.h"

#include "candb/signal_bits.h"
#include "catalog/entries.h"
#include "common/text.h"
#include "ethercat/variable_types.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace zz {

// Seeds the book with the trimmed names of the project's first `rows` rows; the reserve covers
// those and the names expected to be taken.
NameBook::NameBook(const VariableTable& table, int rows, std::size_t more) {
    used_.reserve(static_cast<std::size_t>(rows) + more);
    for (int i = 0; i < rows; ++i)
        used_.insert(trim(table[i].name));
}

std::string NameBook::take(const std::string& wanted, const std::string& messageName) {
    std::string name = fitName(wanted);
    // insert reports false for a name already in the book, so a taken or empty name falls through.
    if (!name.empty() && used_.insert(name).second) return name;
    name = fitName(messageName + "_" + wanted);
    const std::string base = name;
    // The message-prefixed name is numbered from 2 until free: "Speed" taken in message "Engine"
    // gives "Engine_Speed", then "Engine_Speed_2", "Engine_Speed_3".
    for (int n = 2; name.empty() || !used_.insert(name).second; ++n)
        name = base + "_" + std::to_string(n);
    return name;
}

DirectionState::DirectionState(const VariableTable& table, int rows, std::size_t moreNames)
    : names(table, rows, moreNames), slots(rows) {
    // The project's own rows are placed first and in order, so new variables continue the layout
    // after them; `slots` starts at their count.
    for (int i = 0; i < slots; ++i)
        take(layout.place(table[i].enabled, table[i].type, table[i].length), table[i].enabled, table[i].type,
             table[i].length);
}

void DirectionState::take(const LayoutPlace& at, bool enabled, std::string_view type,
                          std::string_view length) {
    // Only enabled variables extend the end, and one whose size comes out at zero or less still
    // counts as one byte.
    if (enabled) end = std::max(end, at.position + std::max<std::int64_t>(1, variableByteSize(type, length)));
}

SignalDecode fileDecode(const CanSignal& s) {
    SignalDecode d;
    d.startBit = s.startBit;
    d.bitLength = s.bitLength;
    d.littleEndian = s.littleEndian;
    d.isSigned = s.isSigned;
    // Both Float32 and Double are marked float.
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

namespace {

VariableRow variableRow(std::string_view type, std::string name, std::string mnemonic) {
    VariableRow row;
    row.type = std::string(type);
    VarSetLength(row, type);
    row.name = std::move(name);
    row.mnemonic = std::move(mnemonic);
    return row;
}

// Any length other than 8 or 16 gives a 32-bit type; exact() reaches here only with 8, 16 or 32,
// as whyNotExact refuses the others.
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

// Why a lone signal cannot be read from a variable as it is; none when it can.
std::optional<CatalogEntry> whyNotExact(const CanSignal& s) {
    // The checks run in this order, so the first reason that applies is the one told.
    if (s.multiplexValue) return kEntryImportMultiplexed;
    if (s.valueType == CanSignalValueType::Double) return kEntryImportDouble;
    if (s.valueType == CanSignalValueType::Float32 && s.bitLength != 32) return kEntryImportOddFloat;
    if (s.bitLength != 8 && s.bitLength != 16 && s.bitLength != 32) return kEntryImportNoTypeOfSize;
    // An Intel value must start at bit 0 of a byte, a Motorola value at bit 7; little-endian start
    // 16 is aligned, big-endian start 23 is aligned, big-endian start 16 is not.
    const bool aligned = s.littleEndian ? s.startBit % 8 == 0 : s.startBit % 8 == 7;
    if (!aligned) return kEntryImportNotAligned;
    return std::nullopt;
}

// That reason in words, written into the signal's empty reason (a size is told before its entry).
void explainNotExact(const CanSignal& s, CatalogEntry why, Message& reason) {
    if (why == kEntryImportNoTypeOfSize) reason.then(std::to_string(s.bitLength));
    reason.then(why);
}

// The frame bytes first..last (0-based) as the user counts them: "2" or "2..4".
std::string byteNumbers(int first, int last) {
    // 0-based first 1 and last 3 give "2..4".
    return first == last ? std::to_string(first + 1)
                         : std::to_string(first + 1) + ".." + std::to_string(last + 1);
}

// Messages are written in place here: a plan writes one per signal, and a chain of `then` handed on
// would be copied.
void appendByteRange(int first, int last, Message& to) {
    to.then(first == last ? kEntryImportByte : kEntryImportByteRange).then(byteNumbers(first, last));
}

// A signal inside the frame, with its place in the message and the frame bytes it covers.
struct Placed {
    const CanSignal* signal;
    // The signal's place in m.signals, which is also its place in p.signals.
    int index;
    SignalBytes span;
};

// Lays the groups of one message: signals whose bytes overlap, covering frame bytes first..last.
class GroupPlanner {
  public:
    GroupPlanner(const CanMessage& m, PlannedMessage& p, DirectionState& dir, BytePositions& positions)
        : m_(m), p_(p), dir_(dir), positions_(positions) {}

    // Each attempt returns false before adding any variable, so a refused attempt leaves the plan
    // unchanged for the next.
    void plan(std::span<const Placed> group, int first, int last) {
        if (exact(group, first, last) || flagRun(group, first, last)) return;
        byteArray(group, first, last);
    }

  private:
    // A lone signal the master can read as it is.
    bool exact(std::span<const Placed> group, int first, int last) {
        // A one-bit lone signal is never taken here; it goes to the flag run or to an Array.
        if (group.size() != 1 || group[0].signal->bitLength <= 1 || whyNotExact(*group[0].signal))
            return false;
        const CanSignal& s = *group[0].signal;
        PlannedSignal& ps = signal(group[0]);
        const std::string_view type = s.valueType == CanSignalValueType::Float32
                                          ? std::string_view("Float32")
                                          : integerType(s.bitLength, s.isSigned);
        // A Motorola value longer than a byte is held with its bytes reversed, so the variable
        // holds its native value.
        const HeldBytes held = exactHolding({first, last}, s.littleEndian, s.bitLength);
        const LayoutPlace at =
            addVariable({variableRow(type, dir_.names.take(s.name, m_.name), m_.name + "." + s.name), held});
        hold(at, held, first, last);
        // carryExact points at the last variable added, so it must follow addVariable.
        carryExact(ps, 0);
        ps.reason.reserve(2).then(std::string(type));
        if (held.reversed) ps.reason.then(kEntryImportMotorolaReversed);
        return true;
    }

    // Flags of one byte that take its bits 0 upwards: a run of Bools, when the layout starts the run at
    // bit 0 of a fresh byte.
    bool flagRun(std::span<const Placed> group, int first, int last) {
        // A run has to sit in a single frame byte.
        if (first != last) return false;
        for (const Placed& q : group)
            if (q.signal->bitLength != 1 || q.signal->multiplexValue) return false;
        // One byte holds at most eight flags of bits of their own.
        if (group.size() > 8) return false;
        std::array<Placed, 8> bits{};
        // The group is copied into a fixed array of eight and sorted by start bit, so the group
        // itself stays in its order.
        const std::span<Placed> byBit(bits.data(), group.size());
        std::copy(group.begin(), group.end(), byBit.begin());
        std::sort(byBit.begin(), byBit.end(),
                  [](const Placed& a, const Placed& b) { return a.signal->startBit < b.signal->startBit; });
        // After sorting, the b-th flag must sit at bit b of its byte: flags at bits 0, 1, 2 pass;
        // flags at bits 0 and 2 fail at b = 1.
        for (std::size_t b = 0; b < byBit.size(); ++b)
            if (byBit[b].signal->startBit % 8 != static_cast<int>(b)) return false;
        // A copy of the layout tests where a Bool would land without moving the real layout, so a
        // refused run adds nothing.
        VariableLayout probe = dir_.layout;
        if (probe.place(true, "Bool", "1").startBit != 0) return false;
        for (const Placed& q : byBit) {
            PlannedSignal& ps = signal(q);
            const LayoutPlace at = addVariable({variableRow("Bool", dir_.names.take(q.signal->name, m_.name),
                                                            m_.name + "." + q.signal->name),
                                                exactHolding({first, first}, true, 1)});
            // Each Bool writes the frame byte's position in turn; the last one written stays.
            positions_[static_cast<std::size_t>(first)] = at.position;
            // The decode reads the flag at its Bool's bit.
            carryExact(ps, at.startBit);
            ps.reason.reserve(2).then(kEntryImportBoolAtBit).then(std::to_string(at.startBit));
        }
        return true;
    }

    // Everything else: the covering bytes as they come, and a decode entry per signal.
    void byteArray(std::span<const Placed> group, int first, int last) {
        // A lone signal keeps its own name; a group is named after its message and 1-based bytes,
        // so message "Eng" with bytes 1..3 gives "Eng_B2_4".
        const std::string name =
            group.size() == 1 ? group[0].signal->name
                              : m_.name + "_B" + std::to_string(first + 1) + "_" + std::to_string(last + 1);
        // An Array holds the covering bytes in frame order, never reversed.
        const HeldBytes held{first, last - first + 1, false};
        PlannedVariable v{
            variableRow("Array", dir_.names.take(name, m_.name),
                        m_.name + (first == last ? " byte " : " bytes ") + byteNumbers(first, last)),
            held};
        // The Array's length is the count of covering bytes, set over the length its row took from
        // its type.
        v.row.length = std::to_string(held.count);
        hold(addVariable(std::move(v)), held, first, last);
        for (const Placed& q : group) {
            PlannedSignal& ps = signal(q);
            ps.carried = SignalCarriage::Decoded;
            ps.variable = lastVariable();
            // The start bit is counted from the variable's first byte: start bit 21 in a group
            // from frame byte 2 becomes 5.
            ps.decode.startBit = q.signal->startBit - 8 * first;
            Message& reason = ps.reason.reserve(4);
            // A multiplexed signal skips the first two reasons and is explained by whyNotExact.
            if (!q.signal->multiplexValue && group.size() > 1) {
                appendByteRange(first, last, reason.then(kEntryImportShares));
                reason.then(kEntryImportWithOthers);
            } else if (!q.signal->multiplexValue && q.signal->bitLength == 1) {
                // A lone flag that could not sit is told with its bit inside its byte.
                reason.then(kEntryImportFlagCannotSit).then(std::to_string(q.signal->startBit % 8));
            } else if (const auto why = whyNotExact(*q.signal)) {
                explainNotExact(*q.signal, *why, reason);
            }
        }
    }

    // Placed::index addresses p.signals, which planSignals sized to the message's signals.
    PlannedSignal& signal(const Placed& q) { return p_.signals[static_cast<std::size_t>(q.index)]; }
    // The index of the variable added last; -1 before any is added.
    int lastVariable() const { return static_cast<int>(p_.variables.size()) - 1; }

    LayoutPlace addVariable(PlannedVariable v) {
        // Each new variable takes the next slot after the project's rows and the variables added
        // before it.
        v.slot = dir_.slots++;
        const LayoutPlace at = dir_.layout.place(true, v.row.type, v.row.length);
        v.row.position = std::to_string(at.position);
        v.row.startBit = std::to_string(at.startBit);
        // The variable is placed in the real layout and counted into the block's end before it is
        // stored.
        dir_.take(at, true, v.row.type, v.row.length);
        p_.variables.push_back(std::move(v));
        return at;
    }

    // The frame bytes first..last go to the variable placed at `at`, as it holds them.
    void hold(const LayoutPlace& at, const HeldBytes& held, int first, int last) {
        // offsetOf gives each byte's place in the variable, so for a reversed holding the frame's
        // first byte lands at the variable's last byte.
        for (int k = first; k <= last; ++k)
            positions_[static_cast<std::size_t>(k)] = at.position + held.offsetOf(k);
    }

    // The signal read as it is from the variable just placed, from `bit` on.
    void carryExact(PlannedSignal& ps, int bit) {
        ps.carried = SignalCarriage::Exact;
        ps.decode.startBit = bit;
        // An exact variable is read little-endian from its first byte or its Bool's bit.
        ps.decode.littleEndian = true;
        ps.variable = lastVariable();
    }

    const CanMessage& m_;
    PlannedMessage& p_;
    DirectionState& dir_;
    BytePositions& positions_;
};

} // namespace

void planSignals(const CanMessage& m, PlannedMessage& p, DirectionState& dir, BytePositions& positions) {
    std::vector<Placed> placed;
    // One planned signal per message signal, so that a Placed's index addresses both lists.
    p.signals.resize(m.signals.size());
    p.variables.reserve(m.signals.size());
    for (std::size_t i = 0; i < m.signals.size(); ++i) {
        const CanSignal& s = m.signals[i];
        PlannedSignal& ps = p.signals[i];
        ps.name = s.name;
        ps.decode = fileDecode(s);
        ps.frame = framePlace(s);
        // A signal that does not fit in the message's length keeps a reason and no variable, and
        // is left out of the groups.
        if (!signalFits(s.startBit, s.bitLength, s.littleEndian, static_cast<std::size_t>(m.length))) {
            ps.reason = Message::entry(kEntryImportOutsideMessage)
                            .count(m.length, kEntryImportByte1, kEntryImportBytes);
            continue;
        }
        placed.push_back({&s, static_cast<int>(i), signalBytes(s.startBit, s.bitLength, s.littleEndian)});
    }
    // Signals whose bytes overlap form one group, laid in frame order.
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        // Sorted by first frame byte, ties in file order, so groups and their variables follow the
        // frame.
        return a.span.first != b.span.first ? a.span.first < b.span.first : a.index < b.index;
    });
    GroupPlanner planner(m, p, dir, positions);
    std::size_t g = 0;
    while (g < placed.size()) {
        std::size_t end = g + 1;
        int last = placed[g].span.last;
        // A group grows while the next signal starts at or before the highest last byte so far:
        // spans 0..1, 1..2 and 4..4 give groups 0..2 and 4..4.
        while (end < placed.size() && placed[end].span.first <= last)
            last = std::max(last, placed[end++].span.last);
        planner.plan(std::span<const Placed>(placed).subspan(g, end - g), placed[g].span.first, last);
        g = end;
    }
}

} // namespace zz
