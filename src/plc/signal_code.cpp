/*
 * Builds, for one CAN signal, the Structured Text statements that read it out of the block port
 * carrying it or write it back. SignalCode::of checks that the signal fits its holder and decides
 * once how the physical value is computed: as a BOOL, as an exact integer type, as a real, or as
 * IEEE float bits rebuilt by arithmetic. The other methods read that decision. Decoding runs
 * rawExpression into the raw local, sign-extends and scales. Encoding runs the inverse, rawOf or
 * floatBits into raw and then pack into the port. Both directions therefore share one layout for
 * raw: the signal's lowest bit at bit 0.
 */
#include "plc/signal_code.h"

#include "candb/signal_bits.h"
#include "candb/signal_bytes.h"
#include "plc/iec_literals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace zz {
namespace {

// A 64-bit raw value times a factor below 9e15 stays far under 2^127, so these products cannot
// overflow before they are checked against LINT and ULINT.
__extension__ using Wide = __int128; // holds a 64-bit raw value times a factor

constexpr Wide kLintMin = std::numeric_limits<std::int64_t>::min();
constexpr Wide kLintMax = std::numeric_limits<std::int64_t>::max();
constexpr Wide kUlintMax = std::numeric_limits<std::uint64_t>::max();

// Wraps an expression in the IEC conversion named after both types, for example INT_TO_LREAL(x).
// Equal types pass the expression through untouched, so callers can convert without checking
// whether the types already match.
std::string convert(const std::string& expression, std::string_view from, std::string_view to) {
    if (from == to) return expression;
    return std::string(from) + "_TO_" + std::string(to) + "(" + expression + ")";
}

// The smallest IEC integer type holding lo..hi, unsigned where lo is not negative; empty when none does.
std::string_view integerTypeFor(Wide lo, Wide hi) {
    struct Range {
        std::string_view type;
        Wide lo, hi;
    };
    static constexpr std::array<Range, 8> kRanges = {{{"USINT", 0, 255},
                                                      {"UINT", 0, 65535},
                                                      {"UDINT", 0, 4294967295},
                                                      {"ULINT", 0, kUlintMax},
                                                      {"SINT", -128, 127},
                                                      {"INT", -32768, 32767},
                                                      {"DINT", -2147483648LL, 2147483647},
                                                      {"LINT", kLintMin, kLintMax}}};
    // The table is scanned in order, unsigned types first, and a type is taken only when its
    // signedness matches lo's sign. Example: lo = -5, hi = 100 skips every U type and stops at
    // SINT; lo = 0, hi = 300 stops at UINT. A range above ULINT, or a negative range wider than
    // LINT, gets the empty result.
    for (const Range& r : kRanges)
        if ((lo >= 0) == (r.lo == 0) && lo >= r.lo && hi <= r.hi) return r.type;
    return {};
}

// Gives the upper limit of a type name that integerTypeFor returns. Any other name, ULINT among
// them, yields the ULINT maximum.
Wide typeMaximum(std::string_view type) {
    if (type == "USINT") return 255;
    if (type == "UINT") return 65535;
    if (type == "UDINT") return 4294967295;
    if (type == "SINT") return 127;
    if (type == "INT") return 32767;
    if (type == "DINT") return 2147483647;
    if (type == "LINT") return kLintMax;
    return kUlintMax;
}

// Expects a non-empty IEC integer type name: the leading U marks USINT, UINT, UDINT and ULINT.
bool isUnsignedType(std::string_view type) {
    return type.front() == 'U';
}

// A factor or offset that integer arithmetic takes exactly.
bool integral(double v) {
    // The 9.0e15 limit lies below 2^53, so every whole double under it is exact and casts to an
    // integer without loss. NaN, the infinities and fractions fail.
    return std::isfinite(v) && std::trunc(v) == v && std::fabs(v) < 9.0e15;
}

// These are the raw ranges of a two's complement or unsigned field of bitLength bits. 12 signed
// bits give -2048..2047 and 12 unsigned bits give 0..4095. 64 unsigned bits reach 2^64 - 1, which
// Wide holds and int64 cannot.
Wide rawMinimum(const SignalDecode& d) {
    return d.isSigned ? -(Wide{1} << (d.bitLength - 1)) : 0;
}
Wide rawMaximum(const SignalDecode& d) {
    return d.isSigned ? (Wide{1} << (d.bitLength - 1)) - 1 : (Wide{1} << d.bitLength) - 1;
}

// The double nearest `bound` on the side of zero, so that a value limited to it rounds inside the range
// and fits LINT.
double realBound(Wide bound) {
    // The 1024 margin keeps the conversion from rounding onto ±2^63, which LINT cannot hold. The
    // loop then steps toward zero while the double lies beyond the bound. Example for 2^63 - 1: it
    // is clamped to 2^63 - 1025, which converts to 2^63 - 1024 because doubles there are 1024
    // apart. That is too large, so one step gives 2^63 - 2048. Small bounds such as 255 convert
    // exactly and the loop does not run.
    bound = std::clamp(bound, kLintMin + 1024, kLintMax - 1024);
    double d = static_cast<double>(bound);
    while ((bound > 0 && static_cast<Wide>(d) > bound) || (bound < 0 && static_cast<Wide>(d) < bound))
        d = std::nextafter(d, 0.0);
    return d;
}

std::string wideText(Wide v) {
    // Negating in Wide before the cast prints LINT's minimum correctly, since Wide holds its
    // magnitude 2^63. std::to_string has no overload for __int128.
    if (v < 0) return "-" + std::to_string(static_cast<std::uint64_t>(-v));
    return std::to_string(static_cast<std::uint64_t>(v));
}

} // namespace

