// Direction angles of resultants and the texts of angles in the three units of the readout.
#pragma once

#include <string>

namespace kordel {

/// Unit in which slopes are reported (menu items N4, N5, N2).
enum class AngleUnit {
    Radians,       // N4 "В радианах"
    DegMinSec,     // N5 "В градусах, минутах, секундах"
    DegMinTenths,  // N2 "В градусах, минутах, десятых долях минуты" (thousandths of a minute)
};

/// Direction of a resultant in degrees from the horizontal-plane axis (+Y) toward the
/// vertical-plane axis (+X), in [0, 360): Y = 0 gives 90 for X > 0 and 270 otherwise.
long double DirectionAngle(long double x, long double y);

/// "Угол= <angle> град" of the reaction texts (3 significant digits).
std::string FormatReactionDirection(long double x, long double y, char decimalSeparator);

/// "Угол: <angle> град" of the cursor readout, V vertical, H horizontal component.
std::string FormatDirection(long double v, long double h, char decimalSeparator);

/// A slope in the given unit; `withSign` adds "+" or "-" in the degree units (projections).
std::string FormatAngle(long double radians, bool withSign, AngleUnit unit, char decimalSeparator);

}  // namespace kordel
