// The numbers an engineer reads off a calculated shaft, gathered in one place: the largest
// deflection and moment with their positions, the slopes at the supports, the deflection and slope
// under every force, each from the stepwise results, exactly in bending alone (Euler-Bernoulli,
// as the stepwise calculation) and, where asked, exactly with the shear deformation (Timoshenko);
// the step's error of every quantity; and the stiffness check against allowable values, judged in
// bending alone or with shear.
#pragma once

#include "model/Objects.h"
#include "solver/ExactSolver.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kordel {

/// One quantity at one position: the stepwise value at the scheme point of z (Round(z / step), as
/// the cursor readout picks points), the exact value in bending alone at z itself, and where the
/// summary has the solution with shear, the exact value with shear at z (a deflection with the
/// shear's part, the slope of that deflection line; a moment is the same in both).
struct SummaryEntry {
    long double z = 0;
    long double value = 0;
    long double exact = 0;
    std::optional<long double> withShear = std::nullopt;
};

/// The shear's share of a value with shear, (with shear - bending alone) / with shear; none
/// without the value with shear or where it is zero.
std::optional<long double> shearShare(const SummaryEntry& e);

struct ForceEntry {
    int force = 0;  // number in the force list, from 0
    SummaryEntry deflection;
    SummaryEntry slope;
};

/// One plane (or the resultant of both, the vector sum: magnitudes only, and no moment).
struct PlaneSummary {
    SummaryEntry maxDeflection;  // where the exact |deflection| is largest
    SummaryEntry maxMoment;      // where the exact |moment| is largest (planes only)
    SummaryEntry slopeA, slopeB;
    std::vector<ForceEntry> atForces;  // every force, in list order
};

/// The largest |stepwise - exact| over the scheme's points divided by the largest |exact|; none
/// where the exact quantity is zero everywhere.
struct StepError {
    std::optional<long double> M, Teta, Fi;
};

struct ResultsSummary {
    PlaneSummary x, y, total;
    StepError errorX, errorY;
    /// The scheme's points are the exact solution itself (a shaft beyond two rigid supports and
    /// point loads, calculatedExactly): there is no step error, and errorX and errorY stay empty.
    bool exactPoints = false;
    /// The largest resultant deflection between the supports (for the stiffness check), where it
    /// is largest in bending alone.
    SummaryEntry maxSpanDeflection;
    /// With the solution with shear: the Poisson's ratio of its shear modulus, and the largest
    /// resultant deflection between the supports where it is largest with shear.
    std::optional<long double> poisson;
    std::optional<SummaryEntry> maxSpanDeflectionWithShear;
};

namespace detail {

/// Sizes this close are one size: a stretch of constant moment, or a shaft symmetric about a
/// point, gives sizes equal but for the roundings of the sums, which would rank them at random.
inline constexpr long double kSameSize = 1.0L + 1e-12L;

/// The largest size over [from, to] among the candidates considered in turn. Of equal sizes (to
/// within kSameSize) the first is kept, but a load's position or an end takes the place of a
/// scheme point's (whose z = i * h carries the rounding of the product).
struct Largest {
    long double from = 0, to = 0;
    long double best = 0, bestSize = 0;
    bool bestAtLoad = false;  // best is an end or a load's position, not a scheme point
    bool bestLeft = false;    // best is the value just left of a load, before its jump

    /// Whether (z, s) took the place of the best.
    bool consider(long double z, long double s, bool atLoad = false, bool left = false);
};

/// What one batch of scheme points can do to a Largest, found without it, so that batches are
/// read apart (on several threads) and handed over in order. A scheme point takes the best's
/// place only when it is larger than the best by more than kSameSize, and the best never
/// shrinks: so only the batch's records can, the points larger than all before them in the
/// batch. Walked from an empty best, the batch picks some of its records in turn (its own
/// picks); walked from an actual best it picks the first record beyond that best's mark, and
/// once that is one of its own picks both walks go on alike, to the batch's last own pick. The
/// records it does not pick on its own (ties: beside a larger one by less than kSameSize) are
/// kept with the size of the record before each, which brackets the marks that pick them.
struct BatchRecords {
    struct Tie {
        std::int64_t i = 0;  // the scheme point
        long double size = 0, before = 0;
    };
    long double top = -1;      // the largest size so far, or the floor
    long double ownBest = -1;  // the batch's last own pick: its size and point (none below 0)
    std::int64_t ownLast = 0;
    std::vector<Tie> ties;

    /// Empty, for a batch whose points of a size up to `floor` cannot be picked: the mark of a
    /// best the Largest already had before the batch (its best never shrinks), or -1.
    void clear(long double floor = -1);
    /// Scheme point i, of size s (>= 0), the next in the batch.
    void add(std::int64_t i, long double s) {
        if (s > top) record(i, s);
    }
    /// A record: point i, larger than all before it.
    void record(std::int64_t i, long double s);
    /// The batch handed to `t`, as if each of its points (at z = i * h) were considered in turn.
    void mergeInto(Largest& t, long double h) const;
};

}  // namespace detail

