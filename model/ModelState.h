// A copy of one thread's model, to be worked on in another thread: a calculation in the background
// takes the window thread's shaft this way, and gives back the working values it leaves.
#pragma once

#include "model/Objects.h"

#include <memory>
#include <vector>

namespace kordel {

/// What a calculation leaves in the model besides its results: the reaction solver's values, the
/// shaft's measures and each force's Arm (in list order).
struct WorkingValues {
    Real48 za, zb;
    Real48 sumFx, sumFy, sumFMx, sumFMy, sumMx, sumMy;
    Real48 shaftLength, maxDiameter;
    std::vector<Real48> arms;

    /// This thread's values.
    static WorkingValues capture();
    /// Sets this thread's values; the arms only when the forces are as many as when captured.
    void apply() const;
};

/// The element lists, the step, the modulus and the working values of a model; not its results.
struct ModelState {
    std::unique_ptr<Tcilinders> cilinders;
    std::unique_ptr<totver> otver;
    std::unique_ptr<Tforces> forces;
    std::unique_ptr<Tmi> mi;
    std::unique_ptr<Topor> opor;
    Real48 modulUpr, shag;
    WorkingValues working;

    /// A deep copy of this thread's model.
    static ModelState capture();
    /// Makes the copy this thread's model, with no results (Shem and React absent).
    void install() &&;
};

}  // namespace kordel