std::optional<SignalCode> SignalCode::of(const SignalDecode& decode, const SignalHolder& holder,
                                         bool realOnly, std::string& why) {
    SignalCode c;
    c.d_ = decode;
    c.h_ = holder;
    c.realType_ = realOnly ? "REAL" : "LREAL";
    const int length = decode.bitLength;
    // A float field must be an IEEE single or double. Any field must have 1 to 64 bits, as raw
    // travels in one LWORD.
    if (length < 1 || length > 64 || (decode.isFloat && length != 32 && length != 64)) {
        why = "its length of " + std::to_string(length) + " bits is not one a signal can have";
        return std::nullopt;
    }
    // Each holder kind has its own fit rule. A byte array needs the signal inside its bytes. A
    // Float32 takes only a whole 32-bit float, and a Bool only one bit. Any other scalar needs an
    // integer field inside its own bit width, numbered from bit 0.
    switch (holder.type) {
    case VariableType::Array:
        if (!signalFits(decode.startBit, length, decode.littleEndian,
                        static_cast<std::size_t>(holder.bytes))) {
            why = "it does not lie within the " + std::to_string(holder.bytes) + " bytes of its variable";
            return std::nullopt;
        }
        break;
    case VariableType::Float32:
        if (!decode.isFloat || length != 32) {
            why = "its variable is a Float32 but the signal is not a 32-bit float";
            return std::nullopt;
        }
        break;
    case VariableType::Bool:
        if (length != 1) {
            why = "its variable is a Bool but the signal has " + std::to_string(length) + " bits";
            return std::nullopt;
        }
        break;
    case VariableType::String:
    case VariableType::Unknown:
        why = "its variable is not of a type that carries signals";
        return std::nullopt;
    default:
        // Example: a 12-bit field from bit 8 ends at 20, so it fits a 32-bit variable but not a
        // 16-bit one.
        if (decode.isFloat || decode.startBit < 0 ||
            decode.startBit + length > 8 * variableTypeInfo(holder.type)->bytes) {
            why = "it does not lie within its variable";
            return std::nullopt;
        }
        break;
    }

    const double f = decode.factor;
    const double o = decode.offset;
    const bool unscaled = f == 1 && o == 0;
    // A float keeps REAL only when a 32-bit value passes unscaled; scaling or a 64-bit field uses
    // the chosen real type.
    if (decode.isFloat) {
        c.kind_ = Kind::Float;
        c.physicalType_ = length == 32 && unscaled ? "REAL" : c.realType_;
        return c;
    }
    // Only an unsigned, unscaled one-bit field becomes BOOL. A scaled or signed one-bit field
    // falls through to the integer or real cases.
    if (length == 1 && !decode.isSigned && unscaled) {
        c.kind_ = Kind::Bool;
        c.physicalType_ = "BOOL";
        return c;
    }
    if (integral(f) && integral(o)) {
        const auto fi = static_cast<Wide>(f);
        const auto oi = static_cast<Wide>(o);
        const Wide rawLo = rawMinimum(decode), rawHi = rawMaximum(decode);
        const Wide a = rawLo * fi, b = rawHi * fi;
        // Both ends of the raw range are scaled, and min and max are taken because a negative
        // factor swaps them. Example: 8 unsigned bits with factor -2 and offset 100 give 100 - 510
        // = -410 up to 100, so INT.
        const Wide lo = std::min(a, b) + oi, hi = std::max(a, b) + oi;
        const std::string_view type = integerTypeFor(lo, hi);
        const auto inLint = [](Wide v) { return v >= kLintMin && v <= kLintMax; };
        std::optional<Arithmetic> arithmetic;
        // Direct moves raw straight into the type. Signed multiplies in LINT when the raw maximum,
        // both products and the result range fit LINT. Unsigned computes in ULINT; it needs an
        // unsigned field and a non-negative factor and offset, so no step goes below zero.
        // Example: 8 unsigned bits with factor 2 and offset -10 give -10..500, which is INT with
        // Signed arithmetic.
        if (unscaled)
            arithmetic = Arithmetic::Direct;
        else if (inLint(rawHi) && inLint(a) && inLint(b) && inLint(lo) && inLint(hi))
            arithmetic = Arithmetic::Signed;
        else if (!decode.isSigned && fi >= 0 && oi >= 0 && hi <= kUlintMax)
            arithmetic = Arithmetic::Unsigned;
        // Without a type or a usable arithmetic, the value falls back to the real type. For
        // example, 64 unsigned bits with factor 2 reach 2^65 - 2, beyond ULINT.
        if (!type.empty() && arithmetic) {
            c.kind_ = Kind::Integer;
            c.arithmetic_ = *arithmetic;
            c.physicalType_ = std::string(type);
            return c;
        }
    }
    c.kind_ = Kind::Real;
    c.physicalType_ = c.realType_;
    return c;
}

