// Inline encoding and decoding of the six-byte real; kept in a header because every stored value of
// the scheme goes through it (a quarter of a million points at the finest step).
#pragma once

#include "model/Errors.h"

#include <limits>

namespace kordel {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the six-byte real is converted through x86 extended precision (64-bit mantissa)");

namespace detail {
// x86 extended: bytes 0..7 the mantissa with its explicit leading bit, bytes 8..9 sign and the
// exponent biased by 16383.
constexpr int kExtendedBias = 16383;
constexpr int kDroppedBits = 64 - 40;  // mantissa bits below the six-byte real's 40
// IEEE double: exponent biased by 1023 in bits 52..62, 52 fraction bits below an implicit 1.
constexpr int kDoubleBias = 1023;
constexpr int kDoubleSpareBits = 52 - 39;  // fraction bits of a double below the six-byte real's
[[noreturn]] void throwReal48Overflow();
}  // namespace detail

inline void Real48::encode(long double v) {
    std::uint64_t mant = 0;
    std::uint16_t signExp = 0;
    std::memcpy(&mant, &v, 8);
    std::memcpy(&signExp, reinterpret_cast<const unsigned char*>(&v) + 8, 2);
    int exp = signExp & 0x7FFF;
    const bool negative = (signExp & 0x8000) != 0;
    if (exp == 0x7FFF) detail::throwReal48Overflow();  // infinity or NaN
    if (exp == 0 || (mant >> 63) == 0) {               // zero, -0, denormals: far below the range
        bytes_ = {};
        return;
    }
    std::uint64_t q = mant >> detail::kDroppedBits;   // 40 bits, the leading 1 included
    if ((mant >> (detail::kDroppedBits - 1)) & 1U) {  // first dropped bit set: at least half a unit
        ++q;                                          // ties go away from zero
        if (q >> 40) {
            q >>= 1;
            ++exp;
        }
    }
    const int e48 = exp - detail::kExtendedBias + kExponentBias;
    if (e48 < 1) {
        bytes_ = {};
        return;
    }
    if (e48 > 255) detail::throwReal48Overflow();
    const std::uint64_t frac = q & ((std::uint64_t{1} << kFractionBits) - 1);
    bytes_[0] = static_cast<std::uint8_t>(e48);
    bytes_[1] = static_cast<std::uint8_t>(frac);
    bytes_[2] = static_cast<std::uint8_t>(frac >> 8);
    bytes_[3] = static_cast<std::uint8_t>(frac >> 16);
    bytes_[4] = static_cast<std::uint8_t>(frac >> 24);
    bytes_[5] = static_cast<std::uint8_t>(((frac >> 32) & 0x7F) | (negative ? 0x80U : 0U));
}

// The decoded value is built as the bits of a double, which x87 loads with one ordinary 8-byte
// load; the bits of an extended value would need an 80-bit load after two smaller stores, which
// the processor cannot forward and which is slow in itself.
inline double Real48::exactDouble() const {
    // Two loads of four and two bytes: one 8-byte load of a word put together in memory would
    // wait for the smaller stores to retire.
    std::uint32_t low = 0;
    std::uint16_t high = 0;
    std::memcpy(&low, bytes_.data(), 4);
    std::memcpy(&high, bytes_.data() + 4, 2);
    const std::uint64_t word = low | (std::uint64_t{high} << 32);  // byte 0 in the low byte
    const std::uint64_t e48 = word & 0xFFU;
    const std::uint64_t frac = (word >> 8) & ((std::uint64_t{1} << kFractionBits) - 1);
    std::uint64_t bits = ((word >> 47) << 63) |
                         ((e48 + detail::kDoubleBias - kExponentBias) << 52) |
                         (frac << detail::kDoubleSpareBits);
    if (e48 == 0) bits = 0;
    double v = 0;
    std::memcpy(&v, &bits, 8);
    return v;
}

inline long double Real48::decode() const { return exactDouble(); }

inline Real48 Real48::fromExact(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, 8);
    const int e48 = static_cast<int>((bits >> 52) & 0x7FFU) - detail::kDoubleBias + kExponentBias;
    Real48 r;
    if (static_cast<unsigned>(e48 - 1) > 254U) [[unlikely]] {
        if (e48 > 255) detail::throwReal48Overflow();  // also infinities and NaNs
        return r;                                      // zero, -0, below the range
    }
    const std::uint64_t frac =
        (bits >> detail::kDoubleSpareBits) & ((std::uint64_t{1} << kFractionBits) - 1);
    const std::uint64_t word = static_cast<std::uint64_t>(e48) | (frac << 8) | ((bits >> 63) << 47);
    const auto low = static_cast<std::uint32_t>(word);
    const auto high = static_cast<std::uint16_t>(word >> 32);
    std::memcpy(r.bytes_.data(), &low, 4);
    std::memcpy(r.bytes_.data() + 4, &high, 2);
    return r;
}

}  // namespace kordel
