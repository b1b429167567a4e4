// The results summary and the stiffness check. Positions of the largest values are found on the
// exact solution: among the scheme's points, the shaft's ends and the loads, then refined between
// the neighbouring points by golden-section search.
#include "solver/Summary.h"

#include "solver/Scheme.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace kordel {

namespace {

enum class Quantity { M, Teta, Fi };

// One quantity of one plane (0 vertical, 1 horizontal) of an exact point or a scheme point.
template <class Point>
long double planeValue(const Point& p, int plane, Quantity q) {
    switch (q) {
        case Quantity::M:
            return plane == 0 ? p.Mx : p.My;
        case Quantity::Teta:
            return plane == 0 ? p.TetaX : p.TetaY;
        case Quantity::Fi:
            break;
    }
    return plane == 0 ? p.FiX : p.FiY;
}

long double pointValue(const TshemPoint& p, int plane, Quantity q) {
    return planeValue(p, plane, q);
}

// plane 2 is the resultant of both.
long double exactValue(const ExactPoint& p, int plane, Quantity q) {
    if (plane < 2) return planeValue(p, plane, q);
    return std::hypot(planeValue(p, 0, q), planeValue(p, 1, q));
}
long double stepValue(const TshemPoint& p, int plane, Quantity q) {
    if (plane < 2) return pointValue(p, plane, q);
    return std::hypot(pointValue(p, 0, q), pointValue(p, 1, q));
}

// Sizes this close are one size: a stretch of constant moment, or a shaft symmetric about a
// point, gives sizes equal but for the roundings of the sums, which would rank them at random.
constexpr long double kSameSize = 1.0L + 1e-12L;

// The search for the position of the largest exact |q| of one plane over [from, to]: the ends,
// then every scheme point, then the extra candidates (the loads); then refined between the
// neighbouring points by golden-section search. Of equal sizes the first is kept, but a load's
// position or an end takes the place of a scheme point's (whose z = i * h carries the rounding
// of the product).
struct Track {
    int plane;
    Quantity q;
    long double from, to;
    long double best = 0, bestSize = 0;
    bool bestAtLoad = false;  // best is an end or a load's position, not a scheme point
    bool bestLeft = false;    // best is the value just left of a load, before its jump

    void consider(long double z, long double s, bool atLoad = false, bool left = false) {
        if (!(z >= from && z <= to)) return;
        const bool larger = s > bestSize * kSameSize;
        const bool equal = !larger && s * kSameSize >= bestSize;
        if (larger || (equal && atLoad && !bestAtLoad)) {
            best = z;
            bestSize = s;
            bestAtLoad = atLoad;
            bestLeft = left;
        }
    }
};

// The largest |stepwise - exact| and the largest |exact| of one quantity of one plane.
struct ErrorTrack {
    long double worst = 0, top = 0;

