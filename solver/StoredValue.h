// The value a six-byte real would store, worked out in the x87 registers. The running integration
// goes on with each stored value at once; taking it from the stored bytes instead would put a
// round trip through memory (an 80-bit store read back by integer loads, which the processor
// cannot forward) on the critical path of every step.
#pragma once

#include <cmath>

namespace kordel {

namespace detail {
// Dekker's split at 24 bits leaves the 40 leading bits of the 64-bit mantissa, at 23 bits 41.
inline constexpr long double kSplit40 = 16777217.0L;  // 2^24 + 1
inline constexpr long double kSplit41 = 8388609.0L;   // 2^23 + 1
inline constexpr long double kSmallest = 0x1p-128L;   // below this the six-byte real stores zero

// A value of exactly 41 significant bits lies halfway between two six-byte reals: the split
// rounded it to either; a tie goes away from zero.
[[gnu::noinline]] inline long double awayOnTie(long double v, long double nearest) {
    return std::fabs(nearest) < std::fabs(v) ? nearest + 2.0L * (v - nearest) : nearest;
}
}  // namespace detail

/// Real48(v).value() for every v within the six-byte range (round to nearest, ties away from
/// zero; below 2^-128 zero), without leaving the floating-point registers. Beyond the range the
/// caller's Real48 store throws as usual. Needs the x87 precision control at 64 bits and the
/// rounding mode to nearest, the defaults of the platform.
inline long double StoredValue(long double v) {
    const long double g = detail::kSplit40 * v;
    long double r = g - (g - v);
    const long double g41 = detail::kSplit41 * v;
    const long double r41 = g41 - (g41 - v);
    if (r41 == v && r != v) [[unlikely]]
        r = detail::awayOnTie(v, r);
    if (std::fabs(r) < detail::kSmallest) [[unlikely]]
        return 0.0L;
    return r;
}

}  // namespace kordel
