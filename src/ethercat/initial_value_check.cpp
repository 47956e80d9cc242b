/*
 * Checks an initial value against its type: an empty text passes, a Bool must read as 0 or 1, a
 * Float32 must parse with the user's decimal separator, and the six integer types must fall within
 * their numeric_limits; every other type passes here.
 */
#include "ethercat/initial_value_check.h"

#include "catalog/entries.h"
#include "common/int_text.h"
#include "common/text.h"
#include "common/user_decimal.h"

#include <cstdint>
#include <limits>
#include <string>

namespace zz {
namespace {

struct IntegerRange {
    std::int64_t low;
    std::int64_t high;
};

// An int64 holds every bound, UInt32's 4294967295 included.
template <class Int> constexpr IntegerRange rangeOf() {
    return {std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max()};
}

std::optional<IntegerRange> integerRange(VariableType type) {
    switch (type) {
    case VariableType::Int8:
        return rangeOf<std::int8_t>();
    case VariableType::Int16:
        return rangeOf<std::int16_t>();
    case VariableType::Int32:
        return rangeOf<std::int32_t>();
    case VariableType::UInt8:
        return rangeOf<std::uint8_t>();
    case VariableType::UInt16:
        return rangeOf<std::uint16_t>();
    case VariableType::UInt32:
        return rangeOf<std::uint32_t>();
    default:
        // No range: String, Array and any other type pass in initialValueProblem.
        return std::nullopt;
    }
}

// A limit in the form the value was typed in, so that 0x1FFFF for a UInt16 is answered with 0xFFFF; a
// text that is no number at all is answered in decimal.
std::string limitLike(std::int64_t limit, std::string_view typed) {
    std::optional<IntegerForm> form = integerForm(typed);
    if (!form) return std::to_string(limit);
    form->width = 1;
    return writeInteger(limit, *form);
}

} // namespace

std::optional<Message> initialValueProblem(VariableType type, std::string_view text, char separator) {
    if (trimView(text).empty()) return std::nullopt;
    std::int64_t value = 0;
    if (type == VariableType::Bool) {
        if (readInteger(text, 0, 1, value)) return std::nullopt;
        return Message::entry(kEntryInitValueNotBool);
    }
    if (type == VariableType::Float32) {
        if (parseUserDecimal(text, separator)) return std::nullopt;
        // The expected separator is appended in quotes so the user sees which decimal mark was
        // wanted.
        return Message::entry(kEntryInitValueNotFloat32).then(std::string{'"', separator, '"'});
    }
    const auto range = integerRange(type);
    if (!range || readInteger(text, range->low, range->high, value)) return std::nullopt;
    // Both limits echo the typed form, so "0x1FFFF" for a UInt16 is answered with hexadecimal
    // limits.
    return Message::entry(kEntryInitValueOutOfRange)
        .then(limitLike(range->low, text))
        .then(kEntryRangeAnd)
        .then(limitLike(range->high, text));
}

} // namespace zz
