#pragma once
// Variable types as bank 2 codes them, and the bytes of a slave-to-master variable's initial value.
#include <cstdint>
#include <string_view>
#include <vector>

namespace zz {

// Type codes of bank 2; 0 stands for a Type text outside the table (only in hand-edited files).
enum class VariableType : std::uint8_t {
    Unknown = 0, Bool, Int8, Int16, Int32, UInt8, UInt16, UInt32, Float32, String, Array
};

// `typeText` is an attribute's text ended by a zero byte; null reads as Unknown.
VariableType variableType(const char* typeText);

// The Type text of a type code; null for Unknown and codes outside the table.
const char* variableTypeName(VariableType type);

// The size in bytes of a type; String, Array and unknown types take the `Length` text instead
// (1 when it is not a number), cut to 8 bits.
std::uint8_t variableSize(VariableType type, const char* lengthText);

// Appends the bytes stored for an initial value of `size` bytes to `out`; false, with nothing appended,
// when nothing is stored (no text, or a type whose bytes are unknown). `separator` is the user's
// decimal separator for Float32.
bool appendInitialValue(VariableType type, std::uint8_t size, std::string_view text, char separator,
                        std::vector<std::uint8_t>& out);

} // namespace zz
