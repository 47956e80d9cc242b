/*
 * Converts UTF-8 text to the device's form, one byte per code unit, by going through UTF-16 code
 * units and keeping each unit's low byte.
 */
#include "image/device_text.h"

#include "common/utf8.h"

namespace zz {

std::u16string utf16Units(std::string_view utf8) {
    std::u16string units;
    units.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t cp = decodeUtf8At(utf8, i).value_or(kReplacementCharacter);
        if (cp < 0x10000) {
            units.push_back(static_cast<char16_t>(cp));
        } else {
            // A code point above U+FFFF becomes a surrogate pair. For U+1F600, v is 0xF600, which
            // gives 0xD83D and 0xDE00.
            const char32_t v = cp - 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        }
    }
    return units;
}

std::vector<std::uint8_t> deviceText(std::string_view utf8, std::size_t limit) {
    const std::u16string units = utf16Units(utf8);
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < units.size() && i < limit; ++i)
        bytes.push_back(static_cast<std::uint8_t>(units[i]));
    return bytes;
}

} // namespace zz
