#include "candb/signal_bits.h"

#include <algorithm>

namespace zz {
namespace {

// A Motorola start bit's place when the payload's bits are counted from the most significant bit of
// byte 0 onwards; the signal then covers the places that follow it.
std::size_t motorolaPlace(int startBit) {
    const auto bit = static_cast<std::size_t>(startBit);
    return bit / 8 * 8 + 7 - bit % 8;
}

} // namespace

bool signalFits(int startBit, int bitLength, bool littleEndian, std::size_t bytes) {
    if (startBit < 0 || bitLength < 1 || bitLength > 64) return false;
    const std::size_t first = littleEndian ? static_cast<std::size_t>(startBit) : motorolaPlace(startBit);
    return first + static_cast<std::size_t>(bitLength) <= bytes * 8;
}

SignalBytes signalBytes(int startBit, int bitLength, bool littleEndian) {
    // A damaged file's negative start bit counts as bit 0.
    startBit = std::max(startBit, 0);
    const auto first = static_cast<std::int64_t>(littleEndian ? static_cast<std::size_t>(startBit)
                                                              : motorolaPlace(startBit));
    const std::int64_t last = first + std::max(bitLength, 1) - 1;
    return {static_cast<int>(first / 8), static_cast<int>(last / 8)};
}

std::optional<RawSignalValue> decodeRawSignal(std::span<const std::uint8_t> payload, int startBit,
                                              int bitLength, bool littleEndian) {
    if (!signalFits(startBit, bitLength, littleEndian, payload.size())) return std::nullopt;
    const auto length = static_cast<unsigned>(bitLength);
    auto bitAt = [&](std::size_t bit) -> std::uint64_t { return payload[bit / 8] >> (bit % 8) & 1u; };
    std::uint64_t bits = 0;
    if (littleEndian) {
        for (unsigned i = 0; i < length; ++i)
            bits |= bitAt(static_cast<std::size_t>(startBit) + i) << i;
    } else {
        // From the most significant bit down; past bit 0 of a byte comes bit 7 of the next.
        for (std::size_t bit = static_cast<std::size_t>(startBit), i = 0; i < length; ++i) {
            bits = bits << 1 | bitAt(bit);
            bit = bit % 8 == 0 ? bit + 15 : bit - 1;
        }
    }
    const std::uint64_t sign = std::uint64_t{1} << (length - 1);
    return RawSignalValue{bits, static_cast<std::int64_t>((bits ^ sign) - sign)};
}

} // namespace zz
