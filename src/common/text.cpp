/*
 * Small text helpers: trimming of bytes up to 0x20 at both ends, upper-casing of a to z only, a
 * prefix test, a check that a name stays directly inside one folder, and the current time through
 * strftime.
 */
#include "common/text.h"

#include <ctime>

namespace zz {
namespace {
bool isBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= 0x20;
}
} // namespace

std::string_view trimView(std::string_view text) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && isBlankOrControl(text[b]))
        ++b;
    while (e > b && isBlankOrControl(text[e - 1]))
        --e;
    return text.substr(b, e - b);
}

std::string upperAZ(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    // substr stops at the end of the text, so a text shorter than the prefix compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || b < 0x20 || b == 0x7F) return false;
    }
    return true;
}

std::string timeNowText(const char* format, TimeBase base) {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    if (base == TimeBase::Utc)
        gmtime_r(&now, &parts);
    else
        localtime_r(&now, &parts);
    char text[64];
    // strftime returns 0 when the result does not fit in the 64 bytes, and the text is then empty.
    const std::size_t n = std::strftime(text, sizeof text, format, &parts);
    return std::string(text, n);
}

} // namespace zz
