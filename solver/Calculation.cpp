// The calculation sequence: the refusals, the checks of what cannot be solved, the reactions and
// their texts, and the integration, with results built aside and published only when complete.
#include "solver/Calculation.h"

#include "model/ElementBlame.h"
#include "model/Numbers.h"
#include "solver/Direction.h"
#include "solver/ExactScheme.h"
#include "solver/ExactSolver.h"
#include "solver/Integrate.h"
#include "solver/Reactions.h"
#include "solver/Scheme.h"
#include "solver/Stop.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace kordel {

namespace {

// A quotient z / h beyond this can give no point count or index (and exceeds Round's range).
constexpr long double kFarOutside = 4.0e18L;

// The bores' widths are compared point by point; a stop request is looked at every 2^16 points.
constexpr std::int64_t kStopEvery = 0xFFFF;

Message outside(Msg kind, int index) {
    return Message(Msg::OutsideScheme, {text(kind), std::to_string(index)});
}

// The checks run once the three refusals are known; each failing check adds one text.
class Checks {
public:
    Checks(const Shaft& shaft, const CalcSettings& settings, const WorkingValues& working,
           bool exactOnly, std::vector<Message>& out)
        : shaft_(shaft), settings_(settings), working_(working), exactOnly_(exactOnly), out_(out) {}

    void run(bool hasGeometry) {
        if (hasGeometry && !shaft_.Opor.empty()) supports();
        // A modulus of 0 is none read yet; a negative one was given, and is wrong.
        const bool modulusOk = settings_.ModulUpr > 0.0L;
        if (settings_.ModulUpr < 0.0L) {
            out_.emplace_back(Msg::ModulusNotPositive);
        } else if (!modulusOk) {
            out_.emplace_back(Msg::NoModulus);
        }
        const bool stepOk = settings_.Shag > 0.0L;
        if (!stepOk) out_.emplace_back(Msg::NoStep);
        const bool sizesOk = sizes();
        const bool valuesOk = furtherValues();
        if (!hasGeometry || !stepOk || !sizesOk) return;

        const long double h = settings_.Shag;
        const long double q = working_.extent.ShaftLength / h;
        if (!(q < kFarOutside) || Round(q) > kMaxPoints) {
            out_.emplace_back(Msg::StepTooFine);
            return;
        }
        n_ = Round(q);
        if (n_ < 1) {
            out_.emplace_back(Msg::ShaftShorterThanStep);
            return;
        }
        positions(h);
        if (valuesOk) furtherPositions(h);
    }

private:
    // One support, or the first two at one position: the beam is not determined.
    void supports() {
        if (shaft_.Opor.count() < 2) {
            out_.emplace_back(Msg::TwoSupportsNeeded);
        } else if (working_.Za == working_.Zb) {
            out_.emplace_back(Msg::SupportsCoincide);
        }
    }

    bool sizes() {
        bool lengthsOk = true;
        bool diametersOk = true;
        for (const TcilinderRec& c : shaft_.Cilinders) {
            lengthsOk = lengthsOk && c.L > 0.0L;
            diametersOk = diametersOk && c.D1 > 0.0L && c.D2 > 0.0L;
        }
        // A bore that narrows to nothing (a centre hole) is a bore like any other, so only a
        // negative diameter is refused; whatever a bore leaves of the section is checked at its
        // points.
        for (const TotverRec& b : shaft_.Otver) {
            lengthsOk = lengthsOk && b.L > 0.0L;
            diametersOk = diametersOk && b.D1 >= 0.0L && b.D2 >= 0.0L;
        }
        if (!lengthsOk) out_.emplace_back(Msg::LengthNotPositive);
        if (!diametersOk) out_.emplace_back(Msg::DiameterNotPositive);
        return lengthsOk && diametersOk;
    }

