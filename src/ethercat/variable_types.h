#pragma once
// The ten variable types, in the order the editor offers them: the one table from which the editor's
// Length rule, the layout, the compile's type codes and record lengths, the bank inspector's names and
// the slave description's data types all derive. Type names are compared exactly.
#include <array>
#include <cstdint>
#include <string_view>

namespace zz {

struct VariableRow;

// Type codes of bank 2; 0 stands for a Type text outside the table (only in hand-edited files).
enum class VariableType : std::uint8_t {
    Unknown = 0,
    Bool,
    Int8,
    Int16,
    Int32,
    UInt8,
    UInt16,
    UInt32,
    Float32,
    String,
    Array
};

// How many bytes of the data block a variable of the type takes.
enum class TypeSize {
    Bit,           // Bools share bytes, eight to a byte
    Fixed,         // the type's own size, whatever Length says
    Length,        // Length bytes (Array)
    LengthPlusOne, // Length characters and a terminating zero (String)
};

struct VariableTypeInfo {
    VariableType code;
    char name[8];             // the Type text of the file; a literal, so compiling compares it cheaply
    std::string_view esiName; // the slave description's data type of a Bit or Fixed type
    TypeSize size;
    std::uint8_t bytes;      // a Bit or Fixed type's record length in bank 2 (a Bool's byte included)
    std::string_view length; // the Length the type rule writes
    constexpr bool lengthEditable() const {
        return size == TypeSize::Length || size == TypeSize::LengthPlusOne;
    }
};

inline constexpr std::array<VariableTypeInfo, 10> kVariableTypes = {{
    {VariableType::Bool, "Bool", "BIT", TypeSize::Bit, 1, "1"},
    {VariableType::Int8, "Int8", "SINT", TypeSize::Fixed, 1, "1"},
    {VariableType::Int16, "Int16", "INT", TypeSize::Fixed, 2, "2"},
    {VariableType::Int32, "Int32", "DINT", TypeSize::Fixed, 4, "4"},
    {VariableType::UInt8, "UInt8", "USINT", TypeSize::Fixed, 1, "1"},
    {VariableType::UInt16, "UInt16", "UINT", TypeSize::Fixed, 2, "2"},
    {VariableType::UInt32, "UInt32", "UDINT", TypeSize::Fixed, 4, "4"},
    {VariableType::Float32, "Float32", "REAL", TypeSize::Fixed, 4, "4"},
    {VariableType::Array, "Array", "", TypeSize::Length, 0, "10"},
    {VariableType::String, "String", "", TypeSize::LengthPlusOne, 0, "10"},
}};

// The type of that exact name, or null for any other text.
const VariableTypeInfo* findVariableType(std::string_view name);
// The same for an attribute's text ended by a zero byte; null reads as no type.
const VariableTypeInfo* findVariableType(const char* name);
// The type of a bank 2 code, or null for Unknown and codes outside the table.
const VariableTypeInfo* variableTypeInfo(VariableType code);
// The code of a type found (or not) by name.
inline VariableType variableTypeCode(const VariableTypeInfo* type) {
    return type ? type->code : VariableType::Unknown;
}

// Whether a Type text names the type whose variables share bytes, eight to a byte (Bool).
bool sharesBytes(std::string_view type);

// The type rule, run whenever a Type is chosen or loaded: writes the type's Length into the row and
// locks or unlocks it. A text that is not a type name leaves Length and its lock as they are.
void VarSetLength(VariableRow& row, std::string_view type);

} // namespace zz
