// What the main window shows: the user's shaft, the results of its last calculation, and the step
// and modulus chosen. The window owns the one value; the views, the readout, the editor and the
// report read it, and every change of the shaft goes through the window's shaft commands.
#pragma once

#include "model/Objects.h"

#include <memory>
#include <optional>
#include <vector>

namespace kordel {

/// The values along the shaft the further diagrams show, at every point i of the results' scheme
/// (z = i * step): exact values of the solution beside the results, not the stepwise ones.
struct AlongShaft {
    std::vector<double> Qx, Qy;  // shear force of the vertical and the horizontal plane, N
    std::vector<double> T;       // torque, N·mm
    /// Nominal equivalent stress, N/mm², of the section there without its concentrator; empty
    /// when the strength check was refused.
    std::vector<double> sigmaEq;
};

struct WindowModel {
    Shaft shaft;
    /// The results shown: those of the last calculation that succeeded, until a calculation
    /// starts, the shaft is cleared, opened, replaced by a sample or by an undo step, or the
    /// element editor opens (edits through the panels keep them).
    std::optional<Results> results;
    Real48 Shag;      // the integration step chosen, mm (results keep their own)
    Real48 ModulUpr;  // the modulus of the chosen grade, N/mm^2; 0 until a grade is read
    /// Worked out beside the results on the same shaft, and replaced when the strength check's
    /// settings change; belongs to the results, so it counts only while they are there.
    std::shared_ptr<const AlongShaft> along;

    const Tshem* scheme() const { return results ? &results->Shem : nullptr; }
    const treact* reactions() const { return results ? &results->React : nullptr; }
    const AlongShaft* alongShaft() const { return results ? along.get() : nullptr; }
};

}  // namespace kordel
