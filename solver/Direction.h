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

/// Direction of a reaction's resultant in degrees from the horizontal-plane axis (+Y) toward the
/// vertical-plane axis (+X), in [0, 360): Y = 0 gives 90 for X > 0 and 270 otherwise (a zero
/// resultant included); else arctan(X / Y) * 180 * (1/pi), plus 180 for Y < 0, plus 360 for
/// Y > 0 and X < 0. Extended precision throughout.
long double directionAngle(long double x, long double y);

/// "Угол= <angle> град" of the reaction texts, the angle with 3 significant digits; X the
/// vertical-plane, Y the horizontal-plane reaction of one support.
std::string formatReactionDirection(long double x, long double y, char decimalSeparator);

/// "Угол: <angle> град" of the cursor readout, V the vertical-plane, H the horizontal-plane
/// component: the same quadrant rule with the factor 180/pi; H = 0 gives "Угол: 90 град" for
/// V > 0, else "Угол: 270 град".
std::string FormatDirection(long double v, long double h, char decimalSeparator);

/// A slope in the given unit. Radians: 4 significant digits + " рад", a negative value carrying its
/// own minus. Degrees: "<deg>.<min>'<sec>''" or "<deg>.<min>,<fff>" (thousandths of a minute, three
/// digits), from |radians|; `withSign` puts "+" (zero included) or "-" in front. A remainder that
/// rounds up to a whole unit is carried (60'' -> 1', 1000 thousandths -> 1', 60' -> 1 degree).
/// The separator is used by the radian form only.
std::string FormatAngle(long double radians, bool withSign, AngleUnit unit, char decimalSeparator);

}  // namespace kordel
