// The scheme: point counts, positions to points, lumping, segment ranges and section properties.
#include "ShaftBuilder.h"
#include "solver/Calculation.h"
#include "solver/Scheme.h"
#include "solver/StoredValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace kordel {
namespace {

using test::FreshModel;

class Scheme : public FreshModel {};

TEST_F(Scheme, SampleOneHas240PointsAtOneMillimetreAnd480AtHalf) {
    LoadSampleShaft(shaft, 1);
    ASSERT_TRUE(calculateShaft().solved);
    EXPECT_EQ(shem().count(), 240);
    EXPECT_EQ(shem().step.value(), 1.0L);
    settings.Shag = 0.5L;
    ASSERT_TRUE(calculateShaft().solved);
    EXPECT_EQ(shem().count(), 480);
    EXPECT_EQ(shem().step.value(), 0.5L);
}

struct LumpCase {
    long double z, step;
    std::int64_t point;
};

TEST_F(Scheme, AForceLandsOnTheNearestPointHalvesToEven) {
    // clang-format off
    const LumpCase cases[] = {
        {25.0L, 1.0L, 25},
        {25.0L, 0.5L, 50},
        { 2.5L, 1.0L,  2},
        { 3.5L, 1.0L,  4},
        { 3.4L, 1.0L,  3},
    };
    // clang-format on
    for (const LumpCase& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.z));
        ClearAll(shaft);
        settings.Shag = c.step;
        cylinder(40, 20);
        supports(10, 30);
        force(kHorizontal, 100, c.z);
        ASSERT_TRUE(calculateShaft().solved);
        for (std::int64_t i = 0; i < shem().count(); ++i) {
            const bool support = i == pointOf(10, c.step) || i == pointOf(30, c.step);
            if (i == c.point) {
                EXPECT_EQ(point(i).Fy.value(), 100.0L);
            } else if (!support) {
                EXPECT_TRUE(point(i).Fy.isZero()) << i;
            }
            EXPECT_TRUE(point(i).Fx.isZero()) << i;
        }
    }
}

TEST_F(Scheme, ReactionsAreLumpedLikeForces) {
    LoadSampleShaft(shaft, 1);
    ASSERT_TRUE(calculateShaft().solved);
    EXPECT_EQ(point(65).Fx.value(), 662.5L);
    EXPECT_EQ(point(225).Fx.value(), -162.5L);
    EXPECT_EQ(point(65).Fy.value(), -718.75L);
    EXPECT_EQ(point(225).Fy.value(), -781.25L);
    EXPECT_EQ(point(25).Fx.value(), -500.0L);
    EXPECT_EQ(point(150).Fy.value(), 1500.0L);
}

// The diameter a point's Inertia stands for, from Inertia = pi * D^4 / 64.
long double diameterOf(const TshemPoint& p) {
    return std::pow(p.Inertia.value() * 64 / kPi, 0.25L);
}

TEST_F(Scheme, AConeIsSampledAtTheLeftEndOfEachStep) {
    segment(50, 20, 40);
    cylinder(10, 40);
    supports(0, 55);
    force(kVertical, 10, 20);
    ASSERT_TRUE(calculateShaft().solved);
    for (int i = 0; i < 50; ++i) {
        EXPECT_NEAR(static_cast<double>(diameterOf(point(i))), 20.0 + 0.4 * i, 1e-9) << i;
    }
    EXPECT_EQ(point(50).Inertia.value(), Real48(circleInertia(40)).value());
}

TEST_F(Scheme, ACoaxialBoreTakesItsInertiaOff) {
    cylinder(100, 40);
    bore(100, 20, 20, 0);
    supports(10, 90);
    force(kVertical, -100, 50);
    ASSERT_TRUE(calculateShaft().solved);
    const long double expected = kPi * (std::pow(40.0L, 4) - std::pow(20.0L, 4)) / 64;
    for (int i = 0; i < 100; i += 11) {
        EXPECT_NEAR(static_cast<double>(point(i).Inertia.value()), static_cast<double>(expected),
                    1e-6);
    }
    EXPECT_NEAR(static_cast<double>(point(0).Inertia.value()), 117809.7, 0.05);
}

TEST_F(Scheme, AConicalBoreIsMeasuredFromItsExactStart) {
    cylinder(100, 40);
    bore(20, 10, 20, 30.25L);  // points 30..49 (30.25 -> 30, 50.25 -> 50 exclusive)
    supports(0, 100 - 1);
    force(kVertical, -100, 50);
    ASSERT_TRUE(calculateShaft().solved);
    EXPECT_EQ(point(29).Inertia.value(), Real48(circleInertia(40)).value());
    EXPECT_EQ(point(50).Inertia.value(), Real48(circleInertia(40)).value());
    for (int i = 30; i < 50; ++i) {
        const long double d = 10 + (i - 30.25L) * 0.5L;
        const long double expected = circleInertia(40) - circleInertia(d);
        EXPECT_NEAR(static_cast<double>(point(i).Inertia.value()), static_cast<double>(expected),
                    1e-6 * static_cast<double>(expected))
            << i;
    }
}

