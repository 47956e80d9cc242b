/*
 * Parses the write list line by line, turning each well-formed line into a write and each bad one
 * into a problem naming its line number, then orders the writes by time.
 */
#include "simulation/master_writes.h"

#include "catalog/entries.h"
#include "common/log_time.h"

#include <algorithm>
#include <string>

namespace zz {

MasterWrites readMasterWrites(std::istream& in) {
    MasterWrites result;
    std::string line;
    std::uint64_t number = 0;
    while (std::getline(in, line)) {
        // Blank and heading lines are counted too, so a problem's number matches the line in the
        // file.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        if (number == 1 && line == "time,variable,value") continue;
        // The value is the rest of the line, so that a String value may hold commas.
        const std::size_t first = line.find(',');
        const std::size_t second = first == std::string::npos ? first : line.find(',', first + 1);
        MasterWrite w;
        if (second == std::string::npos || !readLogTime(line.substr(0, first), w.timeUs) ||
            second == first + 1) {
            result.problems.push_back(Message::entry(kEntryReplayWriteLine)
                                          .then(std::to_string(number))
                                          .then(kEntryReplayWriteForm));
            continue;
        }
        w.variable = line.substr(first + 1, second - first - 1);
        w.value = line.substr(second + 1);
        result.writes.push_back(std::move(w));
    }
    // The sort is stable, so writes sharing a time keep their file order.
    std::stable_sort(result.writes.begin(), result.writes.end(),
                     [](const MasterWrite& a, const MasterWrite& b) { return a.timeUs < b.timeUs; });
    return result;
}

} // namespace zz