// Shifting by 64 is undefined in C++, hence the all-ones case for a full-width field.
std::uint64_t SignalCode::mask() const {
    return d_.bitLength == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << d_.bitLength) - 1;
}

std::optional<std::string> SignalCode::constantOf(std::int64_t raw) const {
    // A raw value outside the field yields nothing, as do Real and Float signals. An Integer
    // constant is scaled exactly in Wide: raw 3 with factor 2 and offset -10 gives -4, written
    // with the physical type's prefix.
    if (raw < rawMinimum(d_) || raw > rawMaximum(d_)) return std::nullopt;
    if (kind_ == Kind::Bool) return raw ? "TRUE" : "FALSE";
    if (kind_ != Kind::Integer) return std::nullopt;
    const Wide value = Wide{raw} * static_cast<Wide>(d_.factor) + static_cast<Wide>(d_.offset);
    return physicalType_ + "#" + wideText(value);
}

std::string SignalCode::rawExpression() const {
    const std::uint64_t m = mask();
    // A Bool holder converts directly. Other scalars shift the signal down to bit 0 and mask off
    // what lies above it.
    if (h_.type == VariableType::Bool) return "BOOL_TO_LWORD(" + h_.port + ")";
    if (h_.type != VariableType::Array) {
        const VariableTypeInfo* info = variableTypeInfo(h_.type);
        std::string e = convert(h_.port, info->esiName, "LWORD");
        if (d_.startBit > 0) e = "SHR(" + e + ", " + std::to_string(d_.startBit) + ")";
        // The mask is left out only when the field reaches the top of an unsigned variable. A
        // signed variable's conversion to LWORD may bring bits above its width, so it is masked
        // even then.
        const bool signedType = info->esiName.front() != 'U';
        if (d_.bitLength < 8 * info->bytes || signedType) e += " AND " + lwordLiteral(m);
        return e;
    }
    // Each byte's bits land at a fixed distance from the signal's: byte k's bit b is the signal's bit
    // b + shift.
    const int s = d_.startBit;
    const int length = d_.bitLength;
    const SignalBytes bytes = signalBytes(s, length, d_.littleEndian);
    const int msbPlace = s / 8 * 8 + 7 - s % 8; // Motorola: the first bit counted from byte 0's MSB
    std::string e;
    for (int k = bytes.first; k <= bytes.last; ++k) {
        // Intel: byte k's bit 0 is the signal's bit 8k - s, so s = 4, length 8 takes byte 0
        // shifted right 4 and byte 1 shifted left 4. Motorola: the start bit is the signal's top
        // bit. With s = 3, length 12, msbPlace is 4; byte 0 is shifted left 8, so its bit 3 lands
        // at 11, and byte 1 is not shifted.
        const int shift = d_.littleEndian ? 8 * k - s : length - 8 - 8 * k + msbPlace;
        std::string term = "BYTE_TO_LWORD(" + h_.port + "[" + std::to_string(k) + "])";
        if (shift > 0) term = "SHL(" + term + ", " + std::to_string(shift) + ")";
        if (shift < 0) term = "SHR(" + term + ", " + std::to_string(-shift) + ")";
        e += (e.empty() ? "" : " OR ") + term;
    }
    // Left shifts bring neighbouring bits above the field, and right shifts already drop those
    // below it. The final mask keeps only the field's bits.
    if (length < 64) e = "(" + e + ") AND " + lwordLiteral(m);
    return e;
}

