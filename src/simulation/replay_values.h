#pragma once
// The replay's value blocks, byte by byte: which bytes of a block a variable occupies, the block at its
// variables' initial values, and whether a text the master writes is a value of a variable's type.
#include "ethercat/variable_types.h"
#include "simulation/replay_model.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zz {

inline bool isBool(const ReplayVariable& v) {
    return v.typeCode == static_cast<std::uint8_t>(VariableType::Bool);
}
// The bytes of the block a variable occupies: a Bool its one byte.
std::size_t occupiedBytes(const ReplayVariable& v);
bool touches(const ReplayVariable& v, std::uint16_t position);

// A block of `size` bytes holding every variable's initial value (zero bytes where it has none).
std::vector<std::uint8_t> initialBlock(const std::vector<ReplayVariable>& variables, std::size_t size);

// A value the master writes, as the variable shows its values: a number passes the initial value's check
// (its type's range; a Float32 the decimal the bytes are made from), so that nothing is written as 0 in
// its place, but is never empty; a Bool is 0 or 1; a String or an Array fits the variable's length.
bool valueFits(std::uint8_t typeCode, std::uint8_t length, std::string_view text);

} // namespace zz
