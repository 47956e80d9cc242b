#include "canimport/signal_decode.h"

namespace zz {

int HeldBytes::offsetOf(int k) const {
    if (k < first || k - first >= count) return -1;
    return reversed ? count - 1 - (k - first) : k - first;
}

HeldBytes exactHolding(SignalBytes bytes, bool littleEndian, int bitLength) {
    return {bytes.first, bytes.last - bytes.first + 1, !littleEndian && bitLength > 8};
}

std::optional<SignalBytes> frameBytes(const ImportedSignal& s) {
    if (!s.frame) return std::nullopt;
    return signalBytes(s.frame->startBit, s.decode.bitLength, s.frame->littleEndian);
}

std::optional<HeldBytes> heldBytes(const ImportedSignal& s) {
    const auto inFrame = frameBytes(s);
    if (!inFrame || s.carried == SignalCarriage::None) return std::nullopt;
    if (s.carried == SignalCarriage::Exact)
        return exactHolding(*inFrame, s.frame->littleEndian, s.decode.bitLength);
    // Decoded: the variable holds the covering bytes in frame order, and the decode entry counts the
    // signal's bits from the variable's first byte.
    const SignalBytes inVariable = signalBytes(s.decode.startBit, s.decode.bitLength, s.decode.littleEndian);
    return HeldBytes{inFrame->first - inVariable.first, inVariable.last + 1, false};
}

} // namespace zz