    void add(long double stepwise, long double exact) {
        worst = std::max(worst, std::fabs(stepwise - exact));
        top = std::max(top, std::fabs(exact));
    }
    std::optional<long double> error() const {
        if (top == 0) return std::nullopt;
        return worst / top;
    }
};

// The place of the largest `size` in [a, b] by golden-section search, to a relative 1e-12 of the
// position `best` the search starts from (of size `bestSize`); `best` itself when nothing larger
// is found.
template <class Size>
long double goldenSearch(const Size& size, long double a, long double b, long double best,
                         long double bestSize) {
    const long double g = (std::sqrt(5.0L) - 1) / 2;
    long double c = b - g * (b - a), d = a + g * (b - a);
    long double fc = size(c), fd = size(d);
    for (int it = 0; it < 80 && b - a > 1e-12L * (1 + std::fabs(best)); ++it) {
        if (fc > fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - g * (b - a);
            fc = size(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + g * (b - a);
            fd = size(d);
        }
    }
    const long double z = (a + b) / 2;
    return size(z) > bestSize ? z : best;
}

// Below this share of the largest resultant so far (squared), a point's resultant cannot be as
// large, whatever the roundings of the squares: its hypot is not worked out.
constexpr long double kSquareMargin = 1.0L - 1e-12L;

class Summarizer {
public:
    Summarizer(const Tshem& shem, const ExactSolution& exact)
        : shem_(shem), exact_(exact), h_(shem.step) {}

    SummaryEntry entry(long double z, int plane, Quantity q) const {
        return {z, stepValue(pointAt(z), plane, q), exactValue(exact_.at(z), plane, q)};
    }

    // The value just left of a load at z, before its jump, beside the scheme's point before the
    // one that counts the load.
    SummaryEntry entryLeftOf(long double z, int plane, Quantity q) const {
        const std::int64_t k = std::max<std::int64_t>(pointOf(z, h_) - 1, 0);
        return {z, stepValue(pointAt(static_cast<long double>(k) * h_), plane, q),
                exactValue(exact_.justLeftOf(z), plane, q)};
    }

    SummaryEntry entryOf(const Track& t) const {
        return t.bestLeft ? entryLeftOf(t.best, t.plane, t.q) : entry(t.best, t.plane, t.q);
    }

    long double size(const Track& t, long double z) const {
        return std::fabs(exactValue(exact_.at(z), t.plane, t.q));
    }

    Track start(int plane, Quantity q, long double from, long double to) const {
        Track t{plane, q, from, to};
        t.best = from;
        t.bestSize = size(t, from);
        t.bestAtLoad = true;
        t.consider(to, size(t, to), /*atLoad=*/true);
        return t;
    }

    // One pass over the scheme's points for every track and every step error: the deflections
    // of both planes and of the resultant over the shaft and between the supports, the moments of
    // both planes, and the step errors of the six quantities.
    void scan(Track fi[3], Track m[2], Track& span, ErrorTrack errors[2][3]) const {
        exact_.walkPoints(h_, shem_.count(),
                          [&](std::int64_t first, const ExactPoint* batch, std::int64_t count) {
                              for (std::int64_t k = 0; k < count; ++k) {
                                  const std::size_t i = static_cast<std::size_t>(first + k);
                                  const ExactPoint& e = batch[k];
                                  const long double z = static_cast<long double>(i) * h_;
                                  fi[0].consider(z, std::fabs(e.FiX));
                                  fi[1].consider(z, std::fabs(e.FiY));
                                  m[0].consider(z, std::fabs(e.Mx));
                                  m[1].consider(z, std::fabs(e.My));
                                  const long double square = e.FiX * e.FiX + e.FiY * e.FiY;
                                  const bool inSpan = z >= span.from && z <= span.to;
                                  const long double below =
                                      inSpan ? std::min(fi[2].bestSize, span.bestSize)
                                             : fi[2].bestSize;
                                  if (square >= kSquareMargin * below * below) {
                                      const long double total = std::hypot(e.FiX, e.FiY);
                                      fi[2].consider(z, total);
                                      span.consider(z, total);
                                  }
                                  const TshemPoint& p = shem_[i];
                                  errors[0][0].add(p.Mx, e.Mx);
                                  errors[0][1].add(p.TetaX, e.TetaX);
                                  errors[0][2].add(p.FiX, e.FiX);
                                  errors[1][0].add(p.My, e.My);
                                  errors[1][1].add(p.TetaY, e.TetaY);
                                  errors[1][2].add(p.FiY, e.FiY);
                              }
                          });
    }

    long double finish(Track& t, const std::vector<long double>& extra, bool refine) const {
        for (long double z : extra) {
            t.consider(z, size(t, z), /*atLoad=*/true);
            // Just left of a load: the moment before its jump.
            t.consider(z, std::fabs(exactValue(exact_.justLeftOf(z), t.plane, t.q)),
                       /*atLoad=*/true, /*left=*/true);
        }
        const long double best = t.best, bestSize = t.bestSize;
        if (!refine || bestSize == 0) return best;
        return goldenSearch([&](long double z) { return size(t, z); }, std::max(t.from, best - h_),
                            std::min(t.to, best + h_), best, bestSize);
    }

    const TshemPoint& pointAt(long double z) const {
        const std::int64_t n = static_cast<std::int64_t>(shem_.count());
        const std::int64_t k = std::clamp<std::int64_t>(pointOf(z, h_), 0, n - 1);
        return shem_[static_cast<std::size_t>(k)];
    }

    const Tshem& shem_;
    const ExactSolution& exact_;
    long double h_;
};

// The resultant deflection of `s` at z.
long double resultantFi(const ExactSolution& s, long double z) {
    const ExactPoint p = s.at(z);
    return std::hypot(p.FiX, p.FiY);
}

// Samples of each smooth stretch of a solution in the search for its largest deflection: the
// deflection is a polynomial of low degree there, so its peak lies within a sample of the largest
// sample and the golden-section search that follows finds it.
constexpr int kSamplesPerStretch = 32;

// Where the resultant deflection of `s` is largest over [from, to].
long double largestDeflection(const ExactSolution& s, long double from, long double to) {
    std::vector<long double> cuts{from};
    for (const long double b : s.breakpoints()) {
        if (b > from && b < to) cuts.push_back(b);
    }
    cuts.push_back(to);
    long double best = from, bestSize = resultantFi(s, from), halfWidth = 0;
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        const long double a = cuts[k], w = (cuts[k + 1] - a) / kSamplesPerStretch;
        for (int j = 1; j <= kSamplesPerStretch; ++j) {
            const long double z = j == kSamplesPerStretch ? cuts[k + 1] : a + w * j;
            const long double size = resultantFi(s, z);
            if (size > bestSize * kSameSize) {
                best = z;
                bestSize = size;
                halfWidth = w;
            }
        }
    }
    if (bestSize == 0 || halfWidth == 0) return best;
    return goldenSearch([&s](long double z) { return resultantFi(s, z); },
                        std::max(from, best - halfWidth), std::min(to, best + halfWidth), best,
                        bestSize);
}

ResultsSummary summarizeWith(const Shaft& shaft, const Tshem& shem, const ExactSolution& exact,
                             const ExactSolution* withShear, long double poisson);

}  // namespace

