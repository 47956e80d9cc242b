#pragma once
// CAN_Rec_Frames.xml and CAN_Send_Frames.xml as written and read: the attribute names of a rule row
// and the values of its frame type and flags. The editors' reading (CanReceiveRule/CanSendRule::
// kAttributes) and the device's reading, which the compile and the data map use, take them from here.
// Names are literals, so looking them up among a row's attributes stays cheap.
namespace zz {

inline constexpr int kCanFrameBytes = 8;
inline constexpr const char* kCanTypeStandard = "2.0A (11 bits)";
inline constexpr const char* kCanTypeExtended = "2.0B (29 bits)";

namespace can_schema {

inline constexpr char kRow[] = "row";

inline constexpr char kEnable[] = "Enable";
inline constexpr char kCobId[] = "COBID";
inline constexpr char kType[] = "CAN_Type";
inline constexpr char kDim[] = "Dim";
inline constexpr char kTimeOut[] = "TimeOut";   // receive rules
inline constexpr char kOnChange[] = "OnChange"; // send rules, down to kTime
inline constexpr char kOnCmd[] = "OnCMD";
inline constexpr char kOnTimer[] = "OnTimer";
inline constexpr char kTime[] = "Time";
inline constexpr char kBytes[kCanFrameBytes][6] = {"Byte1", "Byte2", "Byte3", "Byte4",
                                                   "Byte5", "Byte6", "Byte7", "Byte8"};
inline constexpr char kMnemonic[] = "Mnemonic";

// The two values of Enable and the send flags.
inline constexpr char kYes[] = "Y";
inline constexpr char kNo[] = "N";

} // namespace can_schema
} // namespace zz
