#pragma once
// Why a DBC file was not read: where (line and column, both from 1, the column counted in characters)
// and what the reader expected there.
#include <string>

namespace zz {

struct DbcError {
    int line = 0; // 0 when the file itself could not be read
    int column = 0;
    std::string message; // "expected '|'"

    // "line 12, column 30: expected '|'"; the message alone for a file that could not be read.
    std::string text() const;
};

} // namespace zz
