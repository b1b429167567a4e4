// Direction angles of resultants in every quadrant, and slopes in the three units.
#include "solver/Direction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kordel {
namespace {

struct DirectionCase {
    long double v, h;
    const char* readout;   // FormatDirection(V, H)
    const char* reaction;  // formatReactionDirection(X = V, Y = H)
};

TEST(Direction, EveryQuadrantAndBothAxes) {
    // clang-format off
    const DirectionCase cases[] = {
        { 1,  0, "Угол: 90 град",  "Угол= 90 град"},
        {-1,  0, "Угол: 270 град", "Угол= 270 град"},
        { 0,  0, "Угол: 270 град", "Угол= 270 град"},
        { 1,  1, "Угол: 45 град",  "Угол= 45 град"},
        { 1, -1, "Угол: 135 град", "Угол= 135 град"},
        {-1, -1, "Угол: 225 град", "Угол= 225 град"},
        {-1,  1, "Угол: 315 град", "Угол= 315 град"},
        { 0, -1, "Угол: 180 град", "Угол= 180 град"},
        { 0,  1, "Угол: 0 град",   "Угол= 0 град"},
        { 3,  4, "Угол: 36,9 град", "Угол= 36,9 град"},
        {-3,  4, "Угол: 323 град", "Угол= 323 град"},
        { 3, -4, "Угол: 143 град", "Угол= 143 град"},
        {-3, -4, "Угол: 217 град", "Угол= 217 град"},
    };
    // clang-format on
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<double>(c.v)) + "," +
                     std::to_string(static_cast<double>(c.h)));
        EXPECT_EQ(FormatDirection(c.v, c.h, ','), c.readout);
        EXPECT_EQ(formatReactionDirection(c.v, c.h, ','), c.reaction);
    }
}

TEST(Direction, AngleLiesInTheHalfOpenCircle) {
    for (int k = 0; k < 360; k += 7) {
        const long double t = k * std::numbers::pi_v<long double> / 180;
        const long double a = directionAngle(std::sin(t) * 5, std::cos(t) * 5);
        EXPECT_GE(a, 0.0L);
        EXPECT_LT(a, 360.0L);
        EXPECT_NEAR(static_cast<double>(a), k, 1e-9) << k;
    }
}

TEST(Direction, SeparatorIsTheGivenOne) {
    EXPECT_EQ(formatReactionDirection(3, 4, '.'), "Угол= 36.9 град");
    EXPECT_EQ(FormatDirection(3, 4, '.'), "Угол: 36.9 град");
}

struct AngleCase {
    long double radians;
    bool withSign;
    AngleUnit unit;
    const char* text;
};

constexpr long double kPi = std::numbers::pi_v<long double>;

TEST(FormatAngleText, UnitsSignsAndPadding) {
    // One minute is pi / 10800 rad, one second pi / 648000 rad.
    const long double minute = kPi / 10800;
    const long double second = kPi / 648000;
    // clang-format off
    const AngleCase cases[] = {
        {-0.01L,               true,  AngleUnit::DegMinSec,    "-0.34'23''"},
        {-0.01L,               true,  AngleUnit::DegMinTenths, "-0.34,377"},
        { 0.0L,                true,  AngleUnit::DegMinSec,    "+0.0'0''"},
        { 0.0L,                true,  AngleUnit::DegMinTenths, "+0.0,000"},
        { 0.01L,               false, AngleUnit::DegMinSec,    "0.34'23''"},
        { 7 * minute / 1000,   false, AngleUnit::DegMinTenths, "0.0,007"},
        { 45 * minute / 1000,  false, AngleUnit::DegMinTenths, "0.0,045"},
        { 450 * minute / 1000, false, AngleUnit::DegMinTenths, "0.0,450"},
        { kPi / 2,             true,  AngleUnit::DegMinSec,    "+90.0'0''"},
        { 90 * 60 * minute + 5 * minute + 17 * second, true, AngleUnit::DegMinSec, "+90.5'17''"},
        {-0.01L,               true,  AngleUnit::Radians,      "-0,01 рад"},
        { 1.234567e-5L,        true,  AngleUnit::Radians,      "1,235E-5 рад"},
        { 0.0L,                false, AngleUnit::Radians,      "0 рад"},
    };
    // clang-format on
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatAngle(c.radians, c.withSign, c.unit, ','), c.text);
    }
    EXPECT_EQ(FormatAngle(-0.01L, true, AngleUnit::Radians, '.'), "-0.01 рад");
}

TEST(FormatAngleText, ARemainderRoundedUpToAWholeUnitIsCarried) {
    const long double minute = kPi / 10800;
    const long double second = kPi / 648000;
    // 59.7 seconds round to 60: one more minute; 59' 59.6'' to one more degree.
    EXPECT_EQ(FormatAngle(59.7L * second, false, AngleUnit::DegMinSec, ','), "0.1'0''");
    EXPECT_EQ(FormatAngle(3 * 60 * minute + 59 * minute + 59.6L * second, true,
                          AngleUnit::DegMinSec, ','),
              "+4.0'0''");
    // 0.9996 minute rounds to 1000 thousandths: one more minute.
    EXPECT_EQ(FormatAngle(0.9996L * minute, false, AngleUnit::DegMinTenths, ','), "0.1,000");
    EXPECT_EQ(FormatAngle(-(59.9997L * minute), true, AngleUnit::DegMinTenths, ','), "-1.0,000");
}

}  // namespace
}  // namespace kordel