std::optional<long double> shearShare(const SummaryEntry& e) {
    if (!e.withShear || *e.withShear == 0) return std::nullopt;
    return (*e.withShear - e.exact) / *e.withShear;
}

ResultsSummary summarize(const Shaft& shaft, const Tshem& shem, const ExactSolution& exact) {
    return summarizeWith(shaft, shem, exact, nullptr, 0);
}

ResultsSummary summarize(const Shaft& shaft, const Tshem& shem, const ExactSolution& exact,
                         const ExactSolution& withShear, long double poisson) {
    return summarizeWith(shaft, shem, exact, &withShear, poisson);
}

namespace {

ResultsSummary summarizeWith(const Shaft& shaft, const Tshem& shem, const ExactSolution& exact,
                             const ExactSolution* withShear, long double poisson) {
    const Tforces& forces = shaft.Forces;
    const Summarizer s(shem, exact);
    std::vector<long double> loads;
    for (const TforceRec& f : forces) loads.push_back(f.Z);
    for (const TmiRec& m : shaft.Mi) loads.push_back(m.Z);
    loads.push_back(exact.za());
    loads.push_back(exact.zb());
    for (const ExtraSupportRec& e : shaft.extraSupports) loads.push_back(e.z);
    for (const MassRec& m : shaft.masses) loads.push_back(m.z);
    for (const DistributedLoadRec& d : shaft.distributedLoads) {
        loads.push_back(d.z);
        loads.push_back(d.z + d.length);
    }
    const long double length = exact.length();

    ResultsSummary out;
    Track fi[3] = {s.start(0, Quantity::Fi, 0, length), s.start(1, Quantity::Fi, 0, length),
                   s.start(2, Quantity::Fi, 0, length)};
    Track m[2] = {s.start(0, Quantity::M, 0, length), s.start(1, Quantity::M, 0, length)};
    Track span = s.start(2, Quantity::Fi, exact.za(), exact.zb());
    ErrorTrack errors[2][3];
    s.scan(fi, m, span, errors);

    PlaneSummary* planes[3] = {&out.x, &out.y, &out.total};
    for (int p = 0; p < 3; ++p) {
        PlaneSummary& ps = *planes[p];
        ps.maxDeflection = s.entry(s.finish(fi[p], {}, true), p, Quantity::Fi);
        if (p < 2) {
            s.finish(m[p], loads, false);
            ps.maxMoment = s.entryOf(m[p]);
        }
        ps.slopeA = s.entry(exact.za(), p, Quantity::Teta);
        ps.slopeB = s.entry(exact.zb(), p, Quantity::Teta);
        for (int i = 0; i < forces.count(); ++i) {
            const long double z = forces[static_cast<std::size_t>(i)].Z;
            ps.atForces.push_back({i, s.entry(z, p, Quantity::Fi), s.entry(z, p, Quantity::Teta)});
        }
    }
    out.maxSpanDeflection = s.entry(s.finish(span, {}, true), 2, Quantity::Fi);
    // What the points differ from the exact solution by is its rounding to the six-byte real.
    out.exactPoints = calculatedExactly(shaft);
    if (out.exactPoints) return out;
    StepError* stepErrors[2] = {&out.errorX, &out.errorY};
    for (int p = 0; p < 2; ++p) {
        stepErrors[p]->M = errors[p][0].error();
        stepErrors[p]->Teta = errors[p][1].error();
        stepErrors[p]->Fi = errors[p][2].error();
    }
    if (!withShear) return out;

    // The values with shear at the same places.
    const auto shear = [withShear](SummaryEntry& e, int plane, Quantity q, bool left = false) {
        e.withShear = exactValue(left ? withShear->justLeftOf(e.z) : withShear->at(e.z), plane, q);
    };
    for (int p = 0; p < 3; ++p) {
        PlaneSummary& ps = *planes[p];
        shear(ps.maxDeflection, p, Quantity::Fi);
        if (p < 2) shear(ps.maxMoment, p, Quantity::M, m[p].bestLeft);
        shear(ps.slopeA, p, Quantity::Teta);
        shear(ps.slopeB, p, Quantity::Teta);
        for (ForceEntry& f : ps.atForces) {
            shear(f.deflection, p, Quantity::Fi);
            shear(f.slope, p, Quantity::Teta);
        }
    }
    shear(out.maxSpanDeflection, 2, Quantity::Fi);
    out.poisson = poisson;
    SummaryEntry peak =
        s.entry(largestDeflection(*withShear, exact.za(), exact.zb()), 2, Quantity::Fi);
    shear(peak, 2, Quantity::Fi);
    out.maxSpanDeflectionWithShear = peak;
    return out;
}

}  // namespace

