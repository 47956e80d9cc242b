// The imported signals in the replay: each bound to the variable its import named, with its decode entry,
// and its physical value read from that variable's bytes.
#include "candb/signal_bits.h"
#include "canimport/signal_file.h"
#include "simulation/replay_model.h"

#include <algorithm>
#include <bit>

namespace zz {

// Rebuilds the bindings from nothing: each side's per-variable signal list is resized to its
// variable count and emptied, so no binding from a call before survives. Signals whose carriage is
// None are left out entirely, so signal indices count only the carried ones.
void ReplayModel::bindSignals(const CanSignals& file) {
    signals_.clear();
    decodes_.clear();
    for (Side& s : sides_)
        s.signalsOf.assign(s.variables.size(), {});
    for (const ImportedMessage& m : file.messages) {
        const Direction d = variableDirection(m.direction);
        for (const ImportedSignal& sig : m.signals) {
            if (sig.carried == SignalCarriage::None) continue;
            ReplaySignal r;
            r.message = m.name;
            r.name = sig.name;
            r.unit = sig.decode.unit;
            r.direction = d;
            const auto& vars = side(d).variables;
            // Binding is by variable name within the message's direction, and the first variable
            // of that name wins. A name found nowhere leaves variable at -1, but the signal and
            // its decode are still pushed, so signals_ and decodes_ stay aligned by index.
            const auto it = std::find_if(vars.begin(), vars.end(),
                                         [&](const ReplayVariable& v) { return v.name == sig.variable; });
            const int index = static_cast<int>(signals_.size());
            if (it != vars.end()) {
                r.variable = static_cast<int>(it - vars.begin());
                side(d).signalsOf[static_cast<std::size_t>(r.variable)].push_back(index);
            }
            signals_.push_back(std::move(r));
            decodes_.push_back(sig.decode);
        }
    }
}

std::span<const int> ReplayModel::signalsOf(Direction d, int variable) const {
    return side(d).signalsOf[static_cast<std::size_t>(variable)];
}

std::optional<double> ReplayModel::signalValue(int signal) const {
    const ReplaySignal& s = signals_[static_cast<std::size_t>(signal)];
    if (s.variable < 0) return std::nullopt;
    const SignalDecode& decode = decodes_[static_cast<std::size_t>(signal)];
    // The raw bits come from the bound variable's bytes in the block, not from a frame, with start
    // bit and length counted within those bytes; no raw value gives none.
    const auto raw = decodeRawSignal(valueBytes(s.direction, s.variable), decode.startBit, decode.bitLength,
                                     decode.littleEndian);
    if (!raw) return std::nullopt;
    double value = 0;
    // A float is read only at 32 or 64 bits; any other float length falls through to the integer
    // branches. Factor is applied before offset: raw 200, factor 0.5 and offset -40 give 60.
    if (decode.isFloat && decode.bitLength == 32)
        value = std::bit_cast<float>(static_cast<std::uint32_t>(raw->bits));
    else if (decode.isFloat && decode.bitLength == 64)
        value = std::bit_cast<double>(raw->bits);
    else if (decode.isSigned)
        value = static_cast<double>(raw->signExtended);
    else
        value = static_cast<double>(raw->bits);
    return value * decode.factor + decode.offset;
}

} // namespace zz
