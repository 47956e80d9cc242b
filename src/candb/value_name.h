#pragma once
// A name a DBC file gives one raw value of a signal (VAL_ or a value table), apart so that a signal's
// decode entry can hold names without the whole database.
#include <cstdint>
#include <string>

namespace zz {

struct DbcValueName {
    std::int64_t value = 0;
    std::string text;
    bool operator==(const DbcValueName&) const = default;
};

} // namespace zz