TEST_F(Scheme, SegmentRangesComeFromCumulativePositions) {
    // Two segments of 1.5 mm at the step 1: points 0..1 and 2..2, three points, no overrun.
    cylinder(1.5L, 10);
    cylinder(1.5L, 20);
    std::vector<SegmentSpan> spans = segmentSpans(shaft.Cilinders, 1.0L);
    ASSERT_EQ(spans.size(), 2U);
    EXPECT_EQ(spans[0].first, 0);
    EXPECT_EQ(spans[0].end, 2);
    EXPECT_EQ(spans[1].first, 2);
    EXPECT_EQ(spans[1].end, 3);  // Round(3) = 3 points in all
    // Two of 1.4 mm: 2.8 mm gives 3 points, all covered (1.4 -> 1, 2.8 -> 3).
    ClearAll(shaft);
    cylinder(1.4L, 10);
    cylinder(1.4L, 20);
    supports(0, 2);
    force(kVertical, 1, 1);
    ASSERT_TRUE(calculateShaft().solved);
    ASSERT_EQ(shem().count(), 3);
    EXPECT_EQ(point(0).Inertia.value(), Real48(circleInertia(10)).value());
    EXPECT_EQ(point(1).Inertia.value(), Real48(circleInertia(20)).value());
    EXPECT_EQ(point(2).Inertia.value(), Real48(circleInertia(20)).value());
}

TEST(PointOfAPosition, RoundsAsRoundDoesHalvesToEven) {
    // Halves both ways, just beside them, large quotients near where the shortcut ends and beyond
    // it (where Round itself answers, and fails where it fails).
    for (const long double q :
         {2.5L, 3.5L, -0.5L, -1.5L, -2.5L, 0.49999999999999999995L, 1e17L + 0.5L, 1e17L + 1.5L,
          0x1p62L - 0.5L, -0x1p62L + 0.5L, 0x1p62L, 0x1.8p62L + 0.5L, -4e18L, 9.2e18L}) {
        ASSERT_EQ(pointOf(q, 1.0L), Round(q)) << std::hexfloat << q;
    }
    EXPECT_THROW(pointOf(1e19L, 1.0L), EMathError);
    std::mt19937_64 random(2101);
    std::uniform_real_distribution<double> position(-300, 300);
    for (const long double h : {0.001L, 0.0025L, 0.013L, 1.0L}) {
        for (int k = 0; k < 20'000; ++k) {
            const long double z = Real48(position(random)) + (k % 4 == 0 ? h / 2 : 0.0L);
            ASSERT_EQ(pointOf(z, h), Round(z / h)) << std::hexfloat << z << " " << h;
            ASSERT_EQ(pointCount(z, h), Round(z / h));
        }
    }
}

TEST(StoredValueRule, AgreesWithTheSixByteRealEverywhereInItsRange) {
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> exponent(-127, 125);  // clear of the overflow at 2^127
    for (int k = 0; k < 2'000'000; ++k) {
        std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
        // Every fourth value an exact tie, others just below or above one, or a carry.
        switch (k % 5) {
            case 0:
                mantissa = (mantissa & ~0xFFFFFFULL) | 0x800000ULL;
                break;
            case 1:
                mantissa = (mantissa & ~0xFFFFFFULL) | 0x7FFFFFULL;
                break;
            case 2:
                mantissa = (mantissa & ~0xFFFFFFULL) | 0x800001ULL;
                break;
            case 3:
                if (k % 3 == 0) mantissa = ~std::uint64_t{0};
                break;
            default:
                break;
        }
        long double v = std::ldexp(static_cast<long double>(mantissa), exponent(random) - 63);
        if (random() & 1) v = -v;
        ASSERT_EQ(storedValue(v), Real48(v).value()) << std::hexfloat << v;
        // The same value from the nearest double's bits.
        ASSERT_EQ(storedDouble(v), Real48(v).value()) << std::hexfloat << v;
    }
    EXPECT_EQ(storedValue(0x1p-129L), 0.0L);
    EXPECT_EQ(storedDouble(0x1p-129L), 0.0);
    EXPECT_FALSE(std::signbit(storedDouble(-0x1p-140L)));
    EXPECT_EQ(storedValue(-0.0L), 0.0L);
    EXPECT_FALSE(std::signbit(storedValue(-0x1p-140L)));
}

}  // namespace
}  // namespace kordel
