#pragma once
// Names as the slave description file carries them: the file is single-byte text, so every character
// that XML reserves or that lies outside ASCII is written as a reference that every reader decodes the
// same way.
#include <string>
#include <string_view>

namespace zz {

// The UTF-8 text `text` as XML character data: & < > " become entity references; tab, line feed,
// carriage return and every character beyond ASCII become numeric character references; bytes that
// are not UTF-8 and characters XML cannot carry at all become U+FFFD.
std::string esiText(std::string_view text);

} // namespace zz