void SignalCode::readRaw(const SignalLocals& l, std::vector<std::string>& body) const {
    body.push_back(l.raw + " := " + rawExpression() + ";");
}

std::string SignalCode::scaled(const std::string& number, const std::string& type) const {
    const double f = d_.factor, o = d_.offset;
    // An unscaled value is only converted to the physical type. Otherwise it goes to the real type
    // first, so the product and offset are computed in floating point, with the offset added or
    // subtracted as its magnitude.
    if (f == 1 && o == 0) return convert(number, type, physicalType_);
    std::string e = convert(number, type, realType_);
    if (f != 1) e += " * " + realLiteral(realType_, f);
    if (o > 0) e += " + " + realLiteral(realType_, o);
    if (o < 0) e += " - " + realLiteral(realType_, -o);
    return e;
}

std::string SignalCode::unscaled(const std::string& input) const {
    std::string e = convert(input, physicalType_, realType_);
    if (d_.offset > 0) e += " - " + realLiteral(realType_, d_.offset);
    if (d_.offset < 0) e += " + " + realLiteral(realType_, -d_.offset);
    // The parentheses take the offset off before dividing, giving (input - offset) / factor rather
    // than input - offset / factor.
    if (d_.factor != 1) e = "(" + e + ") / " + realLiteral(realType_, d_.factor);
    return e;
}

