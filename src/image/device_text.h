#pragma once
// Texts as the device stores them: one byte per UTF-16 code unit of the text, its low 8 bits. Project
// files hold UTF-8; a byte sequence that is not valid UTF-8 counts as U+FFFD per byte.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zz {

std::u16string utf16Units(std::string_view utf8);

// The device form of a text: the low byte of each UTF-16 code unit, at most `limit` of them.
std::vector<std::uint8_t> deviceText(std::string_view utf8, std::size_t limit);

} // namespace zz
