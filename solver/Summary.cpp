// The results summary and the stiffness check. Positions of the largest values are found on the
// exact solution: among the scheme's points, the shaft's ends and the loads, then refined between
// the neighbouring points by golden-section search.
#include "solver/Summary.h"

#include "solver/Scheme.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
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

// The search for the position of the largest exact |q| of one plane over [from, to]: the ends,
// then every scheme point, then the extra candidates (the loads); then refined between the
// neighbouring points by golden-section search.
struct Track : detail::Largest {
    int plane = 0;
    Quantity q = Quantity::M;
};

// The largest |stepwise - exact| and the largest |exact| of one quantity of one plane.
struct ErrorTrack {
    long double worst = 0, top = 0;

    void add(long double stepwise, long double exact) {
        worst = std::max(worst, std::fabs(stepwise - exact));
        top = std::max(top, std::fabs(exact));
    }
    // Another's largest values beside these.
    void add(const ErrorTrack& other) {
        worst = std::max(worst, other.worst);
        top = std::max(top, other.top);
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

// The results of `s` at every position of z, in their order, worked out along the shaft: each
// what `at` gives there.
std::vector<ExactPoint> atEach(const ExactSolution& s, const std::vector<long double>& z) {
    std::vector<std::size_t> order(z.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&z](std::size_t a, std::size_t b) { return z[a] < z[b]; });
    std::vector<long double> sorted(z.size());
    for (std::size_t k = 0; k < z.size(); ++k) sorted[k] = z[order[k]];
    std::vector<ExactPoint> along(z.size()), out(z.size());
    s.atPositions(sorted.data(), sorted.size(), along.data());
    for (std::size_t k = 0; k < z.size(); ++k) out[order[k]] = along[k];
    return out;
}

// The loads' positions with the exact results at each and just left of each.
struct LoadValues {
    std::vector<long double> z;
    std::vector<ExactPoint> at, left;

    LoadValues(const ExactSolution& s, std::vector<long double> positions)
        : z(std::move(positions)), at(atEach(s, z)) {
        left.reserve(z.size());
        for (const long double v : z) left.push_back(s.justLeftOf(v));
    }
};

class Summarizer {
public:
    Summarizer(const Tshem& shem, const ExactSolution& exact)
        : shem_(shem), exact_(exact), h_(shem.step) {}

    SummaryEntry entry(long double z, int plane, Quantity q) const {
        return entry(z, exact_.at(z), plane, q);
    }
    // The same of `exact`, the exact results at z, and `point`, the scheme's point of z.
    SummaryEntry entry(long double z, const TshemPoint& point, const ExactPoint& exact, int plane,
                       Quantity q) const {
        return {z, stepValue(point, plane, q), exactValue(exact, plane, q)};
    }
    SummaryEntry entry(long double z, const ExactPoint& exact, int plane, Quantity q) const {
        return entry(z, pointAt(z), exact, plane, q);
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
        Track t;
        t.plane = plane;
        t.q = q;
        t.from = from;
        t.to = to;
        t.best = from;
        t.bestSize = size(t, from);
        t.bestAtLoad = true;
        t.consider(to, size(t, to), /*atLoad=*/true);
        return t;
    }

