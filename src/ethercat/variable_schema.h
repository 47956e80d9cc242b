#pragma once
// EtherCAT_Slave.xml as written and read: its element and attribute names and the values of its
// flags. The variable editor, the compile, the description writer and the data map read these names
// from here. Names are literals, so looking them up among a row's attributes stays cheap.
#include "ethercat/direction.h"

namespace zz::variable_schema {

inline constexpr char kRoot[] = "EtherCAT_Slave";
inline constexpr char kLists[] = "EtherCAT_Slave_Variables";
inline constexpr char kSlaveToMaster[] = "EtherCAT_Slave_To_Master";
inline constexpr char kMasterToSlave[] = "EtherCAT_Master_To_Slave";
inline constexpr char kRow[] = "row";

// A row's attributes, in the order they are written; InitValue only in Slave to Master.
inline constexpr char kEnable[] = "Enable";
inline constexpr char kType[] = "Type";
inline constexpr char kLength[] = "Length";
inline constexpr char kName[] = "Name";
inline constexpr char kInitValue[] = "InitValue";
inline constexpr char kPosition[] = "Position";
inline constexpr char kStartBit[] = "BitStart";
inline constexpr char kGroup[] = "Group";
inline constexpr char kMnemonic[] = "Mnemonic";

// Enable's two values.
inline constexpr char kYes[] = "Y";
inline constexpr char kNo[] = "N";

// The section of a direction's list inside kLists.
constexpr const char* sectionName(Direction d) {
    return d == Direction::SlaveToMaster ? kSlaveToMaster : kMasterToSlave;
}

} // namespace zz::variable_schema
