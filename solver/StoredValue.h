// The value a six-byte real would store, worked out in the x87 registers. The running integration
// goes on with each stored value at once; taking it from the stored bytes instead would put a
// round trip through memory (an 80-bit store read back by integer loads, which the processor
// cannot forward) on the critical path of every step.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace kordel {

namespace detail {
// Dekker's split at 24 bits leaves the 40 leading bits of the 64-bit mantissa, at 23 bits 41.
inline constexpr long double kSplit40 = 16777217.0L;  // 2^24 + 1
inline constexpr long double kSplit41 = 8388609.0L;   // 2^23 + 1
inline constexpr long double kSmallest = 0x1p-128L;   // below this the six-byte real stores zero

// The bits of a double that x87 rounded v to (53 significant bits, to nearest even): a v of
// exactly 41 significant bits (halfway between two six-byte reals) is among those with the 13
// fraction bits below the six-byte real's reading 1 0000 0000 0000, and a v below 2^-128 has an
// exponent below that of 2^-128. Both are rare; everything else needs no more than the split.
inline constexpr std::uint64_t kBelowFraction = (std::uint64_t{1} << 13) - 1;
inline constexpr std::uint64_t kHalfUnit = std::uint64_t{1} << 12;
inline constexpr std::uint64_t kSmallestExponent = 1023 - 128;
inline bool mayBeTieOrTiny(double nearest) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &nearest, 8);
    return (bits & kBelowFraction) == kHalfUnit || ((bits >> 52) & 0x7FFU) < kSmallestExponent;
}

// The rare cases, checked exactly: below 2^-128 zero; a value of exactly 41 significant bits
// lies halfway between two six-byte reals, which the split `nearest` rounded to either; a tie
// goes away from zero. Inline, as a call would make the loops around it keep their extended values
// in memory (a call may change every x87 register).
inline long double exactStoredValue(long double v, long double nearest) {
    if (std::fabs(nearest) < kSmallest) return 0.0L;
    const long double g41 = kSplit41 * v;
    const long double r41 = g41 - (g41 - v);
    if (r41 == v && nearest != v) {
        return std::fabs(nearest) < std::fabs(v) ? nearest + 2.0L * (v - nearest) : nearest;
    }
    return nearest;
}
}  // namespace detail

/// Real48(v).value() for every v within the six-byte range (round to nearest, ties away from
/// zero; below 2^-128 zero), without leaving the floating-point registers. Beyond the range the
/// caller's Real48 store throws as usual (Real48::fromExact(double(result)) too). The result has
/// at most 40 significant bits, so a double holds it exactly when it is within the range. Needs
/// the x87 precision control at 64 bits and the rounding mode to nearest, the defaults of the
/// platform.
inline long double storedValue(long double v) {
    const double nearest = static_cast<double>(v);  // an 8-byte store, checked by integer ops
    const long double g = detail::kSplit40 * v;
    const long double r = g - (g - v);
    if (detail::mayBeTieOrTiny(nearest)) [[unlikely]] {
        // Zero, as an unloaded stretch of a plane gives at every point, without leaving the
        // registers (a nearest of zero is a v far below 2^-128).
        if (nearest == 0.0) return 0.0L;
        return detail::exactStoredValue(v, r);
    }
    return r;
}

/// The bits of the double nearest v (53 significant bits, to nearest even), which the integer
/// unit reads through memory, not through a vector register; false where they do not settle the
/// six-byte real's value of v. They settle it but on a tie, and below 2^-128 but for zero: the
/// double nearest v falls on a tie between two six-byte reals (a v just beside one, or a tie of its
/// own) only among the rare values storedValue checks exactly, and otherwise rounds the same way
/// as v.
inline bool nearestIsSettled(long double v, std::uint64_t& bits) {
    double nearest = static_cast<double>(v);
    asm("" : "+m"(nearest));
    std::memcpy(&bits, &nearest, 8);
    const std::uint64_t magnitude = bits << 1;  // the sign shifted out
    return (bits & detail::kBelowFraction) != detail::kHalfUnit &&
           (magnitude >= (detail::kSmallestExponent << 53) || magnitude == 0);
}

/// The six-byte real's value as a double from the settled bits of the nearest double: half a unit
/// of the six-byte real's last place added to the magnitude and the bits below that place cleared
/// round to nearest, a tie away from zero, with a carry into the exponent where there is one.
inline void storeRounded(std::uint64_t bits, double& out) {
    bits = (bits + detail::kHalfUnit) & ~detail::kBelowFraction;
    std::memcpy(&out, &bits, 8);
}

/// storedValue(v) as a double, written to `out` where the double nearest v settles it; false,
/// with nothing written, for the rare values left to storedValue(v), which the caller works out
/// after its loop, so that no call inside the loop makes the compiler keep its extended values in
/// memory. Needs one floating-point operation, the store of v, where the split needs three; the
/// result reaches the registers again only through memory: for values that are stored, not
/// carried on.
inline bool storedFromNearest(long double v, double& out) {
    std::uint64_t bits = 0;
    if (!nearestIsSettled(v, bits)) [[unlikely]]
        return false;
    storeRounded(bits, out);
    return true;
}

/// storedValue(v) as a double (storedFromNearest, else storedValue itself).
inline double storedDouble(long double v) {
    double out = 0;
    if (!storedFromNearest(v, out)) [[unlikely]]
        out = static_cast<double>(storedValue(v));
    return out;
}

}  // namespace kordel
