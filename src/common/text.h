#pragma once
// Text rules shared by every reader: trimming, the a-to-z upper-casing of the product, hexadecimal digits.
#include <string>
#include <string_view>

namespace zz {

// Removes blanks and control characters (every byte up to 0x20) at both ends.
std::string_view trimView(std::string_view text);
inline std::string trim(std::string_view text) {
    return std::string(trimView(text));
}

// Upper-cases the letters a to z only; every other character, non-ASCII included, stays as it is.
std::string upperAZ(std::string_view text);

// The value of a hexadecimal digit (0-9, a-f, A-F), or -1 for any other character.
inline int hexDigitValue(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    return -1;
}

bool startsWith(std::string_view text, std::string_view prefix);

// True when `name` can only name an entry directly inside a folder: not empty, not "." or "..", no
// separator and no control character. Names read from files and typed by the user pass this before they
// are joined to a folder.
bool isPlainFileName(std::string_view name);

enum class TimeBase { Local, Utc };
// The time now in strftime's `format` (at most 63 characters long once written), in local time or UTC.
std::string timeNowText(const char* format, TimeBase base);

} // namespace zz
