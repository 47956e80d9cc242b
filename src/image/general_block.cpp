/*
 * Builds the byte image of bank 1. The constructor sets the presets, readGeneralParameters
 * overwrites them from ParGen.xml and returns the values bank 2 and the CAN rules need,
 * setCompileFields adds the addresses and rule count, and seal stores the checksum. The checksum
 * is taken when seal runs, so every write to the block must come before it.
 */
#include "image/general_block.h"

#include "common/int_text.h"
#include "common/text.h"
#include "common/xml_access.h"
#include "image/byte_order.h"
#include "image/device_text.h"
#include "parameters/bit_rates.h"
#include "parameters/par_gen_schema.h"

#include <algorithm>

namespace zz {
namespace {

using namespace bank1;
namespace file = par_gen_schema;

constexpr std::string_view kFormatVersionText = "1.003";
constexpr std::string_view kDefaultEepromConfig = "800F00CC8813ff00000000800000";

// Flags in ParGen.xml are on only for exactly "1": no trimming.
bool flagOn(pugi::xml_node root, const char* name) {
    return childText(root, name, "") == file::kOn;
}

// A missing element reaches toInt32 as empty text together with the caller's fallback; the result
// is the full 32-bit number, and each caller cuts it to its field's width.
std::int32_t number(pugi::xml_node root, const char* name, std::int32_t fallback) {
    return toInt32(childText(root, name, ""), fallback);
}

} // namespace

// Two UTF-16 units make one byte: "A1B" gives 0xA1 from the first pair, then 0x0B from the lone
// last digit, and the other 12 bytes stay zero.
std::array<std::uint8_t, kEepromConfigSize> eepromConfigBytes(std::string_view text) {
    std::array<std::uint8_t, kEepromConfigSize> bytes{};
    const std::u16string units = utf16Units(text);
    std::size_t filled = 0;
    for (std::size_t i = 0; i < units.size() && filled < bytes.size(); i += 2) {
        const int high = hexDigitValue(units[i]);
        if (i + 1 == units.size()) {
            if (high >= 0) bytes[filled++] = static_cast<std::uint8_t>(high);
            break;
        }
        const int low = hexDigitValue(units[i + 1]);
        // A pair holding a non-hex unit fills nothing, so later bytes move up: "ZZ12" yields 0x12
        // as the first byte.
        if (high >= 0 && low >= 0) bytes[filled++] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return bytes;
}

// Presets the fields that readGeneralParameters also writes, so they keep these values when the
// file is missing; all other bytes start at zero.
GeneralBlock::GeneralBlock() {
    putU32(bytes_, kCanBitRate, kPresetBitRate);
    putU32(bytes_, kCanBitRateCopy, kPresetBitRate);
    putU32(bytes_, kReserved9600, 9600);
    std::copy_n(kPresetIp, 4, bytes_.begin() + kIpAddress);
    std::copy_n(kPresetMask, 4, bytes_.begin() + kSubnetMask);
    std::copy_n(kNoGateway, 4, bytes_.begin() + kGateway);
    putU16(bytes_, kReserved10000, 10000);
    putU16(bytes_, kReserved10001A, 10001);
    putU16(bytes_, kReserved10001B, 10001);
    std::fill_n(bytes_.begin() + kReservedEights, kReservedEightsSize, std::uint8_t{8});
}

ParGenHeaderValues GeneralBlock::readGeneralParameters(pugi::xml_node root) {
    ParGenHeaderValues values;
    // With no root, nothing is written and the returned values are all zero or false, including
    // nodeAddress, unlike the fallback of 1 used when only that element is missing.
    if (!root) return values;
    // Each octet takes its own element's number or the matching default, cut to 8 bits, so 300
    // becomes 44.
    auto putOctets = [&](std::size_t offset, const file::OctetNames& names,
                         std::array<std::int32_t, 4> defaults) {
        for (std::size_t i = 0; i < names.size(); ++i)
            putU8(bytes_, offset + i, static_cast<std::uint8_t>(number(root, names[i], defaults[i])));
    };
    auto putName = [&](std::size_t offset, std::size_t limit, std::string_view text) {
        const auto name = deviceText(text, limit);
        std::copy(name.begin(), name.end(), bytes_.begin() + offset);
    };

    std::copy(kFormatVersionText.begin(), kFormatVersionText.end(), bytes_.begin() + kFormatVersion);
    putName(kDeviceName, kDeviceNameLimit, childText(root, file::kDeviceName, ""));
    std::uint16_t flags = 0;
    if (flagOn(root, file::kDhcpCable)) flags |= kDhcpCableFlag;
    if (flagOn(root, file::kDhcpWiFi)) flags |= kDhcpWiFiFlag;
    putU16(bytes_, kNetworkFlags, flags);
    // Without DNS enabled, both DNS fields keep their preset bytes.
    if (flagOn(root, file::kEnableDns)) {
        putOctets(kPrimaryDns, file::kPrimaryDns, {8, 8, 8, 8});
        putOctets(kSecondaryDns, file::kSecondaryDns, {8, 8, 4, 4});
    }
    values.eepromConfig = eepromConfigBytes(childText(root, file::kEepromConfig, kDefaultEepromConfig));
    // Revisions run up to 4294967295, beyond the signed 32-bit range.
    values.revisionNumber =
        static_cast<std::uint32_t>(toInt64(childText(root, file::kRevisionNumber, ""), 0));
    putName(kSlaveName, kSlaveNameLimit, childText(root, file::kSlaveName, file::kDefaultSlaveName));
    values.nodeAddress = static_cast<std::uint16_t>(number(root, file::kNodeAddress, 1));
    values.clearData = flagOn(root, file::kClearData) ? 1 : 0;
    putOctets(kIpAddress, file::kIp, {192, 168, 0, 10});
    putOctets(kSubnetMask, file::kSubnetMask, {255, 255, 255, 0});
    putOctets(kGateway, file::kGateway, {192, 168, 0, 1});
    // Written after the octets, so a disabled gateway always ends as kNoGateway, whatever the file
    // holds.
    if (!flagOn(root, file::kEnableGateway)) std::copy_n(kNoGateway, 4, bytes_.begin() + kGateway);
    // Both copies receive the same rate; a stored -1 (no selection) becomes 1000000 here.
    const std::uint32_t bitRate = bitRateForIndex(number(root, file::kBitRate, kDefaultBitRateIndex));
    putU32(bytes_, kCanBitRate, bitRate);
    putU32(bytes_, kCanBitRateCopy, bitRate);
    values.restoreOnTimeout = flagOn(root, file::kReturnInitValue);
    return values;
}

void GeneralBlock::setCompileFields(std::uint32_t canTableAddress, std::uint32_t etherCatAreaAddress,
                                    std::uint32_t canRuleCount) {
    putU32(bytes_, kCanTableAddress, canTableAddress);
    putU32(bytes_, kEtherCatAreaAddress, etherCatAreaAddress);
    putU32(bytes_, kCanRuleCount, canRuleCount);
}

// Sealing again after further writes gives a correct checksum, because the sum leaves out the
// checksum field itself.
const std::array<std::uint8_t, kSize>& GeneralBlock::seal() {
    putU32(bytes_, kChecksum, bank1Checksum(bytes_));
    return bytes_;
}

// `bytes` must hold at least kChecksum bytes; the checksum field and everything after it are not
// counted.
std::uint32_t bank1Checksum(std::span<const std::uint8_t> bytes) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < kChecksum; ++i)
        sum += bytes[i];
    return sum;
}

} // namespace zz
