/*
 * Turns the taken rows of the CAN receive and send rule files into table entries, and lays entries
 * into fixed-size little-endian records or reads them back. entriesOf does the shared row walk,
 * and each public builder supplies only the device reading of a row and the flag byte.
 * serialiseCanTable appends a whole table of vacant entries, then overwrites the leading slots
 * with the given rules in order.
 */
#include "image/can_table.h"

#include "can/can_device_rule.h"
#include "common/xml_access.h"
#include "image/byte_order.h"

#include <algorithm>

namespace zz {
namespace {

using namespace bank2;

// CanEntry defaults its positions to kUnusedPosition; this keeps that value equal to
// kCanUnusedPosition.
static_assert(kCanUnusedPosition == kUnusedPosition);

// The taken rows of a rule file in file order; `read` is the device's reading of one row of its kind.
template <class Read, class Flags>
std::vector<CanEntry> entriesOf(pugi::xml_node root, Read read, Flags flags) {
    std::vector<CanEntry> entries;
    for (pugi::xml_node node : rowsOf(root)) {
        RowAttributes row(node);
        const CanDeviceRule r = read(row);
        // Rows not taken are dropped, so entry indices count taken rows only, not file rows.
        if (!r.taken) continue;
        CanEntry& e = entries.emplace_back();
        // The extended-frame bit is folded into the stored identifier; a standard identifier
        // leaves it clear.
        e.identifier = r.identifier | (r.extended ? kExtendedIdentifierBit : 0u);
        e.dataLength = r.dataLength;
        e.timeout = r.timeout;
        e.sendPeriod = r.sendPeriod;
        e.flags = flags(r);
        e.positions = r.positions;
    }
    return entries;
}

} // namespace

std::vector<CanEntry> receiveEntries(pugi::xml_node root, bool restoreOnTimeout) {
    return entriesOf(root, receiveDeviceRule, [restoreOnTimeout](const CanDeviceRule&) {
        // Every receive entry gets the same flag byte, chosen once from ParGen.xml rather than per
        // row.
        return restoreOnTimeout ? kFlagRestoreOnTimeout : std::uint8_t{0};
    });
}

std::vector<CanEntry> sendEntries(pugi::xml_node root) {
    return entriesOf(root, sendDeviceRule, [](const CanDeviceRule& r) {
        // Every send entry carries kFlagSendRule, plus one bit for each trigger the row enables.
        std::uint8_t flags = kFlagSendRule;
        if (r.onChange) flags |= kFlagOnChange;
        if (r.onCommand) flags |= kFlagOnCommand;
        if (r.onTimer) flags |= kFlagOnTimer;
        return flags;
    });
}

void putCanEntry(const CanEntry& e, std::span<std::uint8_t> b) {
    putU32(b, kCanIdentifier, e.identifier);
    putU32(b, kCanSendPeriod, e.sendPeriod);
    putU32(b, kCanTimeout, e.timeout);
    putU8(b, kCanFlags, e.flags);
    putU8(b, kCanDataLength, e.dataLength);
    for (std::size_t k = 0; k < kCanDataBytes; ++k)
        putU16(b, kCanPositions + 2 * k, e.positions[k]);
}

CanEntry getCanEntry(std::span<const std::uint8_t> b) {
    CanEntry e;
    e.identifier = getU32(b, kCanIdentifier);
    e.sendPeriod = getU32(b, kCanSendPeriod);
    e.timeout = getU32(b, kCanTimeout);
    e.flags = b[kCanFlags];
    e.dataLength = b[kCanDataLength];
    for (std::size_t k = 0; k < kCanDataBytes; ++k)
        e.positions[k] = getU16(b, kCanPositions + 2 * k);
    return e;
}

const std::array<std::uint8_t, kCanEntrySize>& vacantCanEntryBytes() {
    // Built on the first call from a default CanEntry, so the vacant bytes are zero apart from the
    // unused-position marks.
    static const std::array<std::uint8_t, kCanEntrySize> bytes = [] {
        std::array<std::uint8_t, kCanEntrySize> b{};
        putCanEntry(CanEntry{}, b);
        return b;
    }();
    return bytes;
}

void serialiseCanTable(std::span<const CanEntry> rules, std::vector<std::uint8_t>& out) {
    // The table of vacant entries, laid once: a project uses few of its entries.
    static const std::vector<std::uint8_t> kVacantTable = [] {
        std::vector<std::uint8_t> table;
        table.reserve(kCanTableSize);
        for (std::size_t i = 0; i < kCanEntries; ++i)
            table.insert(table.end(), vacantCanEntryBytes().begin(), vacantCanEntryBytes().end());
        return table;
    }();
    const std::size_t start = out.size();
    out.insert(out.end(), kVacantTable.begin(), kVacantTable.end());
    // The span is taken after the insert, because the insert may reallocate `out` and move its
    // data.
    const std::span<std::uint8_t> table(out.data() + start, kCanTableSize);
    // Rules past kCanEntries are left out and never written.
    for (std::size_t i = 0; i < kCanEntries && i < rules.size(); ++i)
        putCanEntry(rules[i], table.subspan(i * kCanEntrySize, kCanEntrySize));
}

} // namespace zz
