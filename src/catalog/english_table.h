#pragma once
// The catalog's built-in English texts, the language every other language file is laid over and the
// one the command-line tool speaks.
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