void SignalCode::decode(const std::string& output, const SignalLocals& l,
                        std::vector<std::string>& body) const {
    const std::string& r = l.raw;
    const std::string& R = realType_;
    // A 32-bit float held in a Float32 variable needs no bit work: the port is read as REAL and
    // only scaled.
    if (kind_ == Kind::Float && h_.type == VariableType::Float32) {
        body.push_back(output + " := " + scaled(h_.port, "REAL") + ";");
        return;
    }
    readRaw(l, body);
    if (kind_ == Kind::Bool) {
        body.push_back(output + " := " + r + " <> LWORD#0;");
        return;
    }
    if (kind_ == Kind::Float) {
        // Standard ST reads no bits as a float: the value is computed from sign, exponent and mantissa.
        const bool single = d_.bitLength == 32;
        const int mantissaBits = single ? 23 : 52;
        const std::uint64_t exponentMask = single ? 0xFF : 0x7FF;
        // A normal value is (mantissa + 2^mb) × 2^(exponent - bias) and a subnormal one is
        // mantissa × 2^(1 - bias), where bias here is the IEEE bias plus mb; for single precision
        // that is 127 + 23 = 150. Example: 0x3F800000 has exponent 127 and mantissa 0, giving 2^23
        // × 2^-23 = 1.
        const int bias = single ? 150 : 1075; // exponent bias + mantissa bits
        body.push_back(l.exponent + " := LWORD_TO_DINT(SHR(" + r + ", " + std::to_string(mantissaBits) +
                       ") AND " + lwordLiteral(exponentMask) + ");");
        body.push_back("(* The largest exponent is infinity or not a number, not a value: the output keeps "
                       "its value. *)");
        body.push_back("IF " + l.exponent + " < DINT#" + std::to_string(exponentMask) + " THEN");
        body.push_back("    " + l.mantissa + " := LWORD_TO_" + R + "(" + r + " AND " +
                       lwordLiteral((std::uint64_t{1} << mantissaBits) - 1) + ");");
        body.push_back("    IF " + l.exponent + " = DINT#0 THEN");
        body.push_back("        " + l.value + " := " + l.mantissa + " * EXPT(" + realLiteral(R, 2) +
                       ", DINT#-" + std::to_string(bias - 1) + ");");
        body.push_back("    ELSE");
        body.push_back("        " + l.value + " := (" + l.mantissa + " + " +
                       realLiteral(R, std::ldexp(1.0, mantissaBits)) + ") * EXPT(" + realLiteral(R, 2) +
                       ", " + l.exponent + " - DINT#" + std::to_string(bias) + ");");
        body.push_back("    END_IF;");
        // The sign bit is the field's top bit; it negates the magnitude once that has been built.
        body.push_back("    IF (" + r + " AND " + lwordLiteral(std::uint64_t{1} << (d_.bitLength - 1)) +
                       ") <> LWORD#0 THEN");
        body.push_back("        " + l.value + " := -" + l.value + ";");
        body.push_back("    END_IF;");
        body.push_back("    " + output + " := " + scaled(l.value, R) + ";");
        body.push_back("END_IF;");
        return;
    }
    // A signed field shorter than 64 bits is sign-extended by setting every bit above it when its
    // top bit is set. Example: 12 bits of 0xFFF become all ones, which LWORD_TO_LINT reads as -1.
    // A 64-bit field already has its sign in place.
    if (d_.isSigned && d_.bitLength < 64) {
        body.push_back("IF (" + r + " AND " + lwordLiteral(std::uint64_t{1} << (d_.bitLength - 1)) +
                       ") <> LWORD#0 THEN");
        body.push_back("    " + r + " := " + r + " OR " + lwordLiteral(~mask()) + ";");
        body.push_back("END_IF;");
    }
    // The number is LINT or ULINT according to the field's signedness; a Real signal scales it in
    // the real type.
    const std::string number = d_.isSigned ? "LWORD_TO_LINT(" + r + ")" : "LWORD_TO_ULINT(" + r + ")";
    const std::string numberType = d_.isSigned ? "LINT" : "ULINT";
    if (kind_ == Kind::Real) {
        body.push_back(output + " := " + scaled(number, numberType) + ";");
        return;
    }
    std::string e;
    const auto f = static_cast<std::int64_t>(d_.factor);
    const auto o = static_cast<std::int64_t>(d_.offset);
    // Direct converts a signed value from LINT and an unsigned one straight from the LWORD. The
    // other two move the number into the computing type, multiply and offset it there, then narrow
    // it to the physical type, which of() chose to hold every result. Example: raw 255 with factor
    // 2 and offset -10 gives 500 in INT.
    switch (arithmetic_) {
    case Arithmetic::Direct:
        e = d_.isSigned ? convert(number, "LINT", physicalType_) : convert(r, "LWORD", physicalType_);
        break;
    case Arithmetic::Signed:
    case Arithmetic::Unsigned: {
        const std::string type = arithmetic_ == Arithmetic::Signed ? "LINT" : "ULINT";
        e = convert(number, numberType, type);
        if (f != 1) e += " * " + integerLiteral(type, f);
        if (o > 0) e += " + " + integerLiteral(type, o);
        // A negative offset is subtracted as its magnitude, negated in Wide.
        if (o < 0) e += " - " + unsignedLiteral(type, static_cast<std::uint64_t>(-(Wide{o})));
        e = convert(e, type, physicalType_);
        break;
    }
    }
    body.push_back(output + " := " + e + ";");
}

