#pragma once
// Reading UTF-8 one character at a time: the one decoder behind language files, device texts and the
// slave description file.
#include <cstddef>
#include <optional>
#include <string_view>

namespace zz {

// Stands for bytes that are not UTF-8 wherever a text must still be shown or stored.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the character at text[pos] (pos < text.size()) and moves pos past it. A byte that does not
// start a well-formed character (overlong, a surrogate, beyond U+10FFFF, cut short) gives nothing and
// moves one byte on.
std::optional<char32_t> decodeUtf8At(std::string_view text, std::size_t& pos);

} // namespace zz
