/*
 * Renders data-map findings and the uses of single bytes through MapText, whose entry and literal
 * calls each sink handles in its own way; number and message are built on those two calls.
 * messageOf runs a writer into a MessageText, which collects the output as a Message;
 * findingMessage and byteUseMessage are built this way. writeFinding writes the finding's entry,
 * then either the built-in presets warning or the signal name, row labels and signal fault. After
 * those it writes either a stale variable's saved and laid-out places or the finding's positions
 * as ranges. writeByteUses lists a byte's writers, readers and imported signals, with groups
 * separated by semicolons.
 */
#include "catalog/entries.h"
#include "datamap/data_map.h"
#include "datamap/map_building.h"
#include "datamap/map_signals.h"
#include "image/built_in_presets.h"

#include <algorithm>
#include <charconv>
#include <span>

namespace zz {
namespace {

// Into a Message: literals written one after another make one part.
class MessageText final : public MapText {
  public:
    // Keeps a reference, so the message must outlive this writer.
    explicit MessageText(Message& m) : m_(m) {}
    // Flushing first keeps any open literal ahead of the entry, in the order they were written.
    void entry(CatalogEntry n) override {
        flush();
        m_.then(n);
    }
    // Consecutive literals join into one part; for example, " (", "Speed" and ")" become the
    // single part " (Speed)".
    void literal(std::string_view text) override {
        if (literalOpen_) {
            joined_.append(text);
            return;
        }
        flush();
        joined_.assign(text);
        literalOpen_ = true;
    }
    // Hands over the literal being joined.
    void flush() {
        // assign() on the next opening literal overwrites joined_, so its moved-from state is
        // never read.
        if (literalOpen_) m_.then(std::move(joined_));
        literalOpen_ = false;
    }

