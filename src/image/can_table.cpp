#include "image/can_table.h"

#include "common/int_text.h"
#include "common/text.h"
#include "common/xml_access.h"
#include "image/byte_order.h"

namespace zz {
namespace {

using namespace bank2;

// A row counts unless its Enable attribute says otherwise.
bool taken(pugi::xml_node row) { return attrText(row, "Enable", "Y") == "Y"; }

std::uint32_t low32(pugi::xml_node row, const char* name, std::int32_t fallback) {
    return static_cast<std::uint32_t>(toInt32(attrText(row, name, ""), fallback));
}

// The part shared by both directions: identifier, data length and byte positions.
CanEntry commonFields(pugi::xml_node row) {
    CanEntry e;
    e.identifier = low32(row, "COBID", 0);
    if (trimView(attrText(row, "CAN_Type", "")) == "2.0B (29 bits)") e.identifier |= kExtendedIdentifierBit;
    e.dataLength = static_cast<std::uint8_t>(low32(row, "Dim", 8));
    for (std::size_t k = 0; k < kCanDataBytes; ++k) {
        const std::string name = "Byte" + std::to_string(k + 1);
        const auto position = static_cast<std::uint16_t>(low32(row, name.c_str(), kUnusedPosition));
        e.positions[k] = k + 1 > e.dataLength ? kUnusedPosition : position;
    }
    return e;
}

} // namespace

std::vector<CanEntry> receiveEntries(pugi::xml_node root, bool restoreOnTimeout) {
    std::vector<CanEntry> entries;
    for (pugi::xml_node row : rowsOf(root)) {
        if (!taken(row)) continue;
        CanEntry e = commonFields(row);
        e.timeout = low32(row, "TimeOut", 0);
        if (restoreOnTimeout) e.flags |= kFlagRestoreOnTimeout;
        entries.push_back(e);
    }
    return entries;
}

std::vector<CanEntry> sendEntries(pugi::xml_node root) {
    std::vector<CanEntry> entries;
    for (pugi::xml_node row : rowsOf(root)) {
        if (!taken(row)) continue;
        CanEntry e = commonFields(row);
        e.flags = kFlagSendRule;
        if (attrText(row, "OnChange", "") == "Y") e.flags |= kFlagOnChange;
        if (attrText(row, "OnCMD", "") == "Y") e.flags |= kFlagOnCommand;
        if (attrText(row, "OnTimer", "") == "Y") e.flags |= kFlagOnTimer;
        e.sendPeriod = low32(row, "Time", 0);
        entries.push_back(e);
    }
    return entries;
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