void SignalCode::rawOf(const std::string& input, const SignalLocals& l,
                       std::vector<std::string>& body) const {
    const std::string& r = l.raw;
    const std::string& R = realType_;
    if (kind_ == Kind::Bool) {
        body.push_back(r + " := BOOL_TO_LWORD(" + input + ");");
        return;
    }
    const std::uint64_t m = mask();
    const std::string masked = d_.bitLength < 64 ? " AND " + lwordLiteral(m) : "";
    if (kind_ == Kind::Integer && arithmetic_ == Arithmetic::Direct) {
        // Limited to the signal's raw range, which the input's type may exceed.
        const Wide hi = rawMaximum(d_);
        // Direct integers need no rounding, only a bound. A 12-bit signed field in INT is limited
        // to -2048..2047 and masked, so -1 becomes 0xFFF. A 12-bit unsigned field in UINT is
        // bounded by MIN to 4095. When the type's maximum equals the field's, as for USINT with 8
        // bits, no bound is written.
        if (isUnsignedType(physicalType_)) {
            std::string e = convert(input, physicalType_, "ULINT");
            if (typeMaximum(physicalType_) > hi)
                e = "MIN(" + e + ", " + unsignedLiteral("ULINT", static_cast<std::uint64_t>(hi)) + ")";
            body.push_back(r + " := " + convert(e, "ULINT", "LWORD") + ";");
        } else {
            std::string e = convert(input, physicalType_, "LINT");
            if (typeMaximum(physicalType_) > hi)
                e = "LIMIT(" + integerLiteral("LINT", static_cast<std::int64_t>(rawMinimum(d_))) + ", " + e +
                    ", " + integerLiteral("LINT", static_cast<std::int64_t>(hi)) + ")";
            // An unsigned result never exceeds the raw maximum, so it needs no mask. A negative
            // signed one carries set bits above the field, which the mask clears.
            body.push_back(r + " := " + convert(e, "LINT", "LWORD") + masked + ";");
        }
        return;
    }
    // (value - offset) / factor, limited to the raw range and rounded half away from zero; written out,
    // since the standard conversions round half to even.
    body.push_back(l.value + " := " + unscaled(input) + ";");
    // The bounds from realBound are whole numbers inside the raw range, so rounding after the
    // limit cannot leave that range.
    body.push_back(l.value + " := LIMIT(" + realLiteral(R, realBound(rawMinimum(d_))) + ", " + l.value +
                   ", " + realLiteral(R, realBound(rawMaximum(d_))) + ");");
    // TRUNC drops the fraction toward zero, and the two tests then move one step away from zero on
    // a half or more: 2.5 becomes 3, -2.5 becomes -3, and 2.4 stays 2.
    body.push_back(l.integer + " := TRUNC(" + l.value + ");");
    body.push_back("IF " + l.value + " - LINT_TO_" + R + "(" + l.integer + ") >= " + realLiteral(R, 0.5) +
                   " THEN");
    body.push_back("    " + l.integer + " := " + l.integer + " + LINT#1;");
    body.push_back("ELSIF LINT_TO_" + R + "(" + l.integer + ") - " + l.value + " >= " + realLiteral(R, 0.5) +
                   " THEN");
    body.push_back("    " + l.integer + " := " + l.integer + " - LINT#1;");
    body.push_back("END_IF;");
    // The mask trims the bits above the field, which a negative value sets.
    body.push_back(r + " := LINT_TO_LWORD(" + l.integer + ")" + masked + ";");
}

