#pragma once
// The paths of the project files, derived from the active project folder.
#include <array>
#include <filesystem>
#include <string_view>

namespace zz {

// Every file name the product's projects may hold, in their fixed order; this configurator reads and
// writes only the five named below.
inline constexpr std::array<std::string_view, 29> kProjectFileNames = {"ParGen.xml",
                                                                       "EtherCAT_Slave.xml",
                                                                       "ModbusM_SetAccess.xml",
                                                                       "ModbusTCPM_SetAccess.xml",
                                                                       "BACnet_Master_Access.xml",
                                                                       "BACnet_Slave.xml",
                                                                       "CAN_Rec_Frames.xml",
                                                                       "CAN_Send_Frames.xml",
                                                                       "SDO_Server_CANopen.xml",
                                                                       "SDO_Client_CANopen.xml",
                                                                       "PDO_CANopen.xml",
                                                                       "DNETM_Net.xml",
                                                                       "DNETM_DefOff.xml",
                                                                       "DMX_Default_Values.xml",
                                                                       "IEC_61850_Client.xml",
                                                                       "TLS_Known_Cert.xml",
                                                                       "IEC61850_Variables.xml",
                                                                       "J1939_Rec_Frames.xml",
                                                                       "J1939_Send_Frames.xml",
                                                                       "MQTT_Set_Topic.xml",
                                                                       "NMEA_Rec_Frames.xml",
                                                                       "NMEA_Send_Frames.xml",
                                                                       "OPC_UA_Client.xml",
                                                                       "OPC_UA_Server.xml",
                                                                       "SNMP_Manager.xml",
                                                                       "SNMP_Trap.xml",
                                                                       "EtherNetIP_Master_Rules.xml",
                                                                       "S7_Protocol.xml",
                                                                       "EtherCAT_Slave_Group.xml"};

// The files this configurator reads and writes, by their place in kProjectFileNames.
enum ProjectFile : std::size_t {
    kParGenFile = 0,
    kEtherCATSlaveFile = 1,
    kCanReceiveFile = 6,
    kCanSendFile = 7,
    kEtherCATGroupFile = 28,
};

struct ProjectPaths {
    std::array<std::filesystem::path, kProjectFileNames.size()> all;

    const std::filesystem::path& parGen() const { return all[kParGenFile]; }
    const std::filesystem::path& etherCATSlave() const { return all[kEtherCATSlaveFile]; }
    const std::filesystem::path& canReceive() const { return all[kCanReceiveFile]; }
    const std::filesystem::path& canSend() const { return all[kCanSendFile]; }
    const std::filesystem::path& etherCATGroup() const { return all[kEtherCATGroupFile]; }
};

// Set_Files: every path is the file name joined to the project folder.
ProjectPaths projectPaths(const std::filesystem::path& projectFolder);
// One of those paths, for a reader that needs only a few of them.
std::filesystem::path projectFilePath(const std::filesystem::path& projectFolder, std::size_t file);

// The bank files the image compiler writes inside a project.
std::filesystem::path bank1Path(const std::filesystem::path& projectFolder);
std::filesystem::path bank2Path(const std::filesystem::path& projectFolder);

} // namespace zz
