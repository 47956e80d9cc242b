#pragma once
// The general-parameter block (bank 1): 2048 bytes shared with the converter's firmware. Every field
// this configurator writes or presets is named here once; the bytes not named are reserved and zero.
#include <cstddef>
#include <cstdint>

namespace zz::bank1 {

inline constexpr std::size_t kSize = 2048;

inline constexpr std::size_t kCanBitRate = 0x000;     // u32, bit/s
inline constexpr std::size_t kCanBitRateCopy = 0x004; // u32, always equal to kCanBitRate once read
inline constexpr std::size_t kReserved9600 = 0x00C;   // u32 preset 9600
inline constexpr std::size_t kIpAddress = 0x028;      // 4 octets, first octet first
inline constexpr std::size_t kSubnetMask = 0x02C;
inline constexpr std::size_t kGateway = 0x030;        // 255.255.255.255: no gateway
inline constexpr std::size_t kReserved10000 = 0x034;  // u16 preset 10000
inline constexpr std::size_t kReserved10001A = 0x036; // u16 preset 10001
inline constexpr std::size_t kReserved10001B = 0x038; // u16 preset 10001
inline constexpr std::size_t kSlaveName = 0x050;      // 16 bytes, at most 15 characters
inline constexpr std::size_t kSlaveNameLimit = 15;
inline constexpr std::size_t kCanRuleCount = 0x070;    // u32, set by the compile
inline constexpr std::size_t kCanTableAddress = 0x0C8; // u32, set by the compile
inline constexpr std::size_t kReservedEights = 0x1B4;  // 8 bytes, each preset 8
inline constexpr std::size_t kReservedEightsSize = 8;
inline constexpr std::size_t kNetworkFlags = 0x4E8; // u16
inline constexpr std::uint16_t kDhcpCableFlag = 0x0001;
inline constexpr std::uint16_t kDhcpWiFiFlag = 0x0002;
inline constexpr std::size_t kDeviceName = 0x514; // 32 bytes, at most 31 characters
inline constexpr std::size_t kDeviceNameLimit = 31;
inline constexpr std::size_t kSecondaryDns = 0x53C;  // 4 octets
inline constexpr std::size_t kPrimaryDns = 0x58C;    // 4 octets
inline constexpr std::size_t kFormatVersion = 0x66C; // 8 bytes: "1.003" then zero bytes
inline constexpr std::size_t kFormatVersionSize = 8;
inline constexpr std::size_t kEtherCatAreaAddress = 0x6F0; // u32, set by the compile
inline constexpr std::size_t kChecksum = 0x7FC;            // u32, sum of the bytes before it

inline constexpr std::uint32_t kPresetBitRate = 250000;
inline constexpr std::uint8_t kPresetIp[4] = {192, 168, 2, 205};
inline constexpr std::uint8_t kPresetMask[4] = {255, 255, 255, 0};
inline constexpr std::uint8_t kNoGateway[4] = {255, 255, 255, 255};

} // namespace zz::bank1