void SignalCode::floatBits(const std::string& input, const SignalLocals& l,
                           std::vector<std::string>& body) const {
    // Standard ST writes no float as bits: sign, exponent and mantissa are computed, the mantissa rounded
    // to nearest, ties to even, as the conversion to an integer rounds.
    const std::string& R = realType_;
    const std::string& v = l.value;
    const std::string& e = l.exponent;
    const bool single = d_.bitLength == 32;
    const int mantissaBits = single ? 23 : 52;
    const int bias = single ? 127 : 1023;
    const std::string two = realLiteral(R, 2);
    const std::string mantissaScale = unsignedLiteral("ULINT", std::uint64_t{1} << mantissaBits);
    body.push_back(v + " := " + unscaled(input) + ";");
    body.push_back(l.raw + " := LWORD#0;");
    // The sign bit is set first and the magnitude is worked on after that. A zero skips the rest
    // and leaves raw at 0, and so does a NaN, which fails both comparisons.
    body.push_back("IF " + v + " < " + realLiteral(R, 0) + " THEN");
    body.push_back("    " + l.raw + " := " + lwordLiteral(std::uint64_t{1} << (d_.bitLength - 1)) + ";");
    body.push_back("    " + v + " := -" + v + ";");
    body.push_back("END_IF;");
    body.push_back("IF " + v + " > " + realLiteral(R, 0) + " THEN");
    body.push_back("    " + e + " := DINT#0;");
    // Halving stops once e passes the bias, so a huge or infinite input ends the loop instead of
    // halving forever. Its biased exponent then exceeds 2 × bias and it is written as infinity.
    // Doubling brings values below 1 up into [1, 2).
    body.push_back("    WHILE " + v + " >= " + two + " AND " + e + " <= DINT#" + std::to_string(bias) +
                   " DO");
    body.push_back("        " + v + " := " + v + " / " + two + ";");
    body.push_back("        " + e + " := " + e + " + DINT#1;");
    body.push_back("    END_WHILE;");
    body.push_back("    WHILE " + v + " < " + realLiteral(R, 1) + " DO");
    body.push_back("        " + v + " := " + v + " * " + two + ";");
    body.push_back("        " + e + " := " + e + " - DINT#1;");
    body.push_back("    END_WHILE;");
    body.push_back("    " + e + " := " + e + " + DINT#" + std::to_string(bias) + ";");
    body.push_back("    IF " + e + " > DINT#" + std::to_string(2 * bias) +
                   " THEN (* beyond the type: infinity *)");
    // (2 × bias + 1) shifted up fills the exponent field with ones and leaves the mantissa zero;
    // for single precision that field is 255.
    body.push_back("        " + l.raw + " := " + l.raw + " OR " +
                   lwordLiteral(static_cast<std::uint64_t>(2 * bias + 1) << mantissaBits) + ";");
    body.push_back("    ELSIF " + e + " <= DINT#0 THEN (* below the normal numbers: a subnormal one *)");
    // e is already biased, so v × 2^(e + mb - 1) is the value counted in steps of the smallest
    // subnormal, 2^(1 - bias - mb).
    body.push_back("        " + l.mantissa + " := " + v + " * EXPT(" + two + ", " + e + " + DINT#" +
                   std::to_string(mantissaBits - 1) + ");");
    body.push_back("        " + l.raw + " := " + l.raw + " OR ULINT_TO_LWORD(" + R + "_TO_ULINT(" +
                   l.mantissa + "));");
    body.push_back("    ELSE");
    // Example: 6.0 in single precision halves twice to 1.5 with e = 2, biased to 129. The mantissa
    // is 0.5 × 2^23 = 2^22, so raw is 129 × 2^23 + 2^22 = 0x40C00000.
    body.push_back("        " + l.mantissa + " := (" + v + " - " + realLiteral(R, 1) + ") * " +
                   realLiteral(R, std::ldexp(1.0, mantissaBits)) + ";");
    // A mantissa rounded up to the next power of two carries into the exponent, as it should.
    body.push_back("        " + l.raw + " := " + l.raw + " OR ULINT_TO_LWORD(DINT_TO_ULINT(" + e + ") * " +
                   mantissaScale + " + " + R + "_TO_ULINT(" + l.mantissa + "));");
    body.push_back("    END_IF;");
    body.push_back("END_IF;");
}

