#pragma once
// Where a signal's bits lie in a message's payload, in the DBC file's own numbering, and the raw value
// they hold. Intel order: the start bit is the least significant bit, and bits count upwards through
// byte 0 (bits 0 to 7), byte 1 (8 to 15) and on. Motorola order: the start bit is the most significant
// bit; bits run down within a byte, from bit 0 of a byte to bit 7 of the next one.
#include "candb/can_database.h"
#include "candb/signal_bytes.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace zz {

// True when a signal of 1 to 64 bits lies wholly within `bytes` bytes of payload.
bool signalFits(int startBit, int bitLength, bool littleEndian, std::size_t bytes);

struct RawSignalValue {
    std::uint64_t bits = 0;        // the signal's bits, its least significant at bit 0
    std::int64_t signExtended = 0; // the same bits as a two's complement number of the signal's length
};

// The signal's raw value in `payload`; nothing when the signal does not fit in it.
std::optional<RawSignalValue> decodeRawSignal(std::span<const std::uint8_t> payload, int startBit,
                                              int bitLength, bool littleEndian);
inline std::optional<RawSignalValue> decodeRawSignal(std::span<const std::uint8_t> payload,
                                                     const CanSignal& signal) {
    return decodeRawSignal(payload, signal.startBit, signal.bitLength, signal.littleEndian);
}

} // namespace zz