std::optional<long double> handbookSlope(BearingKind kind) {
    switch (kind) {
        case BearingKind::DeepGrooveBall:
            return 0.005L;
        case BearingKind::CylindricalRoller:
            return 0.0025L;
        case BearingKind::TaperedRoller:
            return 0.0016L;
        case BearingKind::SelfAligning:
            return 0.05L;
        case BearingKind::Free:
            break;
    }
    return std::nullopt;
}

Message bearingName(BearingKind kind) {
    switch (kind) {
        case BearingKind::DeepGrooveBall:
            return Message(Msg::BearingDeepGrooveBall);
        case BearingKind::CylindricalRoller:
            return Message(Msg::BearingCylindricalRoller);
        case BearingKind::TaperedRoller:
            return Message(Msg::BearingTaperedRoller);
        case BearingKind::SelfAligning:
            return Message(Msg::BearingSelfAligning);
        case BearingKind::Free:
            break;
    }
    return Message(Msg::BearingOwnValue);
}

long double StiffnessLimits::slopeA() const { return handbookSlope(bearingA).value_or(freeSlopeA); }
long double StiffnessLimits::slopeB() const { return handbookSlope(bearingB).value_or(freeSlopeB); }

std::vector<StiffnessCheck> checkStiffness(const ResultsSummary& summary,
                                           const StiffnessLimits& limits, long double za,
                                           long double zb) {
    std::vector<StiffnessCheck> out;
    const bool judgeShear = limits.withShear && summary.maxSpanDeflectionWithShear;
    const auto add = [&out, judgeShear](Message name, Msg unit, const SummaryEntry& e,
                                        long double allowable) {
        StiffnessCheck c;
        c.name = std::move(name);
        c.unit = Message(unit);
        c.z = e.z;
        c.exact = std::fabs(e.exact);
        c.stepwise = std::fabs(e.value);
        c.allowable = allowable;
        if (e.withShear) c.withShear = std::fabs(*e.withShear);
        c.judgedWithShear = judgeShear && c.withShear;
        const long double judged = c.judgedWithShear ? *c.withShear : c.exact;
        if (judged > 0) c.margin = allowable / judged;
        c.ok = judged <= allowable;
        out.push_back(std::move(c));
    };
    add(Message(Msg::CheckMaxSpanDeflection), Msg::UnitMillimetre,
        judgeShear ? *summary.maxSpanDeflectionWithShear : summary.maxSpanDeflection,
        limits.spanFraction * (zb - za));
    for (const ForceEntry& f : summary.total.atForces) {
        add(Message(Msg::CheckDeflectionUnderForce, {std::to_string(f.force)}), Msg::UnitMillimetre,
            f.deflection, limits.underForce);
    }
    add(Message(Msg::CheckSlopeAtA), Msg::UnitRadian, summary.total.slopeA, limits.slopeA());
    add(Message(Msg::CheckSlopeAtB), Msg::UnitRadian, summary.total.slopeB, limits.slopeB());
    return out;
}