// Each holder is written from raw in the form rawExpression reads it, so the two must keep the
// same shifts and bit numbering.
void SignalCode::pack(const SignalLocals& l, std::vector<std::string>& body) const {
    const std::string& r = l.raw;
    if (h_.type == VariableType::Bool) {
        body.push_back(h_.port + " := " + r + " <> LWORD#0;");
        return;
    }
    if (h_.type != VariableType::Array) {
        const VariableTypeInfo* info = variableTypeInfo(h_.type);
        std::string e = r;
        // For other scalars, the shifted raw replaces the whole variable rather than merging into
        // it.
        if (d_.startBit > 0) e = "SHL(" + e + ", " + std::to_string(d_.startBit) + ")";
        body.push_back(h_.port + " := " + convert(e, "LWORD", info->esiName) + ";");
        return;
    }
    const int s = d_.startBit;
    const int length = d_.bitLength;
    const SignalBytes bytes = signalBytes(s, length, d_.littleEndian);
    const int msbPlace = s / 8 * 8 + 7 - s % 8;
    for (int k = bytes.first; k <= bytes.last; ++k) {
        // This is the shift rawExpression uses, applied the other way. byteMask picks the byte
        // bits b whose signal bit b + shift lies in 0..length-1. Example: Intel s = 4, length 8
        // gives byte 0 raw shifted left 4 under mask 0xF0, and byte 1 raw shifted right 4 under
        // 0x0F.
        const int shift = d_.littleEndian ? 8 * k - s : length - 8 - 8 * k + msbPlace;
        std::uint64_t byteMask = 0;
        for (int b = 0; b < 8; ++b)
            if (b + shift >= 0 && b + shift < length) byteMask |= std::uint64_t{1} << b;
        std::string term = r;
        if (shift > 0) term = "SHR(" + r + ", " + std::to_string(shift) + ")";
        if (shift < 0) term = "SHL(" + r + ", " + std::to_string(-shift) + ")";
        const std::string byte = h_.port + "[" + std::to_string(k) + "]";
        // ORing lets several signals share one byte, but bits left from an earlier write stay set.
        body.push_back(byte + " := " + byte + " OR LWORD_TO_BYTE(" + term + " AND " + lwordLiteral(byteMask) +
                       ");");
    }
}

void SignalCode::encode(const std::string& input, const SignalLocals& l,
                        std::vector<std::string>& body) const {
    // A float in a Float32 holder is unscaled and assigned as REAL. Every other signal first gets
    // its raw bits, built bit by bit for floats or rounded and limited otherwise, and is then
    // packed.
    if (kind_ == Kind::Float) {
        if (h_.type == VariableType::Float32) {
            body.push_back(h_.port + " := " + convert(unscaled(input), realType_, "REAL") + ";");
        } else {
            floatBits(input, l, body);
            pack(l, body);
        }
        return;
    }
    rawOf(input, l, body);
    pack(l, body);
}

} // namespace zz