    // One pass over the scheme's points for every track and every step error: the deflections
    // of both planes and of the resultant over the shaft and between the supports, the moments of
    // both planes, and the step errors of the six quantities. The batches are read on several
    // threads into what each can do to the tracks, then handed to the tracks in order.
    void scan(Track fi[3], Track m[2], Track& span, ErrorTrack errors[2][3]) const {
        constexpr int kSlots = 32;
        // Per batch: the records of fi[0], fi[1], fi[2], m[0], m[1] and span, and the errors;
        // each on lines of its own, written by one thread at a time.
        struct alignas(64) Part {
            detail::BatchRecords records[6];
            ErrorTrack errors[2][3];
        };
        std::vector<Part> parts(kSlots);
        Track* tracks[6] = {&fi[0], &fi[1], &fi[2], &m[0], &m[1], &span};
        // All but the span's track cover the shaft.
        const long double shaftFrom = fi[0].from, shaftTo = fi[0].to;
        const long double spanFrom = span.from, spanTo = span.to;
        const auto read = [&](int slot, std::int64_t first, const ExactPoint* batch,
                              std::int64_t count) {
            Part& part = parts[static_cast<std::size_t>(slot)];
            // No point at or below the mark of a track's best before this round can be picked.
            for (int t = 0; t < 6; ++t) {
                part.records[t].clear(tracks[t]->bestSize * detail::kSameSize);
            }
            detail::BatchRecords* rec = part.records;
            for (std::int64_t k = 0; k < count; ++k) {
                const std::int64_t i = first + k;
                const ExactPoint& e = batch[k];
                const long double z = static_cast<long double>(i) * h_;
                const bool inShaft = z >= shaftFrom && z <= shaftTo;
                const bool inSpan = z >= spanFrom && z <= spanTo;
                if (inShaft) {
                    rec[0].add(i, std::fabs(e.FiX));
                    rec[1].add(i, std::fabs(e.FiY));
                    rec[3].add(i, std::fabs(e.Mx));
                    rec[4].add(i, std::fabs(e.My));
                }
                // Below the records so far (squared, with a margin for the roundings of the
                // squares), the resultant is no record: its hypot is not worked out.
                const long double square = e.FiX * e.FiX + e.FiY * e.FiY;
                const long double t2 = rec[2].top, ts = rec[5].top;
                const bool forShaft = inShaft && (t2 < 0 || square >= kSquareMargin * t2 * t2);
                const bool forSpan = inSpan && (ts < 0 || square >= kSquareMargin * ts * ts);
                if (forShaft || forSpan) {
                    const long double total = std::hypot(e.FiX, e.FiY);
                    if (forShaft) rec[2].add(i, total);
                    if (forSpan) rec[5].add(i, total);
                }
            }
            // The step errors a quantity at a time, its two maxima kept in registers.
            const TshemPoint* points = &shem_[static_cast<std::size_t>(first)];
            const auto errorsOf = [&](ErrorTrack& out, Real48 TshemPoint::*stepwise,
                                      long double ExactPoint::*exact) {
                long double worst = 0, top = 0;
                for (std::int64_t k = 0; k < count; ++k) {
                    const long double e = batch[k].*exact;
                    worst = std::max(worst, std::fabs(points[k].*stepwise - e));
                    top = std::max(top, std::fabs(e));
                }
                out.worst = worst;
                out.top = top;
            };
            errorsOf(part.errors[0][0], &TshemPoint::Mx, &ExactPoint::Mx);
            errorsOf(part.errors[0][1], &TshemPoint::TetaX, &ExactPoint::TetaX);
            errorsOf(part.errors[0][2], &TshemPoint::FiX, &ExactPoint::FiX);
            errorsOf(part.errors[1][0], &TshemPoint::My, &ExactPoint::My);
            errorsOf(part.errors[1][1], &TshemPoint::TetaY, &ExactPoint::TetaY);
            errorsOf(part.errors[1][2], &TshemPoint::FiY, &ExactPoint::FiY);
        };
        const auto merge = [&](int slot) {
            const Part& part = parts[static_cast<std::size_t>(slot)];
            for (int t = 0; t < 6; ++t) part.records[t].mergeInto(*tracks[t], h_);
            for (int p = 0; p < 2; ++p) {
                for (int q = 0; q < 3; ++q) errors[p][q].add(part.errors[p][q]);
            }
        };
        exact_.walkPointsShared(h_, shem_.count(), kSlots, read, merge);
    }