  private:
    Message& m_;
    std::string joined_;
    bool literalOpen_ = false;
};

// The message a writer writes.
template <class Write> Message messageOf(Write write) {
    Message m;
    MessageText text(m);
    write(text);
    // Without this final flush, a trailing literal such as the ")" that ends a label would be
    // lost.
    text.flush();
    return m;
}

// Writes the rule-row entry for the direction, the row number and the identifier in parentheses;
// frame must be a valid index into d.frames.
void writeFrameLabel(MapText& out, const DirectionMap& d, int frame) {
    const MapFrame& f = d.frames[static_cast<std::size_t>(frame)];
    out.entry(d.direction == Direction::SlaveToMaster ? kEntryReceiveRuleRow : kEntrySendRuleRow);
    out.number(f.row);
    out.literal(" (");
    out.literal(f.identifier);
    out.literal(")");
}

void writeVariableLabel(MapText& out, const DirectionMap& d, int variable) {
    const MapVariable& v = d.variables[static_cast<std::size_t>(variable)];
    out.entry(d.direction == Direction::SlaveToMaster ? kEntrySlaveToMasterVariableRow
                                                      : kEntryMasterToSlaveVariableRow);
    out.number(v.row);
    out.literal(" (");
    out.literal(v.name);
    out.literal(")");
}

// Uses are separated by commas. Frame uses add the frame byte counted from 1, so offset 0 shows as
// 1; variable uses add a bit only when bit is not negative.
void writeUses(MapText& out, const DirectionMap& d, ByteUses uses) {
    for (std::size_t i = 0; i < uses.size(); ++i) {
        const ByteUse& u = uses[i];
        if (i) out.literal(", ");
        if (u.kind == ByteUse::Kind::Frame) {
            writeFrameLabel(out, d, u.index);
            out.entry(kEntryFrameBytePart);
            out.number(u.offset + 1);
        } else {
            writeVariableLabel(out, d, u.index);
            if (u.bit >= 0) {
                out.entry(kEntryBitPart);
                out.number(u.bit);
            }
        }
    }
}

// "10-13, 20": runs of consecutive positions joined.
void writeRanges(MapText& out, std::span<const std::int64_t> positions) {
    // j extends the run while each next position is one greater. For {10, 11, 12, 13, 20}, the
    // first pass writes "10-13" and the second ", 20"; a repeated position ends a run.
    for (std::size_t i = 0; i < positions.size();) {
        std::size_t j = i;
        while (j + 1 < positions.size() && positions[j + 1] == positions[j] + 1)
            ++j;
        if (i) out.literal(", ");
        out.number(positions[i]);
        if (j > i) {
            out.literal("-");
            out.number(positions[j]);
        }
        i = j + 1;
    }
}

// The index of the frame or variable of a table row in its direction's list (both are in row order).
// -1 when no item has that row.
template <class Item> int indexOfRow(const std::vector<Item>& items, int row) {
    // lower_bound relies on the items being sorted by row.
    const auto it = std::lower_bound(items.begin(), items.end(), row,
                                     [](const Item& item, int r) { return item.row < r; });
    return it != items.end() && it->row == row ? static_cast<int>(it - items.begin()) : -1;
}

bool isFrameTable(MapTable table) {
    return table == MapTable::ReceiveRules || table == MapTable::SendRules;
}

const DirectionMap& directionOf(const DataMap& map, MapTable table) {
    // Receive rules and slave-to-master variables belong to the slave-to-master block; every other
    // table belongs to master-to-slave.
    const bool slaveToMaster = table == MapTable::ReceiveRules || table == MapTable::SlaveToMasterVariables;
    return map.of(slaveToMaster ? Direction::SlaveToMaster : Direction::MasterToSlave);
}

void writeRowLabel(MapText& out, const DataMap& map, TableRow row) {
    const DirectionMap& d = directionOf(map, row.table);
    const bool frame = isFrameTable(row.table);
    const int index = frame ? indexOfRow(d.frames, row.row) : indexOfRow(d.variables, row.row);
    // When no item has that row any more, only the table's row entry and the number are written,
    // without an identifier or name.
    if (index < 0) {
        out.entry(frame ? (d.direction == Direction::SlaveToMaster ? kEntryReceiveRuleRow : kEntrySendRuleRow)
                        : (d.direction == Direction::SlaveToMaster ? kEntrySlaveToMasterVariableRow
                                                                   : kEntryMasterToSlaveVariableRow));
        out.number(row.row);
    } else if (frame) {
        writeFrameLabel(out, d, index);
    } else {
        writeVariableLabel(out, d, index);
    }
}

// One of a variable's two places: which (saved or laid out), its Position and its Start Bit.
void writePlace(MapText& out, CatalogEntry which, std::int64_t position, int bit) {
    out.entry(which);
    out.entry(kEntryPositionPart);
    out.number(position);
    out.entry(kEntryBitPart);
    out.number(bit);
}

// Where a variable is and where the editor would put it, rather than the bare positions.
void writeLayout(MapText& out, const MapVariable& v) {
    out.literal(": ");
    writePlace(out, kEntrySavedPart, v.position, v.startBit);
    out.literal(", ");
    writePlace(out, kEntryLayoutPart, v.layoutPosition, v.layoutStartBit);
}

// "signal Engine.Speed".
void writeSignalName(MapText& out, const MapSignal& s) {
    out.entry(kEntrySignalPart);
    out.literal(s.message);
    out.literal(".");
    out.literal(s.signal.name);
}

// "signal Speed, start bit 0, 16 bits": a signal on a byte, its bits counted from its variable's first
// byte as its decode entry counts them.
void writeSignalOnByte(MapText& out, const MapSignal& s) {
    // A length of 1 takes the singular bit entry, and any other length the plural.
    writeSignalName(out, s);
    out.entry(kEntrySignalStartBitPart);
    out.number(s.signal.decode.startBit);
    out.literal(", ");
    out.number(s.signal.decode.bitLength);
    out.entry(s.signal.decode.bitLength == 1 ? kEntrySignalBitPart : kEntrySignalBitsPart);
}

// Why a signal's bytes no longer reach its variable.
void writeSignalFault(MapText& out, const DirectionMap& d, const MapSignal& s) {
    // The fault is recomputed from the current map on each call. ByteMoved reports the frame byte
    // counted from 1 and its current place, written as "None" when landsAt is negative.
    const SignalFault fault = signalFault(d, s);
    switch (fault.kind) {
    case SignalFault::Kind::RuleGone:
        out.literal("; ");
        out.entry(kEntrySignalRuleGone);
        out.literal(canIdText(s.id, s.extended));
        break;
    case SignalFault::Kind::VariableGone:
        out.literal("; ");
        out.entry(kEntrySignalVariableGone);
        out.literal(s.signal.variable);
        break;
    case SignalFault::Kind::ByteMoved:
        out.literal(";");
        out.entry(kEntryFrameBytePart);
        out.number(fault.frameByte + 1);
        out.entry(kEntrySignalByteMapsTo);
        if (fault.landsAt < 0)
            out.literal("None");
        else
            out.number(fault.landsAt);
        break;
    case SignalFault::Kind::None:
        break;
    }
}

} // namespace

void MapText::number(std::int64_t n) {
    // 24 characters hold any int64 in decimal, sign included, so to_chars cannot run out of room;
    // ptr minus the start gives the length.
    char digits[24];
    literal(
        {digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, n).ptr - digits)});
}

