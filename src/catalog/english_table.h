#pragma once
#include <string_view>
#include <vector>

namespace zz {

struct EnglishEntry {
    int number;
    std::string_view text;
};

// The entries of the English table that hold more than one blank, in ascending entry order.
const std::vector<EnglishEntry>& englishEntries();

} // namespace zz
