#pragma once
// Bank 2: the CAN table, then the EtherCAT area (header, two variable tables, group-name addresses and
// counts, the empty string, the string heap, the initial values). Offsets of the EtherCAT area are
// given from the area's start (bank offset kEtherCatAreaOffset).
#include "image/device_addresses.h"

#include <cstddef>
#include <cstdint>

namespace zz::bank2 {

// CAN table: 1024 entries of 32 bytes.
inline constexpr std::size_t kCanEntries = 1024;
inline constexpr std::size_t kCanEntrySize = 32;
inline constexpr std::size_t kCanTableSize = kCanEntries * kCanEntrySize;
static_assert(kCanTableSize == kEtherCatAreaOffset);
// Fields of one CAN entry.
inline constexpr std::size_t kCanIdentifier = 0;  // u32, bit 31 = extended identifier
inline constexpr std::size_t kCanSendPeriod = 4;  // u32 ms, send rules
inline constexpr std::size_t kCanTimeout = 8;     // u32 ms, receive rules
inline constexpr std::size_t kCanFlags = 13;      // u8
inline constexpr std::size_t kCanDataLength = 14; // u8
inline constexpr std::size_t kCanPositions = 16;  // 8 x u16, 0xFFFF = byte not used
inline constexpr std::size_t kCanDataBytes = 8;
inline constexpr std::uint32_t kExtendedIdentifierBit = 0x80000000u;
inline constexpr std::uint16_t kUnusedPosition = 0xFFFF;
// Rule flags.
inline constexpr std::uint8_t kFlagSendRule = 0x01;
inline constexpr std::uint8_t kFlagOnChange = 0x02;
inline constexpr std::uint8_t kFlagOnTimer = 0x04;
inline constexpr std::uint8_t kFlagOnCommand = 0x08;
inline constexpr std::uint8_t kFlagRestoreOnTimeout = 0x20;

// EtherCAT header (40 bytes at the start of the area).
inline constexpr std::size_t kHeaderSize = 40;
inline constexpr std::size_t kEepromConfig = 0;       // 14 bytes
inline constexpr std::size_t kNodeAddress = 14;       // u16
inline constexpr std::size_t kClearData = 16;         // u8
inline constexpr std::size_t kGroupNamesAddress = 20; // u32 device address of group_In_Add
inline constexpr std::size_t kRevisionNumber = 24;    // u32
inline constexpr std::size_t kCountIn = 28;           // u16, slave-to-master variables
inline constexpr std::size_t kCountOut = 30;          // u16, master-to-slave variables
inline constexpr std::size_t kTableInAddress = 32;    // u32 device address
inline constexpr std::size_t kTableOutAddress = 36;   // u32 device address

// Variable tables: 256 records of 32 bytes per direction.
inline constexpr std::size_t kVariables = 256;
inline constexpr std::size_t kRecordSize = 32;
inline constexpr std::size_t kTableSize = kVariables * kRecordSize;
inline constexpr std::size_t kTableIn = kHeaderSize;            // slave to master
inline constexpr std::size_t kTableOut = kTableIn + kTableSize; // master to slave
// Fields of one record.
inline constexpr std::size_t kRecDataType = 0;          // u8 type code
inline constexpr std::size_t kRecLength = 1;            // u8 size in bytes
inline constexpr std::size_t kRecAccess = 2;            // u8, 1 slave to master
inline constexpr std::size_t kRecBitAddress = 3;        // u8
inline constexpr std::size_t kRecPosition = 4;          // u32
inline constexpr std::size_t kRecSubindex = 8;          // u32
inline constexpr std::size_t kRecEntryIndex = 12;       // u32
inline constexpr std::size_t kRecGroupIndex = 16;       // u32, 0xFFFFFFFF = no group
inline constexpr std::size_t kRecInitValueAddress = 20; // u32, 0 = none
inline constexpr std::size_t kRecNameLength = 24;       // u32 UTF-8 bytes
inline constexpr std::size_t kRecNameAddress = 28;      // u32
inline constexpr std::uint32_t kNoGroup = 0xFFFFFFFFu;

// Group-name addresses and counts.
inline constexpr std::size_t kGroups = 16;
inline constexpr std::size_t kGroupInAddresses = kTableOut + kTableSize; // 16 x u32
inline constexpr std::size_t kGroupOutAddresses = kGroupInAddresses + kGroups * 4;
inline constexpr std::size_t kNumIn = kGroupOutAddresses + kGroups * 4; // u8
inline constexpr std::size_t kNumOut = kNumIn + 1;                      // u8
inline constexpr std::size_t kEmptyString = kNumOut + 3;                // after the two spare bytes
inline constexpr std::size_t kHeap = kEmptyString + 1;
static_assert(kGroupInAddresses == 16424 && kEmptyString == 16556 && kHeap == 16557);

// A bank 2 with nothing in its heap.
inline constexpr std::size_t kFixedSize = kEtherCatAreaOffset + kHeap;
static_assert(kFixedSize == 49325);

} // namespace zz::bank2
