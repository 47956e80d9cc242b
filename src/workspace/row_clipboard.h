#pragma once
// The row clipboard shared by every rule table: the last copied row, one text per data column, and for
// a check-box table whether each copied cell carried a check box. Lives for the whole run.
#include <string>
#include <vector>

namespace zz {

struct RowClipboard {
    std::vector<std::string> texts;
    std::vector<bool> checkBox;
};

} // namespace zz
