#include "image/general_block.h"

#include "common/int_text.h"
#include "common/text.h"
#include "common/xml_access.h"
#include "image/byte_order.h"
#include "image/device_text.h"
#include "parameters/bit_rates.h"

#include <algorithm>

namespace zz {
namespace {

using namespace bank1;

constexpr std::string_view kFormatVersionText = "1.003";
constexpr std::string_view kDefaultEepromConfig = "800F00CC8813ff00000000800000";

// Flags in ParGen.xml are on only for exactly "1": no trimming.
bool flagOn(pugi::xml_node root, const char* name) { return childText(root, name, "") == "1"; }

std::int32_t number(pugi::xml_node root, const char* name, std::int32_t fallback) {
    return toInt32(childText(root, name, ""), fallback);
}

} // namespace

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
        if (high >= 0 && low >= 0) bytes[filled++] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return bytes;
}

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
    if (!root) return values;
    auto putOctets = [&](std::size_t offset, const char* prefix, std::array<std::int32_t, 4> defaults) {
        for (std::size_t i = 0; i < 4; ++i) {
            const std::string name = prefix + std::to_string(i + 1);
            putU8(bytes_, offset + i, static_cast<std::uint8_t>(number(root, name.c_str(), defaults[i])));
        }
    };
    auto putName = [&](std::size_t offset, std::size_t limit, std::string_view text) {
        const auto name = deviceText(text, limit);
        std::copy(name.begin(), name.end(), bytes_.begin() + offset);
    };

    std::copy(kFormatVersionText.begin(), kFormatVersionText.end(), bytes_.begin() + kFormatVersion);
    putName(kDeviceName, kDeviceNameLimit, childText(root, "Eth_Conn_Device_Name", ""));
    std::uint16_t flags = 0;
    if (flagOn(root, "Eth_Conn_DHCP_Cable")) flags |= kDhcpCableFlag;
    if (flagOn(root, "Eth_Conn_DHCP_WiFi")) flags |= kDhcpWiFiFlag;
    putU16(bytes_, kNetworkFlags, flags);
    if (flagOn(root, "Eth_Conn_Enable_DNS")) {
        putOctets(kPrimaryDns, "Eth_Conn_Primary_DNS", {8, 8, 8, 8});
        putOctets(kSecondaryDns, "Eth_Conn_Secondary_DNS", {8, 8, 4, 4});
    }
    values.eepromConfig =
        eepromConfigBytes(childText(root, "EtherCAT_Slave_Eeprom_Config", kDefaultEepromConfig));
    // Revisions run up to 4294967295, beyond the signed 32-bit range.
    values.revisionNumber =
        static_cast<std::uint32_t>(toInt64(childText(root, "EtherCAT_Slave_Revision_Number", ""), 0));
    putName(kSlaveName, kSlaveNameLimit, childText(root, "EtherCAT_Slave_Name", "devicename1"));
    values.nodeAddress = static_cast<std::uint16_t>(number(root, "EtherCAT_Slave_Node_Address", 1));
    values.clearData = flagOn(root, "EtherCAT_Slave_Clear_Data") ? 1 : 0;
    putOctets(kIpAddress, "Ethernet_IP", {192, 168, 0, 10});
    putOctets(kSubnetMask, "Ethernet_SM", {255, 255, 255, 0});
    putOctets(kGateway, "Ethernet_GAT", {192, 168, 0, 1});
    if (!flagOn(root, "Ethernet_EN_GAT")) std::copy_n(kNoGateway, 4, bytes_.begin() + kGateway);
    const std::uint32_t bitRate = bitRateForIndex(number(root, "CAN_BAUDRATE", kDefaultBitRateIndex));
    putU32(bytes_, kCanBitRate, bitRate);
    putU32(bytes_, kCanBitRateCopy, bitRate);
    values.restoreOnTimeout = flagOn(root, "CAN_ReturnInitValue");
    return values;
}

void GeneralBlock::setCompileFields(std::uint32_t canTableAddress, std::uint32_t etherCatAreaAddress,
                                    std::uint32_t canRuleCount) {
    putU32(bytes_, kCanTableAddress, canTableAddress);
    putU32(bytes_, kEtherCatAreaAddress, etherCatAreaAddress);
    putU32(bytes_, kCanRuleCount, canRuleCount);
}

const std::array<std::uint8_t, kSize>& GeneralBlock::seal() {
    putU32(bytes_, kChecksum, bank1Checksum(bytes_));
    return bytes_;
}

std::uint32_t bank1Checksum(std::span<const std::uint8_t> bytes) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < kChecksum; ++i) sum += bytes[i];
    return sum;
}

} // namespace zz
