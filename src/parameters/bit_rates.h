#pragma once
// The CAN bit-rate table: CAN_BAUDRATE is a position in it. The editor offers the labels; the image
// compiler stores the bit rates. Any index outside the table (no selection included) means 1000K.
#include <array>
#include <cstdint>
#include <string_view>

namespace zz {

struct BitRate {
    std::string_view label;
    std::uint32_t bitsPerSecond;
};

inline constexpr std::array<BitRate, 10> kBitRates = {{
    {"10K", 10000},
    {"20K", 20000},
    {"50K", 50000},
    {"62.5K", 62500},
    {"100K", 100000},
    {"125K", 125000},
    {"250K", 250000},
    {"500K", 500000},
    {"800K", 800000},
    {"1000K", 1000000},
}};

inline constexpr int kDefaultBitRateIndex = 9;

inline std::uint32_t bitRateForIndex(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(kBitRates.size())) index = kDefaultBitRateIndex;
    return kBitRates[static_cast<std::size_t>(index)].bitsPerSecond;
}

} // namespace zz
