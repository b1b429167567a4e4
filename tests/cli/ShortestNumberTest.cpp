// writeShortest against std::to_chars(first, last, v), character for character: the edges of the
// notation choice, the ends of the range, numbers kordeld-calc writes, and millions of others.
#include "cli/ShortestNumber.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace kordel {
namespace {

std::string standardText(double v) {
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

std::string ourText(double v) {
    char text[kShortestRoom];
    return std::string(text, writeShortest(text, v));
}

TEST(ShortestNumber, WritesTheEdgesAsStdToChars) {
    const double cases[] = {
        0.0, -0.0, 1.0, -1.0, 0.5, 5e-324, -5e-324, 2.2250738585072009e-308, DBL_MIN, -DBL_MIN,
        DBL_MAX, -DBL_MAX, DBL_EPSILON, 1e-5, 1e-4, 1.5e-4, 0.001, 0.0012345, 0.01, 0.1, 10, 100,
        1000, 10000, 1e5, 123456, 1234567, 1e15, 1e16, 1e17, 1e21, 1e22, 1e23, 9.999999999999999e22,
        123456789012345680.0, 1152921504606846976.0, 9007199254740993.0, 4.5035996273704955e15,
        18446744073709551616.0, 1.7976931348623157e308, 1e-300, 1e100, 1e-100, 0.3, 2.0 / 3.0,
        // kordeld-calc's own: sample 3's step, modulus, reactions and points
        2e5, 970, -635, 0.001, 4.3340386151002885e-05, -0.0028629794815735465, 7853.981633976102,
        -2.918717405764326e-06, 0.00013262042958372966, 1178588.1189479828, 125663.70614361763,
        -0.00018205412746352678, 7.449967453854178e-05, -8.635127018874478e-06, 13890, -4000};
    for (const double v : cases) EXPECT_EQ(ourText(v), standardText(v)) << standardText(v);
}

TEST(ShortestNumber, WritesMillionsOfDoublesAsStdToChars) {
    std::mt19937_64 random(20261219);
    std::uniform_int_distribution<std::int64_t> mantissa(-999999999999, 999999999999);
    std::uniform_int_distribution<int> power(-30, 30);
    int mismatches = 0;
    const auto check = [&mismatches](double v) {
        if (!std::isfinite(v)) return;
        const std::string expected = standardText(v);
        const std::string actual = ourText(v);
        if (actual != expected && ++mismatches <= 10) {
            ADD_FAILURE() << expected << " written as " << actual;
        }
    };
    for (int k = 0; k < 2'000'000; ++k) {
        check(std::bit_cast<double>(random()));  // any bit pattern, every exponent
        // Decimal-ish values, with few digits and trailing zeros, as results often have them.
        check(static_cast<double>(mantissa(random) % 100000) * std::pow(10.0, power(random)));
        check(static_cast<double>(mantissa(random)) * std::pow(10.0, power(random)));
    }
    // Integers where the fixed and the scientific notation trade places (up to 10^23).
    for (int k = 0; k < 500'000; ++k) {
        check(std::ldexp(static_cast<double>(random() >> 11), power(random) + 30));
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace kordel