void MapText::message(const Message& m) {
    // Parts holding a catalog entry go to entry(), and all other parts go to literal().
    for (const Message::Part& part : m.parts())
        if (part.entry)
            entry(*part.entry);
        else
            literal(part.text);
}

void writeFinding(MapText& out, const DataMap& map, const Finding& finding) {
    out.entry(findingEntry(finding.code));
    out.literal(": ");
    if (finding.code == FindingCode::BuiltInPresets) {
        out.message(builtInPresetsWarning());
        return;
    }
    // A signal is shown only when the finding names both a signal index and a direction; the index
    // is used without a range check.
    const MapSignal* signal =
        finding.signal >= 0 && finding.direction
            ? &map.of(*finding.direction).importedSignals[static_cast<std::size_t>(finding.signal)]
            : nullptr;
    if (signal) {
        writeSignalName(out, *signal);
        if (!finding.rows.empty()) out.literal(", ");
    }
    for (std::size_t i = 0; i < finding.rows.size(); ++i) {
        if (i) out.literal(", ");
        writeRowLabel(out, map, finding.rows[i]);
    }
    if (signal) writeSignalFault(out, map.of(*finding.direction), *signal);
    const DirectionMap* d = finding.rows.empty() ? nullptr : &directionOf(map, finding.rows.front().table);
    // Only a StaleLayout finding with rows looks for a variable, using the first row and that
    // row's direction.
    const int variable = finding.code == FindingCode::StaleLayout && d
                             ? indexOfRow(d->variables, finding.rows.front().row)
                             : -1;
    // A stale variable shows its saved and laid-out places instead of the bare positions;
    // otherwise positions are written as ranges, under the singular entry when there is just one.
    if (variable >= 0) {
        writeLayout(out, d->variables[static_cast<std::size_t>(variable)]);
    } else if (!finding.positions.empty()) {
        out.literal("; ");
        out.entry(finding.positions.size() == 1 ? kEntryPositionPart : kEntryPositionsPart);
        writeRanges(out, finding.positions);
    }
}

void writeByteUses(MapText& out, const DirectionMap& d, const ArrayByte& byte) {
    if (!byte.writers.empty()) {
        out.entry(kEntryMapWriters);
        out.literal(" ");
        writeUses(out, d, byte.writers);
    }
    if (!byte.readers.empty()) {
        if (!byte.writers.empty()) out.literal("; ");
        out.entry(kEntryMapReaders);
        out.literal(" ");
        writeUses(out, d, byte.readers);
    }
    const std::vector<int> signals = signalsAt(d, byte.position);
    for (std::size_t i = 0; i < signals.size(); ++i) {
        // The first signal is preceded by "; " and the carries entry only if writers or readers
        // were written; later signals are separated by ", ".
        out.literal(i ? ", " : byte.writers.empty() && byte.readers.empty() ? "" : "; ");
        if (!i) out.entry(kEntryMapCarries);
        writeSignalOnByte(out, d.importedSignals[static_cast<std::size_t>(signals[i])]);
    }
}

Message findingMessage(const DataMap& map, const Finding& finding) {
    return messageOf([&](MapText& out) { writeFinding(out, map, finding); });
}

Message byteUseMessage(const DirectionMap& d, const ArrayByte& byte) {
    return messageOf([&](MapText& out) { writeByteUses(out, d, byte); });
}

} // namespace zz
