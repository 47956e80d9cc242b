#pragma once
// The dotted address split: a remembered IPv4 address text becomes the four texts of the octet fields.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zz {

using OctetTexts = std::array<std::string, 4>;

// Trims the text and splits it at its first three dots into four trimmed parts. Succeeds only when every
// part reads as an integer text from 0 to 255 (a part that is not a number fails); the parts come back
// as found, trimmed only, so "0x0A" stays "0x0A".
std::optional<OctetTexts> splitDottedAddress(std::string_view text);

// The four octet texts joined by "." exactly as typed: the device's address in the update job and the
// host of the reachability test.
std::string joinOctets(const OctetTexts& octets);

} // namespace zz
