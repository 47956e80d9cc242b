#pragma once
// What the import keeps of each signal: how it is carried, how the master reads it out of its variable
// (its decode entry) and where it lies in its frame; apart from the database and the plan, so that
// whoever shows the signals needs nothing more.
#include "candb/signal_bytes.h"
#include "candb/value_name.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zz {

enum class SignalCarriage { Exact, Decoded, None };

// How the master takes a signal's raw value out of its variable's bytes: the file's own bit numbering
// counted from the variable's first byte (an exact signal: bit 0, or its Bool's bit, little-endian, as
// EtherCAT carries it), then the file's scaling and names.
struct SignalDecode {
    int startBit = 0;
    int bitLength = 0;
    bool littleEndian = true;
    bool isSigned = false;
    bool isFloat = false; // a 32- or 64-bit IEEE value
    double factor = 1;
    double offset = 0;
    std::string unit;
    double minimum = 0;
    double maximum = 0;
    std::vector<DbcValueName> valueNames;
    bool multiplexor = false;
    std::optional<std::uint64_t> multiplexValue;
    bool operator==(const SignalDecode&) const = default;
};

// Where a signal lies in its frame, in the database's own numbering.
struct FramePlace {
    int startBit = 0;
    bool littleEndian = true;
    bool operator==(const FramePlace&) const = default;
};

// The frame bytes a variable holds: `count` of them from frame byte `first`, in frame order, or in
// reverse order for a Motorola value, so that the variable holds the native value.
struct HeldBytes {
    int first = 0;
    int count = 0;
    bool reversed = false;
    // The variable's byte, counted from its first, that frame byte `k` lands in; -1 when it holds none.
    int offsetOf(int k) const;
    bool operator==(const HeldBytes&) const = default;
};

// How the variable of a signal carried exact holds the frame bytes the signal covers.
HeldBytes exactHolding(SignalBytes bytes, bool littleEndian, int bitLength);

struct ImportedSignal {
    std::string name;
    SignalCarriage carried = SignalCarriage::None;
    std::string variable; // its variable's Name; empty when carried nowhere
    SignalDecode decode;
    // Where it lies in its frame; none in a file written before the file kept it.
    std::optional<FramePlace> frame;
    bool operator==(const ImportedSignal&) const = default;
};

// How the signal's variable holds the frame bytes the signal covers, as the import laid them: none when
// carried nowhere, or when the file does not tell where the signal lies in its frame.
std::optional<HeldBytes> heldBytes(const ImportedSignal& signal);
// The frame bytes the signal covers, when the file tells where it lies in its frame.
std::optional<SignalBytes> frameBytes(const ImportedSignal& signal);

} // namespace zz
