#pragma once
// EtherCAT_Slave_Group.xml as written and read: its element and attribute names. The group editor,
// the variable editor and the compile read these names from here.
#include "ethercat/direction.h"

namespace zz::group_schema {

inline constexpr char kRoot[] = "PROFINET_Master_to_Modbus_TCP_Master";
inline constexpr char kSlaveToMaster[] = "Slave_to_Master";
inline constexpr char kMasterToSlave[] = "Master_to_Slave";
inline constexpr char kRow[] = "row";

// A row's attributes, in the order they are written.
inline constexpr char kGroupName[] = "Group_Name";
inline constexpr char kNumVariables[] = "Num_Variables";
inline constexpr char kMnemonic[] = "Mnemonic";

// The section of a direction's groups under the root.
constexpr const char* sectionName(Direction d) {
    return d == Direction::SlaveToMaster ? kSlaveToMaster : kMasterToSlave;
}

} // namespace zz::group_schema
