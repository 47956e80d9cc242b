#pragma once
// The communication parameter set and its project file ParGen.xml. Values are kept as the user typed
// them; they become numbers only where they are checked or compiled.
#include "common/load_status.h"
#include "parameters/bit_rates.h"
#include "parameters/par_gen_schema.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zz {

// Four texts of a dotted IPv4 address, first octet first.
using OctetTexts = std::array<std::string, 4>;

// Longest texts the editor lets the user type; loaded texts may be longer and are kept as they are.
inline constexpr int kDeviceNameMaxLength = 31;
inline constexpr int kSlaveNameMaxLength = 15;

// CAN_BAUDRATE when no bit rate is selected.
inline constexpr std::int32_t kNoBitRateSelected = -1;

// The 31 values, with the editor's defaults (what it shows for a new project).
struct ParGen {
    std::string Eth_Conn_Device_Name;
    bool Eth_Conn_DHCP_Cable = false;
    bool Eth_Conn_DHCP_WiFi = false; // this converter has no Wi-Fi: always off
    bool Eth_Conn_Enable_DNS = false;
    OctetTexts Eth_Conn_Primary_DNS = {"8", "8", "8", "8"};
    OctetTexts Eth_Conn_Secondary_DNS = {"8", "8", "4", "4"};
    std::string EtherCAT_Slave_Revision_Number = "0";
    std::string EtherCAT_Slave_Name = par_gen_schema::kDefaultSlaveName;
    std::string EtherCAT_Slave_Node_Address = "1";
    bool EtherCAT_Slave_Clear_Data = false;
    std::int32_t CAN_BAUDRATE = kDefaultBitRateIndex; // position in kBitRates, or kNoBitRateSelected
    bool CAN_ReturnInitValue = false;
    OctetTexts Ethernet_IP = {"192", "168", "0", "5"};
    OctetTexts Ethernet_SM = {"255", "255", "255", "0"};
    OctetTexts Ethernet_GAT = {"192", "168", "0", "1"};
    bool Ethernet_EN_GAT = false;

    bool operator==(const ParGen&) const = default;
};

// Calls visit(elementName, value) for the 31 values in file order; value is a std::string, bool or
// std::int32_t reference (const when `set` is const).
template <class Set, class Visit> void forEachParGenValue(Set& set, Visit&& visit) {
    namespace file = par_gen_schema;
    const auto octets = [&visit](const file::OctetNames& names, auto& texts) {
        for (std::size_t i = 0; i < names.size(); ++i)
            visit(names[i], texts[i]);
    };
    visit(file::kDeviceName, set.Eth_Conn_Device_Name);
    visit(file::kDhcpCable, set.Eth_Conn_DHCP_Cable);
    visit(file::kDhcpWiFi, set.Eth_Conn_DHCP_WiFi);
    visit(file::kEnableDns, set.Eth_Conn_Enable_DNS);
    octets(file::kPrimaryDns, set.Eth_Conn_Primary_DNS);
    octets(file::kSecondaryDns, set.Eth_Conn_Secondary_DNS);
    visit(file::kRevisionNumber, set.EtherCAT_Slave_Revision_Number);
    visit(file::kSlaveName, set.EtherCAT_Slave_Name);
    visit(file::kNodeAddress, set.EtherCAT_Slave_Node_Address);
    visit(file::kClearData, set.EtherCAT_Slave_Clear_Data);
    visit(file::kBitRate, set.CAN_BAUDRATE);
    visit(file::kReturnInitValue, set.CAN_ReturnInitValue);
    octets(file::kIp, set.Ethernet_IP);
    octets(file::kSubnetMask, set.Ethernet_SM);
    octets(file::kGateway, set.Ethernet_GAT);
    visit(file::kEnableGateway, set.Ethernet_EN_GAT);
}

struct LoadedParGen {
    ParGen values;
    LoadStatus status = LoadStatus::Missing;
};

// Reads ParGen.xml as the editor does: a missing file, a missing element or a damaged file gives the
// defaults; the Wi-Fi DHCP flag is always off.
LoadedParGen loadParGen(const std::filesystem::path& path);
// The same for bytes already in memory (fuzzing, tests).
LoadedParGen loadParGenBuffer(std::string_view bytes);

// Replaces ParGen.xml with the 31 values in file order; an element the editor does not know is dropped.
SaveResult saveParGen(const ParGen& values, const std::filesystem::path& path);
// The bytes saveParGen writes.
std::string parGenText(const ParGen& values);

} // namespace zz
