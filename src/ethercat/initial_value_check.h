#pragma once
// Whether a slave-to-master variable's initial value reaches the device as the user typed it. The
// compile keeps only the low bits of an integer and stores 0 for a text that is not a number, so an
// Int16 of 99999 or a UInt32 of -5 would start the master's input at another value without a word.
#include "common/message.h"
#include "ethercat/variable_types.h"

#include <optional>
#include <string_view>

namespace zz {

// The problem of `text` as the initial value of a variable of `type`, or nullopt when it passes: an
// integer type's value within the type's range (in any form the compile reads), a Float32 a number in
// the user's decimal `separator` that single precision holds, a Bool 0 or 1. An empty text means 0
// and passes. String and Array values are measured against the row's Length by the editor's check.
std::optional<Message> initialValueProblem(VariableType type, std::string_view text, char separator);

} // namespace zz
