// The value blocks the replay runs on: the variables' bytes in them, their values as text and as numbers,
// and the changes a step makes to them.
#include "simulation/replay_values.h"

#include "common/text.h"
#include "ethercat/initial_value_check.h"
#include "ethercat/variable_types.h"
#include "image/bank_inspect.h"

#include <algorithm>
#include <bit>

namespace zz {

// A Bool occupies the one byte holding its bit, whatever its length field says; every other type
// occupies length bytes.
std::size_t occupiedBytes(const ReplayVariable& v) {
    return isBool(v) ? 1 : v.length;
}

// Half-open range: a variable at position 4 with length 2 touches positions 4 and 5 only.
bool touches(const ReplayVariable& v, std::uint16_t position) {
    return position >= v.position && position < v.position + occupiedBytes(v);
}

// Starts from zero bytes, so a variable without an initial value reads as zero. A Bool sets or
// clears only its own bit, from bit 0 of its first initial byte, leaving other bits of that byte
// as they are. An initial value longer than the variable is cut to its length; a shorter one fills
// only the leading bytes.
std::vector<std::uint8_t> initialBlock(const std::vector<ReplayVariable>& variables, std::size_t size) {
    std::vector<std::uint8_t> block(size, 0);
    for (const ReplayVariable& v : variables) {
        if (v.initialValue.empty()) continue;
        if (isBool(v)) {
            const auto mask = static_cast<std::uint8_t>(1u << v.bit);
            block[v.position] = static_cast<std::uint8_t>(
                (v.initialValue[0] & 1) ? block[v.position] | mask : block[v.position] & ~mask);
        } else {
            std::copy_n(v.initialValue.begin(), std::min<std::size_t>(v.initialValue.size(), v.length),
                        block.begin() + v.position);
        }
    }
    return block;
}

bool valueFits(std::uint8_t typeCode, std::uint8_t length, std::string_view text) {
    const auto type = static_cast<VariableType>(typeCode);
    switch (type) {
    case VariableType::Bool:
        // Only the exact texts "0" and "1" fit, with no surrounding spaces.
        return text == "0" || text == "1";
    case VariableType::Int8:
    case VariableType::UInt8:
    case VariableType::Int16:
    case VariableType::UInt16:
    case VariableType::Int32:
    case VariableType::UInt32:
    case VariableType::Float32:
        // A blank text is refused here before the initial value check is asked about range and
        // form, with '.' as the decimal separator.
        return !trimView(text).empty() && !initialValueProblem(type, text, '.');
    case VariableType::String:
        // The text's byte count must not exceed the variable's length; an empty text fits.
        return text.size() <= length;
    case VariableType::Array:
        // Two hex digits per byte: "0A0B" is 2 bytes and fits a length of 2 or more, and an odd
        // number of digits never fits. Any other type code fits nothing.
        return text.size() % 2 == 0 && text.size() / 2 <= length &&
               std::all_of(text.begin(), text.end(),
                           [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    default:
        return false;
    }
}

const std::vector<ReplayVariable>& ReplayModel::variables(Direction d) const {
    return side(d).variables;
}

std::span<const std::uint8_t> ReplayModel::block(Direction d) const {
    return side(d).block;
}

int ReplayModel::masterVariable(std::string_view name) const {
    const auto& vars = side(Direction::MasterToSlave).variables;
    const auto it =
        std::find_if(vars.begin(), vars.end(), [&](const ReplayVariable& v) { return v.name == name; });
    return it == vars.end() ? -1 : static_cast<int>(it - vars.begin());
}

std::span<const std::uint8_t> ReplayModel::valueBytes(Direction d, int variable) const {
    const ReplayVariable& v = side(d).variables[static_cast<std::size_t>(variable)];
    // The span views the live block, so it follows later changes to the block.
    return std::span<const std::uint8_t>(side(d).block).subspan(v.position, occupiedBytes(v));
}

std::string ReplayModel::valueText(Direction d, int variable) const {
    const ReplayVariable& v = side(d).variables[static_cast<std::size_t>(variable)];
    const auto bytes = valueBytes(d, variable);
    if (isBool(v)) {
        // For a Bool only its own bit is described, as a single byte 0 or 1, so the other bits of
        // its byte do not affect its text.
        const std::uint8_t bit = (bytes[0] >> v.bit) & 1;
        return describeInitialValue(v.typeCode, std::span(&bit, 1));
    }
    return describeInitialValue(v.typeCode, bytes);
}

std::optional<double> ReplayModel::valueNumber(Direction d, int variable) const {
    const ReplayVariable& v = side(d).variables[static_cast<std::size_t>(variable)];
    const auto b = valueBytes(d, variable);
    // Up to four bytes are gathered little-endian, so {0x34, 0x12} gives 0x1234. The casts below
    // then keep the type's width and sign, e.g. an Int8 byte 0xFF gives -1.
    std::uint32_t u = 0;
    for (std::size_t i = 0; i < b.size() && i < 4; ++i)
        u |= static_cast<std::uint32_t>(b[i]) << (8 * i);
    switch (static_cast<VariableType>(v.typeCode)) {
    case VariableType::Bool:
        return (b[0] >> v.bit) & 1;
    case VariableType::Int8:
        return static_cast<std::int8_t>(u);
    case VariableType::Int16:
        return static_cast<std::int16_t>(u);
    case VariableType::Int32:
        return static_cast<std::int32_t>(u);
    case VariableType::UInt8:
        return static_cast<std::uint8_t>(u);
    case VariableType::UInt16:
        return static_cast<std::uint16_t>(u);
    case VariableType::UInt32:
        return u;
    case VariableType::Float32:
        return std::bit_cast<float>(u);
    // String, Array and unknown type codes give none.
    default:
        return std::nullopt;
    }
}

// The listed variables' bytes are kept back to back in list order, so reportChanges must get the
// same list in the same order to read them back.
void ReplayModel::keepValues(Direction d, std::span<const int> variables) {
    kept_.clear();
    for (const int v : variables) {
        const auto bytes = valueBytes(d, v);
        kept_.insert(kept_.end(), bytes.begin(), bytes.end());
    }
}

void ReplayModel::reportChanges(Direction d, std::span<const int> variables, std::int64_t timeUs,
                                ReplayStep& step) {
    std::size_t at = 0;
    for (const int v : variables) {
        const auto now = valueBytes(d, v);
        // Each variable's earlier bytes are read at the running offset, as many as it occupies
        // now.
        const std::span<const std::uint8_t> before(kept_.data() + at, now.size());
        at += now.size();
        const ReplayVariable& var = side(d).variables[static_cast<std::size_t>(v)];
        // A Bool counts as changed only when its own bit flipped, so a change to another bit of
        // its byte is not reported for it.
        const bool changed = isBool(var) ? ((before[0] ^ now[0]) >> var.bit) & 1
                                         : !std::equal(before.begin(), before.end(), now.begin());
        if (changed) reportChange(d, v, timeUs, step);
    }
}

void ReplayModel::reportChange(Direction d, int variable, std::int64_t timeUs, ReplayStep& step) const {
    VariableChange& c = step.changes.emplace_back();
    c.timeUs = timeUs;
    c.direction = d;
    c.index = variable;
    // The text is taken at once, so two changes of one variable in a step each show the value of
    // their moment.
    if (step.valueTexts) c.newValue = valueText(d, variable);
}

void ReplayModel::setValue(Direction d, int variable, std::span<const std::uint8_t> bytes) {
    Side& s = side(d);
    const ReplayVariable& v = s.variables[static_cast<std::size_t>(variable)];
    if (isBool(v)) {
        const auto mask = static_cast<std::uint8_t>(1u << v.bit);
        // Only bit 0 of the first byte decides a Bool; empty bytes clear it.
        const bool on = !bytes.empty() && (bytes[0] & 1);
        s.block[v.position] =
            static_cast<std::uint8_t>(on ? s.block[v.position] | mask : s.block[v.position] & ~mask);
        return;
    }
    // The variable's bytes are zeroed first, so a shorter value, such as 2 characters written into
    // 8 bytes, leaves zeros after it rather than the old tail.
    std::fill_n(s.block.begin() + v.position, v.length, std::uint8_t{0});
    std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), v.length), s.block.begin() + v.position);
}

} // namespace zz
