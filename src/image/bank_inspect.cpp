/*
 * Turns a raw bank image into views for display, chosen by size: exactly 2048 bytes is bank 1, at
 * least the fixed bank 2 size is bank 2. Bank 1 fields are read at fixed offsets and
 * cross-checked. Bank 2 lists its non-vacant CAN entries, reads the EtherCAT header, then follows
 * device addresses through a Resolver that appends a problem for each one leading outside the
 * bank. Nothing here fails on bad content: bad counts are clamped and bad addresses leave fields
 * empty, with the reason added to the view's problems.
 */
#include "image/bank_inspect.h"

#include "common/hex_text.h"
#include "image/bank1_layout.h"
#include "image/bank2_layout.h"
#include "image/byte_order.h"
#include "image/device_addresses.h"
#include "image/initial_value.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <string_view>

namespace zz {
namespace {

// Device bytes up to the first zero (at most `size`), each byte as the character of that code.
std::string deviceBytesText(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (std::uint8_t b : bytes) {
        if (b == 0) break;
        // Bytes from 0x80 up are taken as code points 128 to 255 and written as two UTF-8 bytes:
        // 0xE9 becomes C3 A9.
        if (b < 0x80) {
            text += static_cast<char>(b);
        } else {
            text += static_cast<char>(0xC0 | (b >> 6));
            text += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return text;
}

std::array<std::uint8_t, 4> octets(std::span<const std::uint8_t> b, std::size_t offset) {
    return {b[offset], b[offset + 1], b[offset + 2], b[offset + 3]};
}

// inspectBank passes exactly 2048 bytes here, so every fixed offset lies inside; the last,
// kChecksum, ends at 0x800.
Bank1View inspectBank1(std::span<const std::uint8_t> b) {
    using namespace bank1;
    Bank1View v;
    v.canBitRate = getU32(b, kCanBitRate);
    v.canBitRateCopy = getU32(b, kCanBitRateCopy);
    v.ipAddress = octets(b, kIpAddress);
    v.subnetMask = octets(b, kSubnetMask);
    v.gateway = octets(b, kGateway);
    v.primaryDns = octets(b, kPrimaryDns);
    v.secondaryDns = octets(b, kSecondaryDns);
    // The name fields are read with their terminator slot, 16 and 32 bytes, so a name filling its
    // limit still stops there.
    v.slaveName = deviceBytesText(b.subspan(kSlaveName, kSlaveNameLimit + 1));
    v.deviceName = deviceBytesText(b.subspan(kDeviceName, kDeviceNameLimit + 1));
    v.formatVersion = deviceBytesText(b.subspan(kFormatVersion, kFormatVersionSize));
    v.networkFlags = getU16(b, kNetworkFlags);
    v.canRuleCount = getU32(b, kCanRuleCount);
    v.canTableAddress = getU32(b, kCanTableAddress);
    v.etherCatAreaAddress = getU32(b, kEtherCatAreaAddress);
    v.checksum = getU32(b, kChecksum);
    // Both sums are kept for display; a mismatch is reported, not rejected.
    v.computedChecksum = bank1Checksum(b);
    if (v.checksum != v.computedChecksum)
        v.problems.push_back("checksum " + std::to_string(v.checksum) +
                             " differs from the sum of the bytes " + std::to_string(v.computedChecksum));
    if (v.canBitRate != v.canBitRateCopy) v.problems.push_back("the two CAN bit rates differ");
    // More rules than the 1024-entry CAN table can hold.
    if (v.canRuleCount > bank2::kCanEntries) v.problems.push_back("CAN rule count beyond the CAN table");
    return v;
}

// What an address belongs to: "group-name table", or "slave-to-master variable 3 name". Spelled out
// only for an address that leads outside the bank, since a bank holds hundreds of good ones.
struct Place {
    std::string_view owner;
    std::string_view item = {};
    std::size_t index = 0;
    std::string_view field = {};

    // A problem with this place's address, "<place><before><address><after>", built in one string.
    std::string problem(std::string_view before, std::uint32_t address, std::string_view after) const {
        std::string text;
        text.reserve(96);
        text += owner;
        if (!item.empty()) {
            text += ' ';
            text += item;
            text += ' ';
            text += std::to_string(index);
            text += ' ';
            text += field;
        }
        text += before;
        text += "0x"; // and at least five digits, as device addresses are written
        appendHexUpper(text, address, 5);
        text += after;
        return text;
    }
};

// Follows device addresses inside one bank 2 and records those that lead outside it.
class Resolver {
  public:
    Resolver(std::span<const std::uint8_t> bank, std::vector<std::string>& problems)
        : bank_(bank), problems_(problems) {}

    // The bank offset of `count` bytes at `address`, when they all lie inside the bank.
    std::optional<std::size_t> range(std::uint32_t address, std::size_t count, const Place& what) {
        // An address below bank 2's device address cannot be inside it.
        if (address >= kBank2DeviceAddress) {
            const std::size_t offset = address - kBank2DeviceAddress;
            // Checking count against size minus offset, after offset <= size, avoids the wrap that
            // offset + count could hit; a zero-byte range ending exactly at the bank's end passes.
            if (offset <= bank_.size() && count <= bank_.size() - offset) return offset;
        }
        // Every failed check is recorded here, so callers that only want the check may drop the
        // result.
        problems_.push_back(what.problem(" address ", address, " does not point inside the bank"));
        return std::nullopt;
    }
    // A zero-terminated text at `address`.
    std::string text(std::uint32_t address, const Place& what) {
        // Only the first byte is required in range; the terminator is searched for below.
        const auto offset = range(address, 1, what);
        if (!offset) return {};
        std::size_t end = *offset;
        while (end < bank_.size() && bank_[end] != 0)
            ++end;
        // With no zero before the bank ends, the text up to the end is still returned, with a
        // problem added.
        if (end == bank_.size())
            problems_.push_back(what.problem(" at ", address, " runs past the end of the bank"));
        return std::string(bank_.begin() + static_cast<std::ptrdiff_t>(*offset),
                           bank_.begin() + static_cast<std::ptrdiff_t>(end));
    }
    std::span<const std::uint8_t> bank() const { return bank_; }

  private:
    std::span<const std::uint8_t> bank_;
    std::vector<std::string>& problems_;
};

// Reads `count` records from the area offset `table`, not from the header's table address; the
// header addresses are only range-checked by inspectBank2.
std::vector<VariableView> variables(Resolver& r, std::size_t table, std::size_t count,
                                    std::string_view direction) {
    using namespace bank2;
    std::vector<VariableView> views;
    views.reserve(count);
    const auto area = r.bank().subspan(kEtherCatAreaOffset);
    for (std::size_t j = 0; j < count; ++j) {
        VariableView v;
        // bounded keeps count at most 256, so the last record ends at kTableOut + kTableSize,
        // inside any bank of the fixed size.
        v.record = getVariableRecord(area.subspan(table + j * kRecordSize, kRecordSize));
        // The range includes one byte past the name for its terminator, though only nameLength
        // bytes are copied; an out-of-range name stays empty.
        if (const auto offset = r.range(v.record.nameAddress, std::size_t{v.record.nameLength} + 1,
                                        {direction, "variable", j, "name"}))
            v.name.assign(r.bank().begin() + static_cast<std::ptrdiff_t>(*offset),
                          r.bank().begin() + static_cast<std::ptrdiff_t>(*offset + v.record.nameLength));
        // Zero means no initial value; otherwise its size follows the record's type, so a String
        // of Length 11 reads 11 bytes.
        if (v.record.initValueAddress != 0) {
            const std::size_t size = initialValueSize(v.record);
            if (const auto offset =
                    r.range(v.record.initValueAddress, size, {direction, "variable", j, "initial value"}))
                v.initialValue =
                    std::vector<std::uint8_t>(r.bank().begin() + static_cast<std::ptrdiff_t>(*offset),
                                              r.bank().begin() + static_cast<std::ptrdiff_t>(*offset + size));
        }
        views.push_back(std::move(v));
    }
    return views;
}

std::vector<GroupView> groups(Resolver& r, std::size_t table, std::size_t count, std::string_view direction) {
    std::vector<GroupView> views;
    views.reserve(count);
    const auto area = r.bank().subspan(kEtherCatAreaOffset);
    for (std::size_t g = 0; g < count; ++g) {
        // The view is pushed first and filled in place, so every group gets an entry even when its
        // name cannot be read.
        GroupView& v = views.emplace_back();
        v.address = getU32(area, table + 4 * g);
        v.name = r.text(v.address, {direction, "group", g, "name"});
    }
    return views;
}

// A count read from the file, held to what its table can hold.
std::size_t bounded(std::size_t count, std::size_t limit, const std::string& what,
                    std::vector<std::string>& problems) {
    // A variable count of 300 becomes 256 with the problem "… 300 is beyond the table of 256".
    if (count <= limit) return count;
    problems.push_back(what + " " + std::to_string(count) + " is beyond the table of " +
                       std::to_string(limit));
    return limit;
}

Bank2View inspectBank2(std::span<const std::uint8_t> b) {
    using namespace bank2;
    Bank2View v;
    // An entry is listed unless every byte is the vacant entry's, spare bytes included.
    const auto& vacant = vacantCanEntryBytes();
    for (std::size_t i = 0; i < kCanEntries; ++i) {
        const auto bytes = b.subspan(i * kCanEntrySize, kCanEntrySize);
        // The slot index is kept with each entry, so gaps in the table stay visible.
        if (!std::ranges::equal(bytes, vacant)) v.canEntries.emplace_back(i, getCanEntry(bytes));
    }
    const auto a = b.subspan(kEtherCatAreaOffset);
    std::copy_n(a.begin() + kEepromConfig, kEepromConfigSize, v.eepromConfig.begin());
    v.nodeAddress = getU16(a, kNodeAddress);
    v.clearData = a[kClearData];
    v.groupNamesAddress = getU32(a, kGroupNamesAddress);
    v.revisionNumber = getU32(a, kRevisionNumber);
    v.tableInAddress = getU32(a, kTableInAddress);
    v.tableOutAddress = getU32(a, kTableOutAddress);

    // The Resolver appends straight into v.problems, which outlives it.
    Resolver r(b, v.problems);
    // 130 bytes: both 16-address arrays plus the two count bytes that follow them.
    r.range(v.groupNamesAddress, 2 * kGroups * 4 + 2, {"group-name table"});
    r.range(v.tableInAddress, kTableSize, {"slave-to-master table"});
    r.range(v.tableOutAddress, kTableSize, {"master-to-slave table"});
    const std::size_t countIn =
        bounded(getU16(a, kCountIn), kVariables, "slave-to-master variable count", v.problems);
    const std::size_t countOut =
        bounded(getU16(a, kCountOut), kVariables, "master-to-slave variable count", v.problems);
    v.slaveToMaster = variables(r, kTableIn, countIn, "slave-to-master");
    v.masterToSlave = variables(r, kTableOut, countOut, "master-to-slave");
    // Group counts are single bytes, clamped to the 16 address slots.
    const std::size_t numIn = bounded(a[kNumIn], kGroups, "slave-to-master group count", v.problems);
    const std::size_t numOut = bounded(a[kNumOut], kGroups, "master-to-slave group count", v.problems);
    v.groupsIn = groups(r, kGroupInAddresses, numIn, "slave-to-master");
    v.groupsOut = groups(r, kGroupOutAddresses, numOut, "master-to-slave");
    return v;
}

} // namespace

std::optional<BankView> inspectBank(std::span<const std::uint8_t> bytes) {
    if (bytes.size() == bank1::kSize) return inspectBank1(bytes);
    // Sizes from 2049 up to one below kFixedSize, and anything smaller than 2048, give nullopt;
    // bank 2 has no upper limit because its heap varies.
    if (bytes.size() >= bank2::kFixedSize) return inspectBank2(bytes);
    return std::nullopt;
}

std::size_t initialValueSize(const VariableRecord& record) {
    // String, Array and Unknown take the record's own length; the other codes ask variableSize
    // with an empty Length text.
    switch (static_cast<VariableType>(record.dataType)) {
    case VariableType::String:
    case VariableType::Array:
    case VariableType::Unknown:
        return record.length;
    default:
        return variableSize(variableTypeInfo(static_cast<VariableType>(record.dataType)), "");
    }
}

std::string typeName(std::uint8_t typeCode) {
    if (const VariableTypeInfo* type = variableTypeInfo(static_cast<VariableType>(typeCode)))
        return type->name;
    // Codes without a table entry, Unknown included, read as "type 0", "type 12" and so on.
    return "type " + std::to_string(typeCode);
}

std::string describeInitialValue(std::uint8_t typeCode, std::span<const std::uint8_t> bytes) {
    const auto type = static_cast<VariableType>(typeCode);
    // Relies on the enum placing Bool through Float32 together.
    const bool numeric = type >= VariableType::Bool && type <= VariableType::Float32;
    // Numeric bytes are only decoded when their count matches the type's size; otherwise they fall
    // through to hex.
    if (numeric && bytes.size() == variableSize(variableTypeInfo(type), "")) {
        std::uint32_t u = 0;
        // Bytes are assembled least significant first: Int16 bytes FE FF give 0xFFFE, printed as
        // -2.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            u |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
        switch (type) {
        case VariableType::Int8:
            return std::to_string(static_cast<std::int8_t>(u));
        case VariableType::Int16:
            return std::to_string(static_cast<std::int16_t>(u));
        case VariableType::Int32:
            return std::to_string(static_cast<std::int32_t>(u));
        case VariableType::Float32: {
            char text[32];
            std::snprintf(text, sizeof text, "%g", static_cast<double>(std::bit_cast<float>(u)));
            return text;
        }
        default:
            // Bool and the unsigned types print as plain unsigned numbers.
            return std::to_string(u);
        }
    }
    // A String stops at its first zero byte, with bytes from 0x80 up shown as in deviceBytesText.
    if (type == VariableType::String) return deviceBytesText(bytes);
    std::string text;
    // Anything else prints as uppercase hex pairs: Array bytes 0A FF give "0AFF".
    for (std::uint8_t byte : bytes) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", byte);
        text += pair;
    }
    return text;
}

} // namespace zz
