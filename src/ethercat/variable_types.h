#pragma once
// The ten variable types, in the order the editor offers them, with what each means for the Length
// field and for the room a variable takes in the layout. Type names are compared exactly.
#include <array>
#include <string_view>

namespace zz {

struct VariableRow;

// How many bytes of the data block a variable of the type takes.
enum class TypeSize {
    Bit,           // Bools share bytes, eight to a byte
    Fixed,         // the type's own size, whatever Length says
    Length,        // Length bytes (Array)
    LengthPlusOne, // Length characters and a terminating zero (String)
};

struct VariableType {
    std::string_view name;
    std::string_view length; // the Length the type rule writes
    bool lengthEditable;
    TypeSize size;
    int fixedBytes; // for TypeSize::Fixed
};

inline constexpr std::array<VariableType, 10> kVariableTypes = {{
    {"Bool", "1", false, TypeSize::Bit, 0},
    {"Int8", "1", false, TypeSize::Fixed, 1},
    {"Int16", "2", false, TypeSize::Fixed, 2},
    {"Int32", "4", false, TypeSize::Fixed, 4},
    {"UInt8", "1", false, TypeSize::Fixed, 1},
    {"UInt16", "2", false, TypeSize::Fixed, 2},
    {"UInt32", "4", false, TypeSize::Fixed, 4},
    {"Float32", "4", false, TypeSize::Fixed, 4},
    {"Array", "10", true, TypeSize::Length, 0},
    {"String", "10", true, TypeSize::LengthPlusOne, 0},
}};

// The type of that exact name, or nullptr for any other text.
const VariableType* findVariableType(std::string_view name);

// The type rule, run whenever a Type is chosen or loaded: writes the type's Length into the row and
// locks or unlocks it. A text that is not a type name leaves Length and its lock as they are.
void VarSetLength(VariableRow& row, std::string_view type);

} // namespace zz