namespace {

// The summary of a calculation; with `kept`, its exact solution in bending alone and that
// solution's values at the scheme's points handed out too. Without it no point is kept: the
// summary walks them a batch at a time.
CalculationSummary summarizeKeeping(const Shaft& shaft, const Results& results, long double poisson,
                                    SummarySolution* kept) {
    CalculationSummary out;
    const Tshem& shem = results.Shem;
    CalcSettings settings{shem.step, results.ModulUpr};
    // Results made without a density (none of the calculation's) take the default one.
    if (results.density > 0.0L) settings.density = results.density.value();
    CriticalSpeedOutcome speed = criticalSpeedOf(shaft, settings);
    out.criticalSpeed = speed.speed;
    out.criticalSpeedRefusals = std::move(speed.refusals);
    ExactOutcome exact = solveExact(shaft, settings);
    if (!exact.solution) {
        out.refusals = std::move(exact.refusals);
        return out;
    }
    ExactOutcome shear = solveExact(shaft, settings, BeamTheory::WithShear, poisson);
    if (!shear.solution) {
        out.refusals = std::move(shear.refusals);
        return out;
    }
    out.summary = summarize(shaft, shem, *exact.solution, *shear.solution, poisson);
    out.za = exact.solution->za();
    out.zb = exact.solution->zb();
    if (kept) {
        kept->atPoints = exact.solution->atPoints(shem.step, shem.count());
        kept->solution = std::move(exact.solution);
    }
    return out;
}

}  // namespace

CalculationSummary summarizeCalculation(const Shaft& shaft, const Results& results,
                                        long double poisson) {
    return summarizeKeeping(shaft, results, poisson, nullptr);
}

CalculationSummary summarizeCalculation(const Shaft& shaft, const Results& results,
                                        long double poisson, SummarySolution& kept) {
    return summarizeKeeping(shaft, results, poisson, &kept);
}

}  // namespace kordel
