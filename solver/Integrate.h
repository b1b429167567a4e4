// Integration of the scheme: loads lumped onto the points, bending moments, section properties,
// and the running integration of slopes and deflections corrected to the supports.
#pragma once

#include "model/Objects.h"

#include <cstdint>

namespace kordel {

/// How many threads may share an integration: at most `helpers` beside the calling one, and only
/// for schemes of `fromPoints` points or more. Helpers are taken from the processors this process
/// may use that no other calculation holds, so several calculations at once take fewer. The
/// results do not depend on it, byte for byte.
struct IntegrateThreads {
    int helpers = 4;
    std::int64_t fromPoints = std::int64_t{1} << 15;
};

/// Fills every point of a freshly created `shem` (CreatePoints(Round(ShaftLength / step)), its
/// step set) from the shaft's forces, moments, segments and bores, the supports Za and Zb of
/// `working`, the modulus and the given reactions, in nine steps:
/// forces and reactions lumped onto points, concentrated moments, force moments (horizontal, then
/// vertical), segment and bore section properties, then each plane integrated and corrected.
/// Arithmetic in extended precision, each stored value rounded to the six-byte real.
///
/// A point index outside the scheme throws EListError; a point left with Inertia <= 0 after the
/// bores throws ESolveError ("Отверстие не меньше сечения вала"). The calculation checks both
/// beforehand, and only ever publishes a scheme on which this returned normally. A stop request
/// (solver/Stop.h) of the calling thread stops every thread of the integration.
void Integrate(Tshem& shem, const treact& react, const Shaft& shaft, const WorkingValues& working,
               Real48 ModulUpr, const IntegrateThreads& threads = {});

/// Steps 6 and 7 alone: the Inertia of every point of `shem` from the shaft's segments and bores,
/// as Integrate gives it. Throws as Integrate does.
void sectionProperties(Tshem& shem, const Shaft& shaft);

}  // namespace kordel
