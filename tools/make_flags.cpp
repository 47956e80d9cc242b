// Draws the flag pictures of the shipped languages (48 by 48, 24-bit BMP) into the folder named on the
// command line: Italiano.bmp, Deutsch.bmp, English.bmp and DefaultFlag.bmp for languages without one.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kSize = 48;

struct Colour {
    std::uint8_t r, g, b;
};

using Painter = std::function<Colour(int x, int y)>; // x to the right, y downwards, 0 to kSize - 1

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 2; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

bool writeBmp(const std::filesystem::path& file, const Painter& paint) {
    constexpr std::uint32_t rowBytes = kSize * 3; // 144, already a multiple of four
    constexpr std::uint32_t pixelBytes = rowBytes * kSize;
    constexpr std::uint32_t headerBytes = 14 + 40;
    std::vector<std::uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, headerBytes + pixelBytes);
    put32(out, 0);
    put32(out, headerBytes);
    put32(out, 40); // BITMAPINFOHEADER
    put32(out, kSize);
    put32(out, kSize); // positive height: rows from the bottom up
    put16(out, 1);
    put16(out, 24);
    put32(out, 0); // no compression
    put32(out, pixelBytes);
    put32(out, 2835); // 72 dots per inch
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (int y = kSize - 1; y >= 0; --y)
        for (int x = 0; x < kSize; ++x) {
            const Colour c = paint(x, y);
            out.insert(out.end(), {c.b, c.g, c.r});
        }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(stream.flush());
}

// Three equal stripes, side by side or one above the other.
Painter tricolour(bool vertical, Colour a, Colour b, Colour c) {
    return [=](int x, int y) {
        const int band = (vertical ? x : y) * 3 / kSize;
        return band == 0 ? a : band == 1 ? b : c;
    };
}

// The union flag, simplified to what 48 pixels can show: a blue field, white and red diagonals, and the
// white-bordered red cross.
Colour unionFlag(int x, int y) {
    constexpr Colour blue{1, 33, 105}, white{255, 255, 255}, red{200, 16, 46};
    const int cx = std::abs(2 * x - (kSize - 1));
    const int cy = std::abs(2 * y - (kSize - 1));
    if (cx <= 5 || cy <= 5) return red;
    if (cx <= 11 || cy <= 11) return white;
    const int diagonal = std::abs(cx - cy);
    if (diagonal <= 3) return red;
    if (diagonal <= 8) return white;
    return blue;
}

// For a language without a flag of its own: a grey globe with a meridian and the equator on white.
Colour defaultFlag(int x, int y) {
    constexpr Colour paper{245, 245, 245}, globe{120, 144, 168}, line{245, 245, 245}, frame{96, 96, 96};
    if (x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1) return frame;
    const int dx = 2 * x - (kSize - 1);
    const int dy = 2 * y - (kSize - 1);
    const int r2 = dx * dx + dy * dy;
    if (r2 > 36 * 36) return paper;
    if (std::abs(dx) <= 1 || std::abs(dy) <= 1) return line;
    return globe;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_flags FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::array<std::pair<const char*, Painter>, 4> flags{{
        {"Italiano.bmp", tricolour(true, {0, 146, 70}, {255, 255, 255}, {206, 43, 55})},
        {"Deutsch.bmp", tricolour(false, {0, 0, 0}, {221, 0, 0}, {255, 206, 0})},
        {"English.bmp", unionFlag},
        {"DefaultFlag.bmp", defaultFlag},
    }};
    for (const auto& [name, paint] : flags) {
        if (!writeBmp(folder / name, paint)) {
            std::fprintf(stderr, "make_flags: cannot write %s\n", (folder / name).string().c_str());
            return 1;
        }
    }
    return 0;
}
