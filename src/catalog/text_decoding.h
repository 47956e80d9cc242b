#pragma once
// Turns the bytes of a text file into UTF-8 and splits it into lines, as language files need: a UTF-8 or
// UTF-16 byte-order mark decides the encoding; without one the bytes are UTF-8 when they are valid
// UTF-8, otherwise Windows-1252.
#include <string>
#include <string_view>
#include <vector>

namespace zz {

std::string decodeTextFile(std::string_view bytes);
bool isValidUtf8(std::string_view bytes);
// Splits at CR LF, LF or CR.
std::vector<std::string_view> splitLines(std::string_view text);

} // namespace zz
