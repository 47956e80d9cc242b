#pragma once
// The payload bytes a signal covers, in the DBC file's own bit numbering (see signal_bits.h), apart from
// the database so that whoever knows only a signal's start bit, length and byte order can use it.

namespace zz {

// The payload bytes a signal of 1 to 64 bits covers, first to last: its bits are contiguous in the
// file's numbering, so the bytes between are covered too.
struct SignalBytes {
    int first = 0;
    int last = 0;
    bool operator==(const SignalBytes&) const = default;
};
SignalBytes signalBytes(int startBit, int bitLength, bool littleEndian);

} // namespace zz
