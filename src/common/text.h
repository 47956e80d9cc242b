#pragma once
// Text rules shared by every reader: trimming and the a-to-z upper-casing of the product.
#include <string>
#include <string_view>

namespace zz {

// Removes blanks and control characters (every byte up to 0x20) at both ends.
std::string_view trimView(std::string_view text);
inline std::string trim(std::string_view text) { return std::string(trimView(text)); }

// Upper-cases the letters a to z only; every other character, non-ASCII included, stays as it is.
std::string upperAZ(std::string_view text);

bool startsWith(std::string_view text, std::string_view prefix);

// True when `name` can only name an entry directly inside a folder: not empty, not "." or "..", no
// separator and no control character. Names read from files and typed by the user pass this before they
// are joined to a folder.
bool isPlainFileName(std::string_view name);

} // namespace zz
