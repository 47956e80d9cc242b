#pragma once
// The times of CAN logs and of the master's writes: seconds with a fraction of up to nine digits, kept in
// microseconds ("1700000000.010000" is 1700000000010000 us), and written back with six decimals.
#include <cstdint>
#include <string>
#include <string_view>

namespace zz {

// "12", "12.25" or a log's "1700000000.250000" into microseconds: 1 to 12 digits of seconds, and after a
// dot 1 to 9 digits (those past the sixth are dropped); false when the text is not such a time.
bool readLogTime(std::string_view text, std::int64_t& timeUs);
// Microseconds as seconds with six decimals, appended; "12.250000".
void appendLogTime(std::string& out, std::int64_t timeUs);
std::string logTimeText(std::int64_t timeUs);

} // namespace zz
