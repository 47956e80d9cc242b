/*
 * Reads versions written "d.ddd" as four-digit numbers and decides whether a reply of the version
 * service names a higher one than kProgramVersion.
 */
#include "catalog/version.h"

#include "common/fixed_texts.h"
#include "common/int_text.h"
#include "common/text.h"

#include <algorithm>
#include <string>

namespace zz {

// "VER. 1.004" keeps "1.004" after the blank, then the digits "1004", giving 1004.
int Conv_Version(std::string_view text) {
    if (const auto blank = text.find(' '); blank != std::string_view::npos) text = text.substr(blank + 1);
    text = trimView(text);
    // Too short for "d.ddd"; "1.04" gives -1.
    if (text.size() < 5) return -1;
    // The point between the major digit and the three minor digits is skipped, not checked.
    const std::string digits{text[0], text[2], text[3], text[4]};
    const bool decimal =
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    return decimal ? toInt32(digits, -1) : -1;
}

bool announcesNewerVersion(std::string_view reply) {
    reply = trimView(reply);
    const std::string upper = upperAZ(reply);
    // Upper-casing first lets "ver. 0.000" match as well.
    if (upper.empty() || upper == "VER. 0.000") return false;
    const int own = Conv_Version(kProgramVersion);
    const int remote = Conv_Version(reply);
    // Either side unreadable, or equal versions, gives false.
    return own != -1 && remote != -1 && remote > own;
}

} // namespace zz
