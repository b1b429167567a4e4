// The six-byte real: the stored bytes of given values, rounding of ties, underflow and overflow.
#include "model/Real48.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kordel {
namespace {

std::string hex(const Real48& r) {
    static const char* digits = "0123456789ABCDEF";
    std::string s;
    for (std::uint8_t b : r.bytes()) {
        if (!s.empty()) s += ' ';
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

struct Encoding {
    long double value;
    const char* bytes;
};

class Real48Encoding : public ::testing::TestWithParam<Encoding> {};

TEST_P(Real48Encoding, StoresTheGivenBytesAndDecodesExactly) {
    const Real48 r(GetParam().value);
    EXPECT_EQ(hex(r), GetParam().bytes);
    const Real48 again(static_cast<long double>(r));
    EXPECT_TRUE(sameBits(r, again));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, Real48Encoding, ::testing::Values(
    Encoding{ 1.0L,     "81 00 00 00 00 00" },
    Encoding{ 0.001L,   "77 8D 97 6E 12 03" },
    Encoding{ -150.0L,  "88 00 00 00 00 96" },
    Encoding{ 40.0L,    "86 00 00 00 00 20" },
    Encoding{ 10.0L,    "84 00 00 00 00 20" },
    Encoding{ 0.5L,     "80 00 00 00 00 00" },
    Encoding{ -1.0L,    "81 00 00 00 00 80" },
    Encoding{ 0.0L,     "00 00 00 00 00 00" },
    Encoding{ -0.0L,    "00 00 00 00 00 00" },
    Encoding{ 1e-39L,   "00 00 00 00 00 00" },   // below 2^-128: stored as zero
    Encoding{ 0x1p-128L,"01 00 00 00 00 00" }    // the smallest magnitude the format holds
));
// clang-format on

TEST(Real48, RoundsToNearestWithTiesAwayFromZero) {
    const long double ulp = std::ldexp(1.0L, -39);  // one unit of the last place at 1.0
    // clang-format off
    struct { long double in; long double out; } cases[] = {
        { 1.0L + ulp / 2,            1.0L + ulp },       // tie: away from zero
        { -(1.0L + ulp / 2),         -(1.0L + ulp) },
        { 1.0L + ulp * 1.5L,         1.0L + 2 * ulp },   // tie from an odd last bit: up as well
        { 1.0L + ulp / 2 - ulp / 64, 1.0L },             // just under half: down
        { 1.0L + ulp * 0.75L,        1.0L + ulp },
        { 2.0L - ulp / 4,            2.0L },             // rounding up carries into the exponent
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<long double>(Real48(c.in)), c.out) << static_cast<double>(c.in);
    }
}

TEST(Real48, OverflowIsATypedError) {
    EXPECT_NO_THROW((void)Real48(Real48::maxValue()));
    EXPECT_EQ(static_cast<long double>(Real48(Real48::maxValue())), Real48::maxValue());
    EXPECT_THROW((void)Real48(std::ldexp(1.0L, 127)), EMathError);
    EXPECT_THROW((void)Real48(-std::ldexp(1.0L, 200)), EMathError);
    EXPECT_THROW((void)Real48(HUGE_VALL), EMathError);
    EXPECT_THROW((void)Real48(std::nanl("")), EMathError);
    // Just under 2^127 rounds up to it, which the format cannot hold.
    EXPECT_THROW((void)Real48(std::ldexp(1.0L, 127) - std::ldexp(1.0L, 86)), EMathError);
}

TEST(Real48, ArithmeticGoesThroughExtendedPrecisionAndRoundsWhenStored) {
    const Real48 third = 1.0L / 3.0L;
    const Real48 product = third * 3;
    EXPECT_NE(static_cast<long double>(third), 1.0L / 3.0L);  // the stored value is rounded
    EXPECT_EQ(static_cast<long double>(product), 1.0L);
}

}  // namespace
}  // namespace kordel
