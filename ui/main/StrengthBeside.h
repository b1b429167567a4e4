// The strength check of the window's shaft beside its calculation: what it takes (the grade's
// strength data, the settings), the check on the exact solution the summary found, and the values
// along the shaft that the further diagrams show. Plain functions, run in the calculation's thread
// and in the thread that checks the shaft again when the settings change.
#pragma once

#include "model/StrengthData.h"
#include "solver/ShaftStrength.h"
#include "solver/StrengthCheck.h"
#include "ui/views/WindowModel.h"

#include <memory>
#include <string>
#include <vector>

namespace kordel {

/// What the check takes besides the shaft: the chosen grade's strength data and the settings.
struct StrengthInputs {
    std::string grade;   // its name, for the message that names what it lacks
    GradeStrength data;  // the table's values, with the ones entered for the run in their places
    /// The values the check needs that neither the table nor the user gave (σв, σт, σ-1, τ-1,
    /// ψσ, ψτ; Poisson's ratio and the density it does without); the check is refused then.
    std::vector<GradeValue> lacking;
    StrengthSettings settings;
    /// Poisson's ratio of the summary's values with shear: the grade's, else steel's 0.3.
    long double poisson = 0.3L;
};

/// The values the check needs of a grade, in the order of GradeValue.
bool checkNeeds(GradeValue v);

/// "σ-1, τ-1": the symbols of `values`, in their order.
std::string valueSymbols(const std::vector<GradeValue>& values);

/// The check and the values along the shaft of one shaft and its exact solution.
struct StrengthBeside {
    StrengthInputs inputs;  // what the check was made with
    /// The check, or why there is none (a grade lacking data named with what it lacks first).
    /// Its per-point factors are dropped once the diagrams' values have been taken from them.
    StrengthOutcome outcome;
    /// The shear forces, the torque and (with a check) the equivalent stress at every scheme
    /// point.
    std::shared_ptr<const AlongShaft> along;
};

/// On the exact solution `exact` of `shaft` with `atPoints` its values at the scheme's points
/// z = i * step (as the summary has them). The messages' numbers with `decimalSeparator`.
StrengthBeside strengthBeside(const Shaft& shaft, const ExactSolution& exact,
                              const std::vector<ExactPoint>& atPoints, long double step,
                              const StrengthInputs& inputs, char decimalSeparator);

/// The same, solving `shaft` exactly again at the results' step, modulus and density for `count`
/// scheme points (a change of the settings after the calculation). Without an exact solution the
/// outcome holds why and there are no values along the shaft.
StrengthBeside strengthBeside(const Shaft& shaft, const CalcSettings& settings, std::int64_t count,
                              const StrengthInputs& inputs);

}  // namespace kordel
