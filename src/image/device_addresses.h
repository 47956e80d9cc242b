#pragma once
// Where the updater places the banks in the device, and where the compile puts its two areas. Every
// address stored inside bank 2 is bank 2's device address plus the offset of its target in the bank.
#include <cstddef>
#include <cstdint>

namespace zz {

inline constexpr std::uint32_t kBank1DeviceAddress = 0x07000;
inline constexpr std::uint32_t kBank2DeviceAddress = 0x80000;
// Offset of the EtherCAT area inside bank 2; the CAN table starts at offset 0.
inline constexpr std::size_t kEtherCatAreaOffset = 0x8000;
inline constexpr std::uint32_t kCanTableDeviceAddress = kBank2DeviceAddress;
inline constexpr std::uint32_t kEtherCatAreaDeviceAddress = kBank2DeviceAddress + kEtherCatAreaOffset;

// Both output buffers of the compile hold at most this many bytes.
inline constexpr std::size_t kBankBufferSize = 131072;

} // namespace zz