    void positions(long double h) {
        const Tforces& forces = shaft_.Forces;
        for (int i = 0; i < forces.count(); ++i) {
            if (!pointInScheme(forces[static_cast<std::size_t>(i)].Z, h, n_)) {
                out_.push_back(outside(Msg::KindForce, i));
                break;
            }
        }
        if (shaft_.Opor.count() >= 2) {
            bool inside = true;
            for (int i = 0; i < 2 && inside; ++i) {
                if (!pointInScheme(shaft_.Opor[static_cast<std::size_t>(i)].Z, h, n_)) {
                    out_.push_back(outside(Msg::KindSupport, i));
                    inside = false;
                }
            }
            // Two supports apart that fall on one point: the scheme holds the shaft at one point
            // and the stepwise deflection is far from the truth. The exact solution has no
            // scheme, so it solves such a shaft.
            if (inside && !exactOnly_ && !(working_.Za == working_.Zb) &&
                pointOf(working_.Za, h) == pointOf(working_.Zb, h)) {
                out_.push_back(Message(Msg::SupportsOnOnePoint,
                                       {formatGeneral(h, 4, settings_.decimalSeparator)}));
            }
        }
        // A moment beyond the last point (at the right end, say) would count in the reactions
        // but not in the diagrams, leaving a moment at the free end: refused as a force is.
        const Tmi& moments = shaft_.Mi;
        for (int i = 0; i < moments.count(); ++i) {
            if (!pointInScheme(moments[static_cast<std::size_t>(i)].Z, h, n_)) {
                out_.push_back(outside(Msg::KindMoment, i));
                break;
            }
        }
        bool boresInside = true;
        const totver& bores = shaft_.Otver;
        if (!bores.empty()) {
            for (int i = 0; i < bores.count(); ++i) {
                const ElementBlame blame(Msg::KindBore, i);
                const TotverRec& b = bores[static_cast<std::size_t>(i)];
                const bool inside = [&] {
                    if (!(std::fabs(b.Z / h) < kFarOutside) ||
                        !(std::fabs((b.Z + b.L) / h) < kFarOutside)) {
                        return false;
                    }
                    const BoreSpan s = boreSpanOf(b, h);
                    return s.first > s.last || (s.first >= 0 && s.last < n_);
                }();
                if (!inside) {
                    out_.push_back(Message(Msg::BoreOutsideShaft, {std::to_string(i)}));
                    boresInside = false;
                    break;
                }
            }
            if (boresInside) boreWidths(h);
        }
    }

    // The values of the kinds beyond two rigid supports and point loads: a stiffness that holds
    // nothing, a distributed load over no length, a negative mass, the weight of no density.
    bool furtherValues() {
        const std::size_t before = out_.size();
        const SupportStiffness& k = shaft_.supportStiffness;
        if (k.elasticA != 0 && !(k.a > 0.0L)) {
            out_.push_back(Message(Msg::SupportStiffnessNotPositive, {"A"}));
        } else if (k.elasticB != 0 && !(k.b > 0.0L)) {
            out_.push_back(Message(Msg::SupportStiffnessNotPositive, {"B"}));
        }
        const auto firstOf = [](const auto& list, const auto& wrong) {
            int i = 0;
            for (const auto& rec : list) {
                if (wrong(rec)) return i;
                ++i;
            }
            return -1;
        };
        if (const int i = firstOf(
                shaft_.extraSupports,
                [](const ExtraSupportRec& r) { return r.elastic != 0 && !(r.stiffness > 0.0L); });
            i >= 0) {
            out_.push_back(Message(Msg::ExtraSupportStiffnessNotPositive, {std::to_string(i)}));
        }
        if (const int i = firstOf(shaft_.distributedLoads,
                                  [](const DistributedLoadRec& r) { return !(r.length > 0.0L); });
            i >= 0) {
            out_.push_back(Message(Msg::DistributedLoadLength, {std::to_string(i)}));
        }
        if (const int i = firstOf(shaft_.masses, [](const MassRec& r) { return r.mass < 0.0L; });
            i >= 0) {
            out_.push_back(Message(Msg::MassNegative, {std::to_string(i)}));
        }
        if (shaft_.selfWeight && settings_.density && !(*settings_.density > 0)) {
            out_.emplace_back(Msg::DensityNotPositive);
        }
        return out_.size() == before;
    }

    // Where the further supports, the distributed loads and the masses stand: their reactions
    // and weights are lumped onto the points of their positions, as forces are; a distributed
    // load lies on the shaft as a bore does.
    void furtherPositions(long double h) {
        const ExtraSupportList& extra = shaft_.extraSupports;
        for (int i = 0; i < extra.count(); ++i) {
            const long double z = extra[static_cast<std::size_t>(i)].z;
            if (!pointInScheme(z, h, n_)) {
                out_.push_back(outside(Msg::KindExtraSupport, i));
                break;
            }
            if (shaft_.Opor.count() < 2) continue;
            std::optional<Message> fault;
            if (z == working_.Za || z == working_.Zb) {
                fault = Message(Msg::ExtraSupportAtSupport,
                                {std::to_string(i), z == working_.Za ? "A" : "B"});
            }
            for (int j = 0; j < i && !fault; ++j) {
                if (extra[static_cast<std::size_t>(j)].z == z) {
                    fault =
                        Message(Msg::ExtraSupportsCoincide, {std::to_string(j), std::to_string(i)});
                }
            }
            if (fault) {
                out_.push_back(*fault);
                break;
            }
        }
        // The shaft's end as the exact solution measures it, its lengths summed unrounded.
        long double length = 0;
        for (const TcilinderRec& c : shaft_.Cilinders) length += c.L;
        const DistributedLoadList& loads = shaft_.distributedLoads;
        for (int i = 0; i < loads.count(); ++i) {
            const DistributedLoadRec& d = loads[static_cast<std::size_t>(i)];
            if (!(d.z >= 0.0L) || !(d.z + d.length <= length)) {
                out_.push_back(Message(Msg::ElementBeyondShaft,
                                       {text(Msg::KindDistributedLoad), std::to_string(i)}));
                break;
            }
        }
        const MassList& masses = shaft_.masses;
        for (int i = 0; i < masses.count(); ++i) {
            if (!pointInScheme(masses[static_cast<std::size_t>(i)].z, h, n_)) {
                out_.push_back(outside(Msg::KindMass, i));
                break;
            }
        }
    }

