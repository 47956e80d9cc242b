#pragma once
// Users' texts inside the XML and HTML files the product writes (the slave description file, the data
// map report): every character that XML reserves or that lies outside ASCII is written as a reference
// that every reader decodes the same way, whatever the file's own encoding.
#include <string>
#include <string_view>

namespace zz {

// The UTF-8 text `text` as XML character data: & < > " become entity references; tab, line feed,
// carriage return and every character beyond ASCII become numeric character references; bytes that
// are not UTF-8 and characters XML cannot carry at all become U+FFFD.
std::string xmlText(std::string_view text);
// The same appended to `out`, for a writer that builds a whole file in one string.
void appendXmlText(std::string& out, std::string_view text);

} // namespace zz
