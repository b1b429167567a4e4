// A fast exact reading of six-byte reals for the loops over the whole scheme (the diagrams read
// three values of each of up to ten million points per paint).
#pragma once

#include "model/Real48.h"

#include <cstdint>
#include <cstring>

namespace kordel {

/// The value of `r`, exactly as r.value() gives it: the 40-bit mantissa and the exponent range of a
/// six-byte real fit a double, which then widens to extended precision exactly. Built with
/// integer operations only, it avoids the partial-width memory round trip that the general
/// decoding into the 80-bit format costs.
inline double exactDouble(const Real48& r) {
    const auto& b = r.bytes();
    if (b[0] == 0) return 0.0;
    const std::uint64_t frac = std::uint64_t{b[1]} | (std::uint64_t{b[2]} << 8) |
                               (std::uint64_t{b[3]} << 16) | (std::uint64_t{b[4]} << 24) |
                               (std::uint64_t{b[5] & 0x7FU} << 32);
    const std::uint64_t exponent = std::uint64_t{b[0]} - Real48::kExponentBias + 1023;
    const std::uint64_t bits = (std::uint64_t{(b[5] & 0x80U) != 0} << 63) | (exponent << 52) |
                               (frac << (52 - Real48::kFractionBits));
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

/// The same, in extended precision for arithmetic.
inline long double fastValue(const Real48& r) { return exactDouble(r); }

}  // namespace kordel
