#pragma once
// The converter's fixed EtherCAT identity, written into every slave description file: the maker's
// vendor id and name, this model's product code, the group the master's tool files it under, and the
// small device picture the tool shows beside it.
#include "common/fixed_texts.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zz {

inline constexpr std::uint32_t kEsiVendorId = 0x7A7A0001;
// The model number 48R26 read as hexadecimal digits.
inline constexpr std::uint32_t kEsiProductCode = 0x00048026;
inline constexpr std::string_view kEsiVendorName = kMakerName;
inline const std::string kEsiGroupText = std::string(kMakerName) + " Slaves";

// The device picture: 16 x 14 pixels, top row first, one character per pixel; the colours follow.
// It shows the converter's housing with its run LED, the EtherCAT port (left) and the CAN connector
// (right).
inline constexpr int kEsiPictureWidth = 16;
inline constexpr int kEsiPictureHeight = 14;
// clang-format off
inline constexpr std::array<std::string_view, kEsiPictureHeight> kEsiDevicePicture = {
    "................",
    "..############..",
    "..#wwwwwwwwww#..",
    "..#wggwwwwwww#..",
    "..#wggwwwwwww#..",
    "..#wwwwwwwwww#..",
    "..#wkkkwwwyyy#..",
    "..#wkkkwwwyyy#..",
    "..#wkkkwwwyyy#..",
    "..#wwwwwwwwww#..",
    "..#wwwwwwwwww#..",
    "..#wwwwwwwwww#..",
    "..############..",
    "................",
};
// clang-format on

struct PictureColour {
    char key;
    std::uint8_t red, green, blue;
};
inline constexpr std::array<PictureColour, 6> kEsiPictureColours = {{
    {'.', 0xFF, 0xFF, 0xFF}, // background
    {'#', 0x40, 0x40, 0x40}, // housing edge
    {'w', 0xD8, 0xD8, 0xD8}, // housing face
    {'g', 0x20, 0xB0, 0x20}, // run LED
    {'k', 0x10, 0x10, 0x10}, // EtherCAT port
    {'y', 0xE0, 0xC0, 0x20}, // CAN connector
}};

} // namespace zz
