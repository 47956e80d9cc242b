#pragma once
// The small project the replay window's tests run: 0x181 carries the Float32 "Boiler temperature" in
// bytes 0-3 (its receive rule's TimeOut given), 0x201 sends the UInt16 "Temperature setpoint" on change.
#include <filesystem>
#include <fstream>
#include <string>

namespace zz::test {

inline void writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

inline constexpr const char* kReplayWindowVariables = R"xml(<?xml version="1.0"?>
<EtherCAT_Slave>
  <EtherCAT_Slave_Variables>
    <EtherCAT_Slave_To_Master>
      <row Enable="Y" Type="Float32" Length="4" Name="Boiler temperature" InitValue="21.5" Position="0" BitStart="0" Group="" Mnemonic="" />
    </EtherCAT_Slave_To_Master>
    <EtherCAT_Master_To_Slave>
      <row Enable="Y" Type="UInt16" Length="2" Name="Temperature setpoint" Position="0" BitStart="0" Group="" Mnemonic="" />
    </EtherCAT_Master_To_Slave>
  </EtherCAT_Slave_Variables>
</EtherCAT_Slave>
)xml";

// Writes the rule files and `variables` into the project folder.
inline void writeReplayWindowProject(const std::filesystem::path& project, int timeoutMs,
                                     const char* variables = kReplayWindowVariables) {
    writeText(project / "CAN_Rec_Frames.xml",
              R"xml(<?xml version="1.0"?>
<Receive_Frames>
  <row Enable="Y" COBID="385" CAN_Type="2.0A (11 bits)" Dim="4" TimeOut=")xml" +
                  std::to_string(timeoutMs) +
                  R"xml(" Byte1="0" Byte2="1" Byte3="2" Byte4="3" Mnemonic="Boiler" />
</Receive_Frames>
)xml");
    writeText(project / "CAN_Send_Frames.xml", R"xml(<?xml version="1.0"?>
<Transmit_Frames>
  <row Enable="Y" COBID="513" CAN_Type="2.0A (11 bits)" Dim="2" OnChange="Y" OnCMD="N" OnTimer="N" Time="" Byte1="0" Byte2="1" Mnemonic="Setpoint" />
</Transmit_Frames>
)xml");
    writeText(project / "EtherCAT_Slave.xml", variables);
}

} // namespace zz::test
