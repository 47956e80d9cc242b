#pragma once
// The master's writes to replay beside a CAN log: a CSV text of `time,variable,value` lines, the time in
// seconds after the log's first frame (as an engineer counts from the recording's start), the variable a
// Master-to-Slave variable's name, the value as the variable shows it. A first line "time,variable,value"
// is a heading; blank lines are skipped.
#include "common/message.h"

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace zz {

struct MasterWrite {
    std::int64_t timeUs = 0;
    std::string variable;
    std::string value;
};

struct MasterWrites {
    std::vector<MasterWrite> writes; // by time; writes of one time in the file's order
    std::vector<Message> problems;   // lines that are not a write, with their numbers
};

MasterWrites readMasterWrites(std::istream& in);

} // namespace zz
