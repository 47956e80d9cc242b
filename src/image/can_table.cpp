#include "image/can_table.h"

#include "common/int_text.h"
#include "common/text.h"
#include "common/xml_access.h"
#include "image/byte_order.h"

namespace zz {
namespace {

using namespace bank2;

constexpr char kByteNames[kCanDataBytes][6] = {"Byte1", "Byte2", "Byte3", "Byte4",
                                               "Byte5", "Byte6", "Byte7", "Byte8"};

// A missing attribute reads as the fallback, like any text that is not a number.
std::uint32_t low32(const char* text, std::int32_t fallback) {
    return static_cast<std::uint32_t>(toInt32(text, fallback));
}

// Attributes are read in the order the editors write them, which makes each lookup cheap.
// A row counts unless its Enable attribute says otherwise.
bool taken(RowAttributes& row) {
    const char* enable = row.find("Enable");
    return !enable || sameText(enable, "Y");
}

void identifierAndLength(RowAttributes& row, CanEntry& e) {
    e.identifier = low32(row.find("COBID"), 0);
    if (trimView(row.text("CAN_Type", "")) == "2.0B (29 bits)") e.identifier |= kExtendedIdentifierBit;
    e.dataLength = static_cast<std::uint8_t>(low32(row.find("Dim"), 8));
}

void positions(RowAttributes& row, CanEntry& e) {
    // Bytes beyond the data length stay unused whatever the file holds for them.
    for (std::size_t k = 0; k < kCanDataBytes && k < e.dataLength; ++k)
        e.positions[k] = static_cast<std::uint16_t>(low32(row.find(kByteNames[k]), kUnusedPosition));
}

// The enabled rows of a rule file in file order; `fill` reads what only its kind of rule has.
template <class Fill> std::vector<CanEntry> entriesOf(pugi::xml_node root, Fill fill) {
    std::vector<CanEntry> entries;
    for (pugi::xml_node node : rowsOf(root)) {
        RowAttributes row(node);
        if (!taken(row)) continue;
        CanEntry e;
        identifierAndLength(row, e);
        fill(row, e);
        positions(row, e);
        entries.push_back(e);
    }
    return entries;
}

} // namespace

std::vector<CanEntry> receiveEntries(pugi::xml_node root, bool restoreOnTimeout) {
    return entriesOf(root, [restoreOnTimeout](RowAttributes& row, CanEntry& e) {
        e.timeout = low32(row.find("TimeOut"), 0);
        if (restoreOnTimeout) e.flags |= kFlagRestoreOnTimeout;
    });
}

std::vector<CanEntry> sendEntries(pugi::xml_node root) {
    return entriesOf(root, [](RowAttributes& row, CanEntry& e) {
        e.flags = kFlagSendRule;
        if (sameText(row.find("OnChange"), "Y")) e.flags |= kFlagOnChange;
        if (sameText(row.find("OnCMD"), "Y")) e.flags |= kFlagOnCommand;
        if (sameText(row.find("OnTimer"), "Y")) e.flags |= kFlagOnTimer;
        e.sendPeriod = low32(row.find("Time"), 0);
    });
}

void putCanEntry(const CanEntry& e, std::span<std::uint8_t> b) {
    putU32(b, kCanIdentifier, e.identifier);
    putU32(b, kCanSendPeriod, e.sendPeriod);
    putU32(b, kCanTimeout, e.timeout);
    putU8(b, kCanFlags, e.flags);
    putU8(b, kCanDataLength, e.dataLength);
    for (std::size_t k = 0; k < kCanDataBytes; ++k) putU16(b, kCanPositions + 2 * k, e.positions[k]);
}

CanEntry getCanEntry(std::span<const std::uint8_t> b) {
    CanEntry e;
    e.identifier = getU32(b, kCanIdentifier);
    e.sendPeriod = getU32(b, kCanSendPeriod);
    e.timeout = getU32(b, kCanTimeout);
    e.flags = b[kCanFlags];
    e.dataLength = b[kCanDataLength];
    for (std::size_t k = 0; k < kCanDataBytes; ++k) e.positions[k] = getU16(b, kCanPositions + 2 * k);
    return e;
}

void serialiseCanTable(std::span<const CanEntry> rules, std::vector<std::uint8_t>& out) {
    const std::size_t start = out.size();
    out.resize(start + kCanTableSize, 0);
    const std::span<std::uint8_t> table(out.data() + start, kCanTableSize);
    const CanEntry vacant;
    for (std::size_t i = 0; i < kCanEntries; ++i)
        putCanEntry(i < rules.size() ? rules[i] : vacant, table.subspan(i * kCanEntrySize, kCanEntrySize));
}

} // namespace zz
