// The calculation's loops in plain double, without the six-byte rounding: the yardstick the
// benchmark compares the real calculation with.
#pragma once

#include <cstdint>
#include <vector>

namespace kordel::bench {

struct DoublePoint {
    double Mx, TetaX, FiX, Inertia, Fx, My, TetaY, FiY, Fy;
};

/// Runs reactions and the nine integration steps on the current model in double; returns the
/// points so that the work cannot be optimised away.
std::vector<DoublePoint> CalculateInDouble();

}  // namespace kordel::bench
