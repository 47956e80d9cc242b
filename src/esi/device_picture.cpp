#include "esi/device_picture.h"

#include "common/hex_text.h"
#include "esi/esi_identity.h"

#include <cstdint>

namespace zz {
namespace {

constexpr bool everyPixelHasAColour() {
    for (std::string_view row : kEsiDevicePicture) {
        if (static_cast<int>(row.size()) != kEsiPictureWidth) return false;
        for (char c : row) {
            bool known = false;
            for (const auto& colour : kEsiPictureColours)
                known = known || colour.key == c;
            if (!known) return false;
        }
    }
    return true;
}
static_assert(everyPixelHasAColour(), "every row of the device picture is 16 pixels of known colours");

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kBytesPerPixel = 3;
// Every pixel row of a bitmap file is padded to a multiple of 4 bytes.
constexpr std::uint32_t kRowSize = (kEsiPictureWidth * kBytesPerPixel + 3) / 4 * 4;
constexpr std::uint32_t kPixelDataSize = kRowSize * kEsiPictureHeight;
constexpr std::uint32_t kPixelsPerMetre = 2835; // 72 dots per inch

void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

PictureColour colourOf(char key) {
    for (const auto& colour : kEsiPictureColours)
        if (colour.key == key) return colour;
    return kEsiPictureColours.front();
}

} // namespace

std::string devicePictureBitmap() {
    std::string out;
    // File header: signature, file size, two reserved words, offset of the pixels.
    out += "BM";
    putLittleEndian(out, kFileHeaderSize + kInfoHeaderSize + kPixelDataSize, 4);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, kFileHeaderSize + kInfoHeaderSize, 4);
    // Info header: size, width, height (positive: bottom row first), planes, bits per pixel,
    // no compression, pixel data size, resolution, no palette.
    putLittleEndian(out, kInfoHeaderSize, 4);
    putLittleEndian(out, kEsiPictureWidth, 4);
    putLittleEndian(out, kEsiPictureHeight, 4);
    putLittleEndian(out, 1, 2);
    putLittleEndian(out, kBytesPerPixel * 8, 2);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, kPixelDataSize, 4);
    putLittleEndian(out, kPixelsPerMetre, 4);
    putLittleEndian(out, kPixelsPerMetre, 4);
    putLittleEndian(out, 0, 4);
    putLittleEndian(out, 0, 4);
    for (int y = kEsiPictureHeight - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        for (char key : kEsiDevicePicture[static_cast<std::size_t>(y)]) {
            const PictureColour c = colourOf(key);
            out.push_back(static_cast<char>(c.blue));
            out.push_back(static_cast<char>(c.green));
            out.push_back(static_cast<char>(c.red));
        }
        out.resize(rowStart + kRowSize, '\0');
    }
    return out;
}

std::string devicePictureHex() {
    return hexDigitsOf(devicePictureBitmap());
}

} // namespace zz
