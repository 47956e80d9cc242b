#include "simulation/master_writes.h"

#include "catalog/entries.h"

#include <algorithm>
#include <string>

namespace zz {

bool readLogTime(std::string_view text, std::int64_t& timeUs) {
    const std::size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    const std::string_view fraction =
        dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
    if (whole.empty() || whole.size() > 12 || (dot != std::string_view::npos && fraction.empty()) ||
        fraction.size() > 9)
        return false;
    std::int64_t seconds = 0, micro = 0;
    for (const char c : whole) {
        if (c < '0' || c > '9') return false;
        seconds = seconds * 10 + (c - '0');
    }
    for (std::size_t i = 0; i < fraction.size(); ++i) {
        const char c = fraction[i];
        if (c < '0' || c > '9') return false;
        if (i < 6) micro = micro * 10 + (c - '0');
    }
    for (std::size_t d = fraction.size(); d < 6; ++d)
        micro *= 10;
    timeUs = seconds * 1000000 + micro;
    return true;
}

std::string logTimeText(std::int64_t timeUs) {
    std::string micro = std::to_string(timeUs % 1000000);
    return std::to_string(timeUs / 1000000) + "." + std::string(6 - micro.size(), '0') + micro;
}

MasterWrites readMasterWrites(std::istream& in) {
    MasterWrites result;
    std::string line;
    std::uint64_t number = 0;
    while (std::getline(in, line)) {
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
    std::stable_sort(result.writes.begin(), result.writes.end(),
                     [](const MasterWrite& a, const MasterWrite& b) { return a.timeUs < b.timeUs; });
    return result;
}

} // namespace zz
