#pragma once
// The Structured Text that takes one signal out of the variable carrying it (decode) or puts it in
// (encode). The variable is a block port: a scalar of its own type (a signal carried exact) or a byte
// array holding the frame bytes the signal covers, in which the decode entry numbers the bits as the
// CAN database does. Raw bits pass through the local `raw` (LWORD); the physical value is raw × factor
// + offset, in an integer type where that is exact, else in LREAL (or REAL when asked).
#include "canimport/signal_decode.h"
#include "ethercat/variable_types.h"

#include <optional>
#include <string>
#include <vector>

namespace zz {

// The variable a signal is carried in, as the block names it.
struct SignalHolder {
    std::string port;
    VariableType type = VariableType::Array; // Array: a byte array of `bytes` bytes
    int bytes = 0;
};

// The block's working variables the statements use, named in the block's scope.
struct SignalLocals {
    std::string raw;      // LWORD
    std::string value;    // the real type: a value being scaled
    std::string integer;  // LINT: a rounded raw value
    std::string exponent; // DINT: a float's exponent
    std::string mantissa; // the real type: a float's mantissa
    std::string realType; // "LREAL" or "REAL"
};

class SignalCode {
  public:
    // Nothing when the signal cannot be read from that variable (say why in `why`).
    static std::optional<SignalCode> of(const SignalDecode& decode, const SignalHolder& holder, bool realOnly,
                                        std::string& why);

    // The IEC type of the signal's physical value.
    const std::string& physicalType() const { return physicalType_; }
    // Its value names as constants of that type: the IEC literal of each raw value's physical value;
    // nothing for a real type.
    std::optional<std::string> constantOf(std::int64_t raw) const;

    // Statements that set `output` to the physical value read from the holder.
    void decode(const std::string& output, const SignalLocals& l, std::vector<std::string>& body) const;
    // Statements that leave the raw bits (unsigned, masked) in `raw`.
    void readRaw(const SignalLocals& l, std::vector<std::string>& body) const;
    // Statements that put the physical value `input` into the holder (a byte array must be cleared
    // before the first signal is packed).
    void encode(const std::string& input, const SignalLocals& l, std::vector<std::string>& body) const;
    // Statements that leave in `raw` the raw bits `input` encodes to.
    void rawOf(const std::string& input, const SignalLocals& l, std::vector<std::string>& body) const;

  private:
    enum class Kind { Bool, Integer, Real, Float };
    enum class Arithmetic { Direct, Signed, Unsigned }; // an integer physical value's computation
    SignalDecode d_;
    SignalHolder h_;
    Kind kind_ = Kind::Real;
    Arithmetic arithmetic_ = Arithmetic::Direct;
    std::string physicalType_;
    std::string realType_;
    std::string rawExpression() const;
    // `number` (of `type`) × factor + offset, as the physical type.
    std::string scaled(const std::string& number, const std::string& type) const;
    // (`input` − offset) / factor, in the real type.
    std::string unscaled(const std::string& input) const;
    void pack(const SignalLocals& l, std::vector<std::string>& body) const;
    // Statements that leave in `raw` the IEEE bits of the float `input` stands for.
    void floatBits(const std::string& input, const SignalLocals& l, std::vector<std::string>& body) const;
    std::uint64_t mask() const;
};

} // namespace zz
