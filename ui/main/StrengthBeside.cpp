// The strength check beside the calculation, and the values along the shaft for the diagrams.
#include "ui/main/StrengthBeside.h"

#include "model/Objects.h"
#include "solver/ExactSolver.h"
#include "solver/Stop.h"

#include <utility>

namespace kordel {

namespace {

// Points between two stop points: the values along the shaft of a fine scheme take a while.
constexpr std::size_t kPointsBetweenStops = 4096;

}  // namespace

bool checkNeeds(GradeValue v) { return v != GradeValue::Poisson && v != GradeValue::Density; }

std::string valueSymbols(const std::vector<GradeValue>& values) {
    std::string out;
    for (const GradeValue v : values) {
        if (!out.empty()) out += ", ";
        out += gradeValueSymbol(v);
    }
    return out;
}

StrengthBeside strengthBeside(const Shaft& shaft, const ExactSolution& exact,
                              const std::vector<ExactPoint>& atPoints, long double step,
                              const StrengthInputs& inputs, char decimalSeparator) {
    StrengthBeside out;
    out.inputs = inputs;
    if (!inputs.lacking.empty()) {
        out.outcome.refusals.push_back(
            EStrengthError(Msg::StrengthGradeMissing, {inputs.grade, valueSymbols(inputs.lacking)})
                .messageWith(decimalSeparator));
    } else {
        out.outcome = checkShaftStrength(shaft, exact, atPoints, step, inputs.data, inputs.settings,
                                         decimalSeparator);
    }
    // The torque is a function of the loads alone: it is drawn also where the check is refused
    // (torques that do not balance show as a torque left at the shaft's end).
    const AxialLoads loads =
        out.outcome.strength
            ? out.outcome.strength->loads
            : axialLoads(shaft, shaft.axialSupport == AxialSupport::A ? exact.za() : exact.zb());
    auto along = std::make_shared<AlongShaft>();
    const std::size_t n = atPoints.size();
    along->Qx.resize(n);
    along->Qy.resize(n);
    along->T.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (i % kPointsBetweenStops == 0) stopIfRequested();
        const long double z = static_cast<long double>(i) * step;
        const ShearPoint q = exact.shearAt(z);
        along->Qx[i] = static_cast<double>(q.Qx);
        along->Qy[i] = static_cast<double>(q.Qy);
        along->T[i] = static_cast<double>(loads.torque.at(z));
    }
    if (out.outcome.strength) {
        std::vector<PointCheck>& points = out.outcome.strength->points;
        along->sigmaEq.resize(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) along->sigmaEq[i] = points[i].sigmaEq;
        // The window keeps the sections; the factors of every point would only take memory.
        std::vector<PointCheck>().swap(points);
    }
    out.along = std::move(along);
    return out;
}

StrengthBeside strengthBeside(const Shaft& shaft, const CalcSettings& settings, std::int64_t count,
                              const StrengthInputs& inputs) {
    StrengthBeside out;
    out.inputs = inputs;
    ExactOutcome exact = solveExact(shaft, settings);
    if (!exact.solution) {
        out.outcome.refusals = std::move(exact.refusals);
        return out;
    }
    const std::vector<ExactPoint> at = exact.solution->atPoints(settings.Shag, count);
    return strengthBeside(shaft, *exact.solution, at, settings.Shag, inputs,
                          settings.decimalSeparator);
}

}  // namespace kordel