/// The summary of the stepwise results `shem` of `shaft` (points at z = i * shem.step) beside the
/// exact solution of the same shaft, whose values at the scheme's points are worked out a batch at
/// a time as the points are walked, once, and not kept. The largest moment is looked for at every
/// load's position too: forces, moments, supports (further ones included), masses and the ends of
/// the distributed loads.
ResultsSummary summarize(const Shaft& shaft, const Tshem& shem, const ExactSolution& exact);

/// The same with the values with shear of `withShear`, the solution of the same shaft with shear
/// (BeamTheory::WithShear, solved with `poisson`); the positions are those of `exact`, but for
/// maxSpanDeflectionWithShear.
ResultsSummary summarize(const Shaft& shaft, const Tshem& shem, const ExactSolution& exact,
                         const ExactSolution& withShear, long double poisson);

/// The summary of the shaft just calculated, with the supports the exact solution found; or why
/// there is none (the exact solution's refusal texts).
struct CalculationSummary {
    std::optional<ResultsSummary> summary;
    long double za = 0;  // mm
    long double zb = 0;  // mm
    std::vector<Message> refusals;
    /// The shaft's first critical speed (solver/CriticalSpeed.h), or why there is none.
    std::optional<CriticalSpeed> criticalSpeed;
    std::vector<Message> criticalSpeedRefusals;
};

/// Solves `shaft` exactly at the step and modulus of its `results`, in bending alone and with shear
/// (G from `poisson`, the grade's or steel's 0.3), and compares them with the results point by
/// point; finds its critical speed at the density of the results. Meant to run beside the
/// calculation, on the same shaft, so that the summary always belongs to the results it is shown
/// with.
CalculationSummary summarizeCalculation(const Shaft& shaft, const Results& results,
                                        long double poisson = 0.3L);

/// The exact solution in bending alone that a summary compared the results with, and its values
/// at the scheme's points: what else stands on the same solution (the strength check) takes it
/// from here instead of solving the shaft again.
struct SummarySolution {
    std::optional<ExactSolution> solution;
    std::vector<ExactPoint> atPoints;
};

/// summarizeCalculation, handing out its exact solution in bending alone through `kept` (left
/// empty when the summary has none).
CalculationSummary summarizeCalculation(const Shaft& shaft, const Results& results,
                                        long double poisson, SummarySolution& kept);

/// Bearing kinds with their usual allowable slopes, and a value of the user's own.
enum class BearingKind { DeepGrooveBall, CylindricalRoller, TaperedRoller, SelfAligning, Free };
inline constexpr int kBearingKinds = 5;

/// The allowable slope of a bearing kind, rad: 0.005 deep-groove ball, 0.0025 cylindrical roller,
/// 0.0016 tapered roller, 0.05 self-aligning (the usual handbook values); none for Free.
std::optional<long double> handbookSlope(BearingKind kind);

/// The name of a bearing kind, as the window and the report show it.
Message bearingName(BearingKind kind);

/// The allowable values. Defaults: the largest deflection between the supports 0.0002 of the span;
/// under a force (a gear) 0.01 of the module, 0.03 mm for a module of 3 mm; deep-groove ball
/// bearings at both supports; the values of bending alone judged.
struct StiffnessLimits {
    long double spanFraction = 0.0002L;
    long double underForce = 0.03L;  // mm
    BearingKind bearingA = BearingKind::DeepGrooveBall;
    BearingKind bearingB = BearingKind::DeepGrooveBall;
    long double freeSlopeA = 0.005L;  // rad, used when bearingA is Free
    long double freeSlopeB = 0.005L;
    /// Judge the values with shear (where the summary has them) instead of those of bending alone.
    bool withShear = false;

    long double slopeA() const;
    long double slopeB() const;
};

/// One check: the exact value judged against the allowable, the stepwise value beside it.
struct StiffnessCheck {
    Message name;  // e.g. "Наибольший прогиб в пролете", "Прогиб под силой 0"
    Message unit;                                        // "мм" or "рад"
    long double z = 0;                                   // mm
    long double exact = 0, stepwise = 0, allowable = 0;  // |exact| of bending alone
    std::optional<long double> withShear;  // |value with shear|, where the summary has it
    bool judgedWithShear = false;          // the value judged: with shear, or of bending alone
    /// allowable / |the value judged| (none for a zero: nothing to exceed).
    std::optional<long double> margin;
    bool ok = true;  // |the value judged| <= allowable
    Message verdict() const { return Message(ok ? Msg::VerdictOk : Msg::VerdictExceeded); }
};

/// The checks in this order: the largest deflection between the supports, the deflection under
/// each force, the slope at support A, at support B. Magnitudes of the resultant of both planes.
/// With limits.withShear and a summary with shear, the values with shear are judged (the largest
/// deflection where it is largest with shear); else those of bending alone.
std::vector<StiffnessCheck> checkStiffness(const ResultsSummary& summary,
                                           const StiffnessLimits& limits, long double za,
                                           long double zb);

}  // namespace kordel
