#pragma once
// The length bank 2 records for a variable, and the bytes of a slave-to-master variable's initial value.
#include "ethercat/variable_types.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace zz {

// The size in bytes of a type (null: none); String, Array and unknown types take the `Length` text
// instead (1 when it is not a number), cut to 8 bits.
std::uint8_t variableSize(const VariableTypeInfo* type, const char* lengthText);

// Appends the bytes stored for an initial value of `size` bytes to `out`; false, with nothing appended,
// when nothing is stored (no text, or a type whose bytes are unknown). `separator` is the user's
// decimal separator for Float32.
bool appendInitialValue(VariableType type, std::uint8_t size, std::string_view text, char separator,
                        std::vector<std::uint8_t>& out);

} // namespace zz
