// Rayleigh's and Dunkerley's first critical speeds over the exact solution under the weights.
#include "solver/CriticalSpeed.h"

#include "solver/BeamSolver.h"
#include "solver/GaussRule.h"

#include <array>
#include <cmath>
#include <numbers>

namespace kordel {

namespace {

// The 10-point rule for the slices of the shaft.
const GaussRule<10> kSlices = makeGaussRule<10>();

// rad/s to rpm.
long double rpm(long double omega) { return omega * 60 / (2 * std::numbers::pi_v<long double>); }

}  // namespace

CriticalSpeed criticalSpeed(const BeamInput& shaft) {
    // The shaft under its weights alone.
    BeamInput in = shaft;
    in.forces.clear();
    in.moments.clear();
    in.distributed.clear();
    in.selfWeight = in.density.has_value();
    checkBeam(in, /*shear=*/false);
    bool anyMass = in.density.has_value();
    for (const BeamMass& m : in.masses) anyMass = anyMass || m.mass > 0;
    if (!anyMass) throw EBeamInput(BeamFault::NoMass);
    const ExactSolution s = solveBeam(in);

    // Deflections in mm along gravity (downwards), masses in kg, flexibilities in mm/N.
    long double work = 0, inertia = 0, trace = 0;
    for (const BeamMass& m : in.masses) {
        const long double y = -s.at(m.z).FiX;
        work += m.mass * y;
        inertia += m.mass * y * y;
        trace += m.mass * s.influence(m.z, m.z);
    }
    if (in.density) {
        // kg/m^3 times mm^2: 1e-9 kg/mm.
        const long double perArea = *in.density * 1e-9L;
        const std::vector<long double> cuts = s.breakpoints();
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            const long double a = cuts[i], t = cuts[i + 1] - a;
            for (std::size_t k = 0; k < kSlices.x.size(); ++k) {
                const long double z = a + t * kSlices.x[k];
                const long double mass = perArea * s.sectionAt(z).area * t * kSlices.w[k];
                const long double y = -s.at(z).FiX;
                work += mass * y;
                inertia += mass * y * y;
                trace += mass * s.influence(z, z);
            }
        }
    }
    if (!(inertia > 0) || !(trace > 0)) throw EBeamInput(BeamFault::NoMass);
    // With y in mm, g = 9.81 m/s^2 is 9810 mm/s^2; a flexibility of 1 mm/N times 1 kg is 1e-3 s^2.
    CriticalSpeed out;
    out.rayleighRpm = rpm(std::sqrt(kGravity * 1000 * work / inertia));
    out.dunkerleyRpm = rpm(std::sqrt(1000 / trace));
    return out;
}

}  // namespace kordel