    // A bore at least as wide as the shaft at any of its points leaves no section there.
    void boreWidths(long double h) {
        const std::vector<SegmentSpan> spans = segmentSpans(shaft_.Cilinders, h);
        const auto bores = static_cast<std::int64_t>(shaft_.Otver.count());
        std::int64_t bore = -1;
        for (const TotverRec& b : shaft_.Otver) {
            ++bore;
            const BoreSpan s = boreSpanOf(b, h);
            if (s.first > s.last) continue;
            // The segment holding the bore's first point; the spans tile the scheme in order.
            auto seg =
                std::upper_bound(spans.begin(), spans.end(), s.first,
                                 [](std::int64_t i, const SegmentSpan& sp) { return i < sp.end; });
            for (std::int64_t i = s.first; i <= s.last; ++i) {
                if ((i & kStopEvery) == 0) {
                    stopIfRequested();
                    reachedPoint(bore * n_ + i, bores * n_);
                }
                while (seg != spans.end() && i >= seg->end) ++seg;
                if (seg == spans.end()) return;  // cannot happen: the spans end at the last point
                const TcilinderRec& c =
                    shaft_.Cilinders[static_cast<std::size_t>(seg - spans.begin())];
                const long double outer = segmentDiameter(c, seg->slope, i - seg->first, h);
                if (boreDiameter(b, s.slope, i, h) >= outer) {
                    out_.emplace_back(Msg::BoreNotSmaller);
                    return;
                }
            }
        }
    }

    const Shaft& shaft_;
    const CalcSettings& settings_;
    const WorkingValues& working_;
    bool exactOnly_;
    std::vector<Message>& out_;
    std::int64_t n_ = 0;
};

}  // namespace

std::vector<std::pair<int, std::string>> reactionTexts(const treact& react, bool resultants,
                                                       char decimalSeparator) {
    const auto number = [decimalSeparator](long double v) {
        return formatGeneral(v, 3, decimalSeparator);
    };
    const long double rax = react.Rax.Value;
    const long double rbx = react.Rbx.Value;
    const long double ray = react.Ray.Value;
    const long double rby = react.Rby.Value;
    const auto reaction = [&number](const char* name, long double v) {
        return text(Msg::Reaction, {name, number(v)});
    };
    if (!resultants) {
        return {{2, reaction("Ray", ray)},
                {3, reaction("Rby", rby)},
                {0, reaction("Rax", rax)},
                {1, reaction("Rbx", rbx)}};
    }
    return {{0, reaction("Ra", std::sqrt(ray * ray + rax * rax))},
            {1, formatReactionDirection(rax, ray, decimalSeparator)},
            {2, reaction("Rb", std::sqrt(rby * rby + rbx * rbx))},
            {3, formatReactionDirection(rbx, rby, decimalSeparator)}};
}

std::vector<Message> prepareCalculation(const Shaft& shaft, const CalcSettings& settings,
                                        WorkingValues& working,
                                        const std::function<void()>& measured, bool exactOnly) {
    working = WorkingValues{};
    std::vector<Message> refusals;
    const bool hasGeometry = !shaft.Cilinders.empty();
    bool noSupports = false;
    if (hasGeometry) {
        MeasureShaft(shaft, working.extent);
        if (!shaft.Opor.empty()) {
            if (shaft.Opor.count() >= 2) ComputeSupports(shaft.Opor, working);
        } else {
            noSupports = true;
        }
        ComputeSums(shaft.Forces, working);
        if (!shaft.Mi.empty()) ComputeSums(shaft.Mi, working);
    }
    if (measured) measured();
    // Torques and axial forces do not bend the shaft: they load nothing here.
    const bool noLoads = shaft.Forces.empty() && shaft.Mi.empty() &&
                         shaft.distributedLoads.empty() && shaft.masses.empty() &&
                         !shaft.selfWeight;
    if (!hasGeometry) refusals.emplace_back(Msg::NoGeometry);
    if (noSupports) refusals.emplace_back(Msg::NoSupports);
    if (noLoads) refusals.emplace_back(Msg::NotLoaded);
    Checks(shaft, settings, working, exactOnly || calculatedExactly(shaft), refusals)
        .run(hasGeometry);
    return refusals;
}

