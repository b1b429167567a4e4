// The six-byte real in which the model, the scheme and the shaft files keep every number.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace kordel {

/// A 48-bit real: byte 0 is the binary exponent biased by 129 (0 means zero); bytes 1..5 hold
/// the 39 fraction bits below an implicit leading 1, least significant byte first; the top bit of
/// byte 5 is the sign. Value = (-1)^s * 2^(e-129) * 1.f; 1.0 is 81 00 00 00 00 00.
///
/// Numeric contract:
/// - from long double: rounds to nearest, a tie going away from zero; a magnitude below 2^-128
///   after rounding, and -0, become zero (six zero bytes); a magnitude of 2^127 or more after
///   rounding, an infinity or a NaN throws EMathError;
/// - to long double: exact (the 40-bit mantissa fits the 64-bit one of x86 extended precision).
/// Arithmetic goes through long double: `Real48 c = a * b;` multiplies in extended precision and
/// rounds once, when the result is stored.
class Real48 {
public:
    static constexpr int kExponentBias = 129;
    static constexpr int kFractionBits = 39;

    constexpr Real48() = default;
    Real48(long double v) {
        encode(v);
    }  // NOLINT(google-explicit-constructor): stored like a number
    Real48(double v) : Real48(static_cast<long double>(v)) {}
    Real48(int v) : Real48(static_cast<long double>(v)) {}

    operator long double() const { return decode(); }  // NOLINT(google-explicit-constructor)
    long double value() const { return decode(); }

    /// The stored value as a double, exactly (40 significant bits and the exponent range fit).
    double exactDouble() const;

    /// The six-byte real of a value it holds exactly, given as a double with at most 40
    /// significant bits (what storedValue leaves): the bytes of Real48(v), found without
    /// rounding. A magnitude below 2^-128, and -0, give zero; 2^127 or more, an infinity or a NaN
    /// throw EMathError. More significant bits than 40 would be cut off, not rounded.
    static Real48 fromExact(double v);

    bool isZero() const { return bytes_[0] == 0; }

    /// The six stored bytes, in file order.
    const std::array<std::uint8_t, 6>& bytes() const { return bytes_; }
    static Real48 fromBytes(const std::uint8_t* six) {
        Real48 r;
        std::memcpy(r.bytes_.data(), six, 6);
        return r;
    }

    /// Bitwise equality of the stored bytes (every non-zero exponent byte is a distinct value;
    /// an exponent byte of 0 is zero whatever the other bytes hold).
    friend bool sameBits(const Real48& a, const Real48& b) { return a.bytes_ == b.bytes_; }

    /// The largest finite magnitude, (2 - 2^-39) * 2^126.
    static long double maxValue();

private:
    void encode(long double v);
    long double decode() const;

    std::array<std::uint8_t, 6> bytes_{};
};

static_assert(sizeof(Real48) == 6, "the six-byte real must occupy exactly six bytes");

}  // namespace kordel

#include "model/Real48Impl.h"
