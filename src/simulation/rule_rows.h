#pragma once
// Where the CAN table's entries come from in the editors: the bank holds the taken rule rows only (a row
// whose Enable says N is left out), so the replay reads the rows' numbers from the project's rule files
// to name each entry as the editors and the data map do ("receive rule row 2").
#include <filesystem>
#include <vector>

namespace zz {

struct RuleRows {
    std::vector<int> receive; // by receive entry in table order: its row in the receive rules, from 1
    std::vector<int> send;    // the same for the send entries
};

// The rows of the taken rules in the project's two rule files (a missing file has none).
RuleRows readRuleRows(const std::filesystem::path& projectFolder);

} // namespace zz
