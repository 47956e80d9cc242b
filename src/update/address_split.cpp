/*
 * Splits a dotted IPv4 address text into four trimmed octet texts, each checked to read as 0 to
 * 255, and joins four texts back with dots.
 */
#include "update/address_split.h"

#include "common/int_text.h"
#include "common/text.h"

namespace zz {
namespace {
// A part that is not a number counts as this, which no octet can be.
constexpr std::int32_t kNotANumber = 1000;

bool isOctet(std::string_view part) {
    // A part toInt32 cannot read takes kNotANumber, so it fails the range check.
    const std::int32_t v = toInt32(part, kNotANumber);
    return v >= 0 && v <= 255;
}
} // namespace

std::optional<OctetTexts> splitDottedAddress(std::string_view text) {
    OctetTexts parts;
    std::string_view rest = trimView(text);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto dot = rest.find('.');
        // Fewer than three dots: no address.
        if (dot == std::string_view::npos) return std::nullopt;
        parts[i] = trim(rest.substr(0, dot));
        rest = trimView(rest.substr(dot + 1));
    }
    // The fourth part is everything after the third dot, already trimmed.
    parts[3] = std::string(rest);
    for (const auto& p : parts)
        if (!isOctet(p)) return std::nullopt;
    return parts;
}

std::string joinOctets(const OctetTexts& octets) {
    return octets[0] + "." + octets[1] + "." + octets[2] + "." + octets[3];
}

} // namespace zz
