/*
 * Converts file bytes to UTF-8: decodeTextFile picks the encoding from a byte-order mark, then
 * from whether the bytes already are valid UTF-8, and otherwise reads them as Windows-1252. UTF-16
 * and Windows-1252 input is re-encoded through appendUtf8, and both isValidUtf8 and fromCp1252
 * pass ASCII eight bytes at a time.
 */
#include "common/text_decoding.h"

#include "common/utf8.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace zz {
namespace {

// True when none of the eight bytes from `bytes` has its high bit set.
bool asciiOnly8(const char* bytes) {
    std::uint64_t eight = 0;
    // memcpy reads the eight bytes whatever their alignment; the mask tests each byte's high bit
    // in any byte order.
    std::memcpy(&eight, bytes, sizeof eight);
    return (eight & 0x8080808080808080u) == 0;
}

void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // Two bytes hold up to 11 bits: 0xE9 becomes 0xC3 0xA9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string fromUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    auto unit = [&](std::size_t i) -> std::uint32_t {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::uint32_t u = unit(i);
        // A high surrogate joins a low one after it: D83D then DE00 gives 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600, and i skips the low unit.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            const std::uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            } else {
                // The high surrogate becomes U+FFFD, and the unit after it is read again as a
                // character of its own.
                u = 0xFFFD;
            }
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            // A lone low surrogate, or a high one in the last two bytes, also becomes U+FFFD.
            u = 0xFFFD;
        }
        appendUtf8(out, u);
    }
    return out;
}

// The characters of Windows-1252 at 0x80..0x9F; the rest of the code page is Latin-1.
constexpr std::array<std::uint16_t, 32> kCp1252High = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

std::string fromCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // ASCII is the same in both: each run of it goes over in one piece.
        const std::size_t run = i;
        while (i + 8 <= bytes.size() && asciiOnly8(bytes.data() + i))
            i += 8;
        while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80)
            ++i;
        // The run is copied unchanged; i now stands on the first high byte, or at the end.
        out.append(bytes, run, i - run);
        if (i == bytes.size()) break;
        const auto b = static_cast<unsigned char>(bytes[i]);
        // 0x80 to 0x9F come from the table, and from 0xA0 up the byte is the code point itself;
        // the loop's ++i then moves past this byte.
        appendUtf8(out, b < 0xA0 ? kCp1252High[b - 0x80] : b);
    }
    return out;
}

} // namespace

bool isValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        // Nearly every file is mostly ASCII: eight bytes without a high bit pass in one step.
        if (i + 8 <= s.size() && asciiOnly8(s.data() + i)) {
            i += 8;
            continue;
        }
        // Any other step goes through decodeUtf8At, and its first false makes the whole text
        // invalid.
        if (!decodeUtf8At(s, i)) return false;
    }
    return true;
}

std::string_view decodeTextFile(std::string_view bytes, std::string& converted) {
    // The UTF-8 mark is dropped, and the rest comes back as a view of `bytes`, without a copy.
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") return bytes.substr(3);
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xFE")
        return converted = fromUtf16(bytes.substr(2), false);
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFE\xFF")
        return converted = fromUtf16(bytes.substr(2), true);
    if (isValidUtf8(bytes)) return bytes;
    return converted = fromCp1252(bytes);
}

} // namespace zz