    // The track given the loads too (none for a deflection): the values at each and just left
    // of each, worked out once for every track.
    long double finish(Track& t, const LoadValues* loads, bool refine) const {
        for (std::size_t k = 0; loads && k < loads->z.size(); ++k) {
            const long double z = loads->z[k];
            t.consider(z, std::fabs(exactValue(loads->at[k], t.plane, t.q)), /*atLoad=*/true);
            // Just left of a load: the moment before its jump.
            t.consider(z, std::fabs(exactValue(loads->left[k], t.plane, t.q)), /*atLoad=*/true,
                       /*left=*/true);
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

// Where the resultant deflection of `s` is largest over [from, to]. The samples are worked out
// along the shaft a batch at a time.
long double largestDeflection(const ExactSolution& s, long double from, long double to) {
    std::vector<long double> cuts{from};
    for (const long double b : s.breakpoints()) {
        if (b > from && b < to) cuts.push_back(b);
    }
    cuts.push_back(to);
    long double best = from, bestSize = resultantFi(s, from), halfWidth = 0;
    constexpr std::size_t kBatch = 4096;
    std::vector<long double> samples, widths;
    std::vector<ExactPoint> values(kBatch);
    const auto take = [&] {
        s.atPositions(samples.data(), samples.size(), values.data());
        for (std::size_t k = 0; k < samples.size(); ++k) {
            // Below the best (squared, with a margin for the roundings of the squares) a sample
            // cannot be larger: its hypot is not worked out.
            const ExactPoint& v = values[k];
            if (v.FiX * v.FiX + v.FiY * v.FiY < kSquareMargin * bestSize * bestSize) continue;
            const long double size = std::hypot(v.FiX, v.FiY);
            if (size > bestSize * detail::kSameSize) {
                best = samples[k];
                bestSize = size;
                halfWidth = widths[k];
            }
        }
        samples.clear();
        widths.clear();
    };
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        const long double a = cuts[k], w = (cuts[k + 1] - a) / kSamplesPerStretch;
        for (int j = 1; j <= kSamplesPerStretch; ++j) {
            samples.push_back(j == kSamplesPerStretch ? cuts[k + 1] : a + w * j);
            widths.push_back(w);
            if (samples.size() == kBatch) take();
        }
    }
    take();
    if (bestSize == 0 || halfWidth == 0) return best;
    return goldenSearch([&s](long double z) { return resultantFi(s, z); },
                        std::max(from, best - halfWidth), std::min(to, best + halfWidth), best,
                        bestSize);
}

ResultsSummary summarizeWith(const Shaft& shaft, const Tshem& shem, const ExactSolution& exact,
                             const ExactSolution* withShear, long double poisson);

}  // namespace

namespace detail {

bool Largest::consider(long double z, long double s, bool atLoad, bool left) {
    if (!(z >= from && z <= to)) return false;
    const bool larger = s > bestSize * kSameSize;
    const bool equal = !larger && s * kSameSize >= bestSize;
    if (larger || (equal && atLoad && !bestAtLoad)) {
        best = z;
        bestSize = s;
        bestAtLoad = atLoad;
        bestLeft = left;
        return true;
    }
    return false;
}

void BatchRecords::record(std::int64_t i, long double s) {
    if (ownBest < 0 || s > ownBest * kSameSize) {
        ownBest = s;
        ownLast = i;
    } else {
        ties.push_back({i, s, top});
    }
    top = s;
}

void BatchRecords::clear(long double floor) {
    top = floor;
    ownBest = -1;
    ties.clear();
}

void BatchRecords::mergeInto(Largest& t, long double h) const {
    for (;;) {
        const long double mark = t.bestSize * kSameSize;
        if (ownBest < 0 || !(top > mark)) return;
        // The one record whose size and the size before it bracket the mark is picked.
        const auto tie = std::find_if(ties.begin(), ties.end(), [mark](const Tie& r) {
            return r.before <= mark && mark < r.size;
        });
        const bool own = tie == ties.end();
        t.best = static_cast<long double>(own ? ownLast : tie->i) * h;
        t.bestSize = own ? ownBest : tie->size;
        t.bestAtLoad = false;
        t.bestLeft = false;
        if (own) return;
    }
}

}  // namespace detail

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

    // The forces lead the loads: the values at the loads serve the entries of the forces too.
    const LoadValues atLoads(exact, std::move(loads));
    std::vector<const TshemPoint*> forcePoints;
    forcePoints.reserve(static_cast<std::size_t>(forces.count()));
    for (const TforceRec& f : forces) forcePoints.push_back(&s.pointAt(f.Z));
    PlaneSummary* planes[3] = {&out.x, &out.y, &out.total};
    for (int p = 0; p < 3; ++p) {
        PlaneSummary& ps = *planes[p];
        ps.maxDeflection = s.entry(s.finish(fi[p], nullptr, true), p, Quantity::Fi);
        if (p < 2) {
            s.finish(m[p], &atLoads, false);
            ps.maxMoment = s.entryOf(m[p]);
        }
        ps.slopeA = s.entry(exact.za(), p, Quantity::Teta);
        ps.slopeB = s.entry(exact.zb(), p, Quantity::Teta);
        ps.atForces.reserve(static_cast<std::size_t>(forces.count()));
        for (int i = 0; i < forces.count(); ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            const long double z = forces[k].Z;
            const TshemPoint& point = *forcePoints[k];
            ps.atForces.push_back({i, s.entry(z, point, atLoads.at[k], p, Quantity::Fi),
                                   s.entry(z, point, atLoads.at[k], p, Quantity::Teta)});
        }
    }
    out.maxSpanDeflection = s.entry(s.finish(span, nullptr, true), 2, Quantity::Fi);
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
    std::vector<long double> forceZ;
    forceZ.reserve(static_cast<std::size_t>(forces.count()));
    for (const TforceRec& f : forces) forceZ.push_back(f.Z);
    const std::vector<ExactPoint> shearAtForces = atEach(*withShear, forceZ);
    for (int p = 0; p < 3; ++p) {
        PlaneSummary& ps = *planes[p];
        shear(ps.maxDeflection, p, Quantity::Fi);
        if (p < 2) shear(ps.maxMoment, p, Quantity::M, m[p].bestLeft);
        shear(ps.slopeA, p, Quantity::Teta);
        shear(ps.slopeB, p, Quantity::Teta);
        for (std::size_t k = 0; k < ps.atForces.size(); ++k) {
            ForceEntry& f = ps.atForces[k];
            f.deflection.withShear = exactValue(shearAtForces[k], p, Quantity::Fi);
            f.slope.withShear = exactValue(shearAtForces[k], p, Quantity::Teta);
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
