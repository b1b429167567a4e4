// The shafts the exact engine is checked on, beside the finite-element reference, by its tests and
// by the validation page alike.
#pragma once

#include "solver/BeamModel.h"

#include <optional>
#include <vector>

namespace kordel::test {

/// A cylinder of diameter d and the given length on rigid supports at the given positions.
inline BeamInput cylinderOn(long double modulus, long double length, long double d,
                            const std::vector<long double>& supports) {
    BeamInput in;
    in.modulus = modulus;
    in.segments = {{length, d, d}};
    for (long double z : supports) in.supports.push_back({z, std::nullopt});
    return in;
}

/// A stepped shaft with cones at both ends, a bore through a cone and one through a cylinder,
/// loads of every kind in both planes, its weight and two masses; supports A and B at 75 and
/// 175 mm only.
inline BeamInput steppedShaft(long double modulus) {
    BeamInput in;
    in.modulus = modulus;
    in.segments = {{50, 20, 40}, {50, 40, 40}, {50, 70, 70}, {50, 40, 40}, {50, 40, 20}};
    in.bores = {{10, 60, 8, 14}, {180, 40, 12, 12}};
    in.supports = {{75, std::nullopt}, {175, std::nullopt}};
    in.forces = {
        {kPlaneX, 30, -500}, {kPlaneX, 180, 700}, {kPlaneY, 125, 400}, {kPlaneY, 210, 200}};
    in.moments = {{kPlaneY, 60, 5000}, {kPlaneX, 120, -6000}, {kPlaneX, 230, 4000}};
    in.distributed = {{kPlaneX, 20, 140, -6, -2}, {kPlaneY, 90, 50, 3, 3}};
    in.masses = {{40, 1.5L}, {200, 2.5L}};
    in.density = 7850;
    in.selfWeight = true;
    return in;
}

}  // namespace kordel::test