bool calculatedExactly(const Shaft& shaft) {
    return !shaft.extraSupports.empty() || !shaft.distributedLoads.empty() ||
           !shaft.masses.empty() || shaft.supportStiffness.any() || shaft.selfWeight;
}

std::vector<std::pair<std::string, std::string>> extraReactionTexts(
    const std::vector<ExtraReaction>& reactions, bool resultants, char decimalSeparator) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const ExtraReaction& r : reactions) {
        const long double x = r.Rx, y = r.Ry;
        if (resultants) {
            out.emplace_back(text(Msg::Reaction, {"R", formatGeneral(std::sqrt(y * y + x * x), 3,
                                                                     decimalSeparator)}),
                             formatReactionDirection(x, y, decimalSeparator));
        } else {
            out.emplace_back(text(Msg::Reaction, {"Rx", formatGeneral(x, 3, decimalSeparator)}),
                             text(Msg::Reaction, {"Ry", formatGeneral(y, 3, decimalSeparator)}));
        }
    }
    return out;
}

namespace {

// The results' scheme of points for the shaft the checks measured, and what the results keep of
// the calculation's settings and working values.
void schemeOf(Results& results, const CalcOutcome& outcome, const CalcSettings& settings) {
    results.Shem.CreatePoints(pointCount(outcome.working.extent.ShaftLength, settings.Shag));
    results.Shem.step = settings.Shag;
    results.working = outcome.working;
    results.ModulUpr = settings.ModulUpr;
    results.density = settings.density.value_or(kSteelDensity);
}

// A shaft beyond two rigid supports and point loads: solved exactly, its points filled from the
// solution. Everything the checks could know is known; what the solution itself finds (further
// supports too close to tell apart) is refused here, before anything is built.
void exactCalculation(const Shaft& shaft, const CalcSettings& settings, CalcOutcome& outcome,
                      const std::function<void(int)>& stage) {
    std::optional<ExactSolution> solution;
    try {
        solution = solveBeam(beamInput(shaft, settings));
    } catch (const EBeamInput& e) {
        outcome.refusals.push_back(shaftFault(e, shaft));
        return;
    } catch (const ESolveError& e) {
        outcome.refusals.push_back(e.message());
        return;
    }
    Results results;
    exactReactions(*solution, shaft, outcome.working, results.React, results.extraReactions);
    std::vector<std::pair<int, std::string>> texts =
        reactionTexts(results.React, settings.resultants, settings.decimalSeparator);
    stage(2);

    schemeOf(results, outcome, settings);
    results.exact = true;
    fillFromExact(results.Shem, shaft, *solution, results.React, results.extraReactions,
                  results.density);
    stage(3);

    outcome.results = std::move(results);
    outcome.statusTexts = std::move(texts);
    outcome.solved = true;
}

CalcOutcome runCalculation(const Shaft& shaft, const CalcSettings& settings,
                           const std::function<void(int)>& progress) {
    const auto stage = [&progress](int n) {
        if (progress) progress(n);
    };
    CalcOutcome outcome;
    outcome.refusals = prepareCalculation(shaft, settings, outcome.working, [&stage] { stage(1); });
    std::vector<Message>& refusals = outcome.refusals;
    if (!refusals.empty()) return outcome;
    if (calculatedExactly(shaft)) {
        exactCalculation(shaft, settings, outcome, stage);
        return outcome;
    }

    Results results;
    Compute(results.React, outcome.working);
    std::vector<std::pair<int, std::string>> texts =
        reactionTexts(results.React, settings.resultants, settings.decimalSeparator);
    stage(2);

    schemeOf(results, outcome, settings);
    try {
        Integrate(results.Shem, results.React, shaft, results.working, settings.ModulUpr);
    } catch (const ESolveError& e) {
        refusals.push_back(e.message());
        return outcome;
    }
    stage(3);

    outcome.results = std::move(results);
    outcome.statusTexts = std::move(texts);
    outcome.solved = true;
    return outcome;
}

}  // namespace

CalcOutcome calculate(const Shaft& shaft, const CalcSettings& settings,
                      const std::function<void(int)>& progress) {
    ElementBlame::clear();
    try {
        return runCalculation(shaft, settings, progress);
    } catch (const EMathError& e) {
        // Named by the element being worked on when it failed, where one was.
        Message blamed = ElementBlame::blamed(e.message());
        ElementBlame::clear();
        throw EMathError(std::move(blamed));
    }
}

}  // namespace kordel
