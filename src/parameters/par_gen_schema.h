#pragma once
// ParGen.xml as written and read: the root, one element per value, and the texts of a flag. The
// parameter editor, the compile and the description writer read these names from here; the editor's
// defaults are those of ParGen (par_gen.h), and CAN_BAUDRATE indexes kBitRates (bit_rates.h).
#include <array>

namespace zz::par_gen_schema {

inline constexpr char kRoot[] = "Par_Gen";

// The four elements of a dotted IPv4 address, first octet first.
using OctetNames = std::array<const char*, 4>;

// The elements in file order.
inline constexpr char kDeviceName[] = "Eth_Conn_Device_Name";
inline constexpr char kDhcpCable[] = "Eth_Conn_DHCP_Cable";
inline constexpr char kDhcpWiFi[] = "Eth_Conn_DHCP_WiFi";
inline constexpr char kEnableDns[] = "Eth_Conn_Enable_DNS";
inline constexpr OctetNames kPrimaryDns = {"Eth_Conn_Primary_DNS1", "Eth_Conn_Primary_DNS2",
                                           "Eth_Conn_Primary_DNS3", "Eth_Conn_Primary_DNS4"};
inline constexpr OctetNames kSecondaryDns = {"Eth_Conn_Secondary_DNS1", "Eth_Conn_Secondary_DNS2",
                                             "Eth_Conn_Secondary_DNS3", "Eth_Conn_Secondary_DNS4"};
inline constexpr char kRevisionNumber[] = "EtherCAT_Slave_Revision_Number";
inline constexpr char kSlaveName[] = "EtherCAT_Slave_Name";
inline constexpr char kNodeAddress[] = "EtherCAT_Slave_Node_Address";
inline constexpr char kClearData[] = "EtherCAT_Slave_Clear_Data";
inline constexpr char kBitRate[] = "CAN_BAUDRATE";
inline constexpr char kReturnInitValue[] = "CAN_ReturnInitValue";
inline constexpr OctetNames kIp = {"Ethernet_IP1", "Ethernet_IP2", "Ethernet_IP3", "Ethernet_IP4"};
inline constexpr OctetNames kSubnetMask = {"Ethernet_SM1", "Ethernet_SM2", "Ethernet_SM3", "Ethernet_SM4"};
inline constexpr OctetNames kGateway = {"Ethernet_GAT1", "Ethernet_GAT2", "Ethernet_GAT3", "Ethernet_GAT4"};
inline constexpr char kEnableGateway[] = "Ethernet_EN_GAT";

// The slave name of a new project, which the compile also takes when the element is missing.
inline constexpr char kDefaultSlaveName[] = "devicename1";

// Not among the editor's values (it drops the element on saving), but the compile reads it when a
// file holds it.
inline constexpr char kEepromConfig[] = "EtherCAT_Slave_Eeprom_Config";

// A flag is on only for exactly kOn, untrimmed.
inline constexpr char kOn[] = "1";
inline constexpr char kOff[] = "0";

} // namespace zz::par_gen_schema
