// Inline encoding and decoding of the six-byte real; kept in a header because every stored value of
// the scheme goes through it (a quarter of a million points at the finest step).
#pragma once

#include <limits>

#include "model/Errors.h"

namespace kordel {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the six-byte real is converted through x86 extended precision (64-bit mantissa)");

namespace detail {
// x86 extended: bytes 0..7 the mantissa with its explicit leading bit, bytes 8..9 sign and the
// exponent biased by 16383.
constexpr int kExtendedBias = 16383;
constexpr int kDroppedBits = 64 - 40;  // mantissa bits below the six-byte real's 40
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
    std::uint64_t q = mant >> detail::kDroppedBits;  // 40 bits, the leading 1 included
    if ((mant >> (detail::kDroppedBits - 1)) & 1U) {  // first dropped bit set: at least half a unit
        ++q;                                           // ties go away from zero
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

inline long double Real48::decode() const {
    if (bytes_[0] == 0) return 0.0L;
    const std::uint64_t frac = std::uint64_t{bytes_[1]} | (std::uint64_t{bytes_[2]} << 8) |
                               (std::uint64_t{bytes_[3]} << 16) | (std::uint64_t{bytes_[4]} << 24) |
                               (std::uint64_t{bytes_[5] & 0x7FU} << 32);
    const std::uint64_t mant = (std::uint64_t{1} << 63) | (frac << detail::kDroppedBits);
    const auto signExp = static_cast<std::uint16_t>(
        (bytes_[0] - kExponentBias + detail::kExtendedBias) | ((bytes_[5] & 0x80U) ? 0x8000U : 0U));
    long double v = 0.0L;
    std::memcpy(&v, &mant, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&v) + 8, &signExp, 2);
    return v;
}

}  // namespace kordel
