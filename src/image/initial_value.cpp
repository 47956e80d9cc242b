/*
 * Turns a variable's type and Length text into its byte size, and its initial-value text into the
 * bytes stored for it. Integers are written little-endian at the type's width, Float32 as its
 * 32-bit pattern, String padded to the size, and Array as hex pairs.
 */
#include "image/initial_value.h"

#include "common/int_text.h"
#include "common/text.h"
#include "common/user_decimal.h"
#include "image/device_text.h"

#include <bit>

namespace zz {
namespace {

// Writes the low `count` bytes, least significant first: 0x12345678 with count 4 gives 78 56 34
// 12, and any higher bytes are dropped.
void appendLittleEndian(std::uint64_t value, std::size_t count, std::vector<std::uint8_t>& out) {
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace

std::uint8_t variableSize(const VariableTypeInfo* type, const char* lengthText) {
    if (type && !type->lengthEditable()) return type->bytes;
    return static_cast<std::uint8_t>(toInt32(lengthText, 1));
}

bool appendInitialValue(VariableType type, std::uint8_t size, std::string_view text, char separator,
                        std::vector<std::uint8_t>& out) {
    if (text.empty()) return false;
    // Integers are read as 64-bit so that the whole UInt32 range reaches the device.
    const auto integer = [&] { return static_cast<std::uint64_t>(toInt64(text, 0)); };
    switch (type) {
    case VariableType::Bool:
        // Only the lowest bit counts: "2" stores 0 and "3" stores 1.
        appendLittleEndian(integer() & 1u, 1, out);
        return true;
    case VariableType::Int8:
    case VariableType::UInt8:
        appendLittleEndian(integer(), 1, out);
        return true;
    case VariableType::Int16:
    case VariableType::UInt16:
        // Negative text wraps through uint64: "-1" as Int16 stores FF FF.
        appendLittleEndian(integer(), 2, out);
        return true;
    case VariableType::Int32:
    case VariableType::UInt32:
        appendLittleEndian(integer(), 4, out);
        return true;
    case VariableType::Float32:
        // Text that does not parse stores the bits of 0.0f, which are four zero bytes.
        appendLittleEndian(std::bit_cast<std::uint32_t>(parseUserDecimal(text, separator).value_or(0.0f)), 4,
                           out);
        return true;
    case VariableType::String: {
        const std::vector<std::uint8_t> bytes = deviceText(text, size);
        out.insert(out.end(), bytes.begin(), bytes.end());
        // Pads with zeros to exactly `size` bytes.
        out.resize(out.size() + (size - bytes.size()), 0);
        return true;
    }
    case VariableType::Array: {
        const std::u16string units = utf16Units(text);
        const std::size_t start = out.size();
        // The region is zero-filled first, so an invalid pair leaves a zero byte, and a short or
        // odd-length text leaves the tail zero: "0AZZ" with size 3 gives 0A 00 00.
        out.resize(start + size, 0);
        for (std::size_t i = 0; i < size && 2 * i + 1 < units.size(); ++i) {
            const int high = hexDigitValue(units[2 * i]);
            const int low = hexDigitValue(units[2 * i + 1]);
            if (high >= 0 && low >= 0) out[start + i] = static_cast<std::uint8_t>(high * 16 + low);
        }
        return true;
    }
    case VariableType::Unknown:
        break;
    }
    return false;
}

} // namespace zz
