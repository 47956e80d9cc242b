#pragma once
// Version numbers of this configurator as the maker's version service writes them ("VER. 1.004"), and
// the decision whether a reply announces a newer configurator than this one.
#include <string_view>

namespace zz {

// Conv_Version: the version after the first blank (the whole text when there is none), "d.ddd", as the
// number dddd; "1.003" gives 1003, "VER. 1.010" gives 1010. -1 when the text holds no such version.
int Conv_Version(std::string_view text);

// Whether a reply of the version service names a newer version than kProgramVersion. An empty reply
// (a failed request) and "VER. 0.000" (the service knows no version) never do.
bool announcesNewerVersion(std::string_view reply);

} // namespace zz
