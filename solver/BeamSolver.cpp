// The beam engine. The shaft is cut at every segment end, bore end, load end and support into
// intervals with a smoothly varying section and a polynomial moment. With u = z - a from an
// interval's start a and M(u) = sum of m_j u^j there (degree 1 between point loads, up to 4 under a
// distributed load on a cone), everything the slopes and deflections need is a few integrals of
// the section alone, W_j(t) = integral of u^j / I(u) over [0, t]:
//   integral of M / (E I)           = sum m_j W_j / E
//   integral of (t - u) M / (E I)   = sum m_j (t W_j - W_{j+1}) / E
// shared by both planes. They are closed forms on a constant section and a Gauss-Legendre sum
// elsewhere, on intervals bisected until a 6-point and a 10-point rule agree to the tolerance.
// The slope is theta = C - K and the deflection y = D + C z - G (+ the shear deflection), with K
// the running integral of M / (E I), G that of K, and C, D from the supports A and B: the signs of
// the stepwise integration, so the two compare point by point.
//
// The moment is built in one sweep along the shaft: at each interval's start it continues from the
// end of the one before, the point loads there change its value (moments) and slope (forces), and
// the distributed loads active there make its higher terms (M'' = -q). Further supports are solved
// for by the flexibility method: the deflections of the base (A and B) at them under the loads, and
// their mutual flexibility from the Maxwell-Mohr integral of the unit moments, both exact; then
// (F + diag(1 / k)) X = -delta0 and one more sweep with the reactions X.
#include "solver/BeamSolver.h"

#include "model/Numbers.h"
#include "model/Real48.h"
#include "solver/GaussRule.h"
#include "solver/Processors.h"
#include "solver/Stop.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <barrier>
#include <cmath>
#include <exception>
#include <numbers>
#include <numeric>
#include <system_error>
#include <thread>

namespace kordel {

namespace {

constexpr long double kPiL = std::numbers::pi_v<long double>;

// Each point is integrated by the short rule; an interval is refined until it agrees there with the
// long one, which is far more accurate on a smooth section.
constexpr int kShort = 6;
constexpr int kLong = 10;
const GaussRule<kShort> kShortRule = makeGaussRule<kShort>();
const GaussRule<kLong> kLongRule = makeGaussRule<kLong>();

// The most weights an interval needs: W_0 .. W_5 for a moment of degree 4.
constexpr int kMaxWeights = 6;
constexpr int kMaxDegree = 4;

// A Cholesky pivot below this fraction of its diagonal leaves too few digits to trust: the support
// stands so close to another that the solution cannot tell them apart. The pivot falls with the
// square of their distance; at 1E-11 the reactions keep about nine digits (at 3E-14, six).
constexpr long double kSmallestPivot = 1e-11L;

inline double fourth(double d) {
    const double sq = d * d;
    return sq * sq;
}

std::string mm(long double z) { return formatGeneral(z, 6, ','); }

using Interval = ExactSolution::Interval;
using Bore = ExactSolution::Bore;
using Extra = ExactSolution::Extra;

// 1 / I at u from the interval's start; a section that vanishes there is refused. In double: the
// quadrature's own error is far larger than its rounding.
inline double inverseInertiaAt(const std::vector<Bore>& bores, const Interval& iv, double u) {
    double i4 = fourth(static_cast<double>(iv.da) + static_cast<double>(iv.dd) * u);
    for (std::uint32_t k = 0; k < iv.boreCount; ++k) {
        const Bore& b = bores[iv.boreFirst + k];
        i4 -= fourth(static_cast<double>(b.da) + static_cast<double>(b.dd) * u);
    }
    const double inertia = i4 * (std::numbers::pi / 64);
    if (!(inertia > 0)) throw EBeamInput(BeamFault::NoSection);
    return 1 / inertia;
}

// The section's area at u, and the share of the full circle its bores take.
inline double areaAt(const std::vector<Bore>& bores, const Interval& iv, double u, double& ratio) {
    const double d = static_cast<double>(iv.da) + static_cast<double>(iv.dd) * u;
    double bored = 0;
    for (std::uint32_t k = 0; k < iv.boreCount; ++k) {
        const Bore& b = bores[iv.boreFirst + k];
        const double db = static_cast<double>(b.da) + static_cast<double>(b.dd) * u;
        bored += db * db;
    }
    const double full = d * d;
    if (!(full - bored > 0)) throw EBeamInput(BeamFault::NoSection);
    ratio = bored / full;
    return (full - bored) * (std::numbers::pi / 4);
}

// W_0 .. W_{C-1} over [0, t] by the N-point rule.
template <int N, int C>
void gaussFixed(const GaussRule<N>& r, const std::vector<Bore>& bores, const Interval& iv,
                long double t, long double* w) {
    long double w0 = 0, w1 = 0, w2 = 0, w3 = 0, w4 = 0, w5 = 0;
    for (std::size_t j = 0; j < static_cast<std::size_t>(N); ++j) {
        const long double u = t * r.x[j];
        const long double f = r.w[j] * inverseInertiaAt(bores, iv, static_cast<double>(u));
        w0 += f;
        w1 += f * u;
        const long double f2 = f * u * u;
        w2 += f2;
        if constexpr (C > 3) {
            const long double f3 = f2 * u;
            w3 += f3;
            if constexpr (C > 4) {
                const long double f4 = f3 * u;
                w4 += f4;
                if constexpr (C > 5) w5 += f4 * u;
            }
        }
    }
    const long double acc[kMaxWeights] = {w0, w1, w2, w3, w4, w5};
    for (int k = 0; k < C; ++k) w[k] = acc[k] * t;
}

// W_0 .. W_{count-1} over [0, t] by the N-point rule (count from 3 to 6).
template <int N>
void gauss(const GaussRule<N>& r, const std::vector<Bore>& bores, const Interval& iv, long double t,
           long double* w, int count) {
    switch (count) {
        case 3:
            return gaussFixed<N, 3>(r, bores, iv, t, w);
        case 4:
            return gaussFixed<N, 4>(r, bores, iv, t, w);
        case 5:
            return gaussFixed<N, 5>(r, bores, iv, t, w);
        default:
            return gaussFixed<N, 6>(r, bores, iv, t, w);
    }
}

// S_0 .. S_{count-1}: the integrals of u^j / (kappa G A) over [0, t] by the N-point rule.
template <int N>
void gaussShear(const GaussRule<N>& r, const std::vector<Bore>& bores, const Interval& iv,
                long double t, long double poisson, long double shearModulus, long double* s,
                int count) {
    long double acc[kMaxWeights] = {};
    for (std::size_t j = 0; j < static_cast<std::size_t>(N); ++j) {
        const long double u = t * r.x[j];
        double ratio = 0;
        const long double area = areaAt(bores, iv, static_cast<double>(u), ratio);
        long double p = r.w[j] / (cowperKappa(poisson, ratio) * shearModulus * area);
        for (int k = 0; k < count; ++k) {
            acc[k] += p;
            p *= u;
        }
    }
    for (int k = 0; k < count; ++k) s[k] = acc[k] * t;
}

// The value of a polynomial of the given degree at t, highest term first.
inline long double horner(const long double* m, int degree, long double t) {
    long double v = m[degree];
    for (int j = degree - 1; j >= 0; --j) v = v * t + m[j];
    return v;
}

// Its derivative at t.
inline long double hornerSlope(const long double* m, int degree, long double t) {
    if (degree < 1) return 0;
    long double v = degree * m[degree];
    for (int j = degree - 1; j >= 1; --j) v = v * t + j * m[j];
    return v;
}

// A position this close to a load counts as at the load: the scheme's point of a load at 100 mm
// stands at 100000 * h with h = 0.001 rounded to the six-byte real, a hair left or right of 100.
long double nearLoad(long double z) { return 1e-11L * std::max(1.0L, std::fabs(z)); }

// A point load or reaction of one plane, as the sweep applies it.
struct PointLoad {
    long double z = 0, value = 0;
    bool moment = false;
};

// A change of the distributed load of one plane at z: where a load starts, its value there and
// its slope are added; where it ends, its value there and its slope are taken away.
struct LoadStep {
    long double z = 0, value = 0, slope = 0;
    int count = 0;  // +1 at a start, -1 at an end
};

// The Cholesky factor of the symmetric matrix a (n by n, row by row) in place: a = L L^T with L
// in the lower triangle. Returns n, or the row whose pivot is not clearly positive.
std::size_t cholesky(std::vector<long double>& a, std::size_t n) {
    for (std::size_t j = 0; j < n; ++j) {
        long double d = a[j * n + j];
        const long double diagonal = d;
        for (std::size_t k = 0; k < j; ++k) d -= a[j * n + k] * a[j * n + k];
        if (!(d > kSmallestPivot * diagonal) || !std::isfinite(d)) return j;
        const long double root = std::sqrt(d);
        a[j * n + j] = root;
        for (std::size_t i = j + 1; i < n; ++i) {
            long double v = a[i * n + j];
            for (std::size_t k = 0; k < j; ++k) v -= a[i * n + k] * a[j * n + k];
            a[i * n + j] = v / root;
        }
    }
    return n;
}

// Solves L y = b in place (forward substitution with the factor's lower triangle).
void forward(const std::vector<long double>& l, std::size_t n, std::vector<long double>& b) {
    for (std::size_t i = 0; i < n; ++i) {
        long double v = b[i];
        for (std::size_t k = 0; k < i; ++k) v -= l[i * n + k] * b[k];
        b[i] = v / l[i * n + i];
    }
}

// Solves L^T x = y in place.
void backward(const std::vector<long double>& l, std::size_t n, std::vector<long double>& y) {
    for (std::size_t i = n; i-- > 0;) {
        long double v = y[i];
        for (std::size_t k = i + 1; k < n; ++k) v -= l[k * n + i] * y[k];
        y[i] = v / l[i * n + i];
    }
}

}  // namespace

long double cowperKappa(long double poisson, long double boreAreaRatio) {
    const long double nu = poisson, m2 = boreAreaRatio;
    const long double s = (1 + m2) * (1 + m2);
    return 6 * (1 + nu) * s / ((7 + 6 * nu) * s + (20 + 12 * nu) * m2);
}

struct BeamBuilder {
    BeamBuilder(const BeamInput& input, ExactSolution& solution) : in(input), s(solution) {}

    const BeamInput& in;
    ExactSolution& s;
    bool shear = false;
    bool weight = false;  // the shaft's own weight loads it

    std::vector<PointLoad> points[2];                                   // sorted by position
    std::vector<LoadStep> steps[2];                                     // sorted by position
    long double sumF[2] = {0, 0}, sumFM[2] = {0, 0}, sumM[2] = {0, 0};  // without the supports
    long double weightF = 0, weightFM = 0;  // the resultant of the weight and its moment about A

    // Splits [a, b) of a non-uniform interval until the short rule meets the tolerance on each
    // part (on the weights the moment's degree needs, and the shear's); appends the parts.
    void refine(Interval iv, int depth, std::vector<Interval>& out) {
        const int count = iv.degree + 2;
        const long double t = iv.b - iv.a;
        long double ws[kMaxWeights], wl[kMaxWeights];
        gauss(kShortRule, s.bores_, iv, t, ws, count);
        gauss(kLongRule, s.bores_, iv, t, wl, count);
        bool ok = true;
        for (int k = 0; k < count; ++k) {
            ok = ok && std::fabs(ws[k] - wl[k]) <= kExactTolerance * std::fabs(wl[k]);
        }
        if (shear && ok) {
            gaussShear(kShortRule, s.bores_, iv, t, s.poisson_, s.shearModulus_, ws, count - 1);
            gaussShear(kLongRule, s.bores_, iv, t, s.poisson_, s.shearModulus_, wl, count - 1);
            for (int k = 0; k + 1 < count; ++k) {
                ok = ok && std::fabs(ws[k] - wl[k]) <= kExactTolerance * std::fabs(wl[k]);
            }
        }
        if (ok) {
            out.push_back(iv);
            return;
        }
        const long double mid = iv.a + t / 2;
        if (depth >= 60 || !(mid > iv.a && mid < iv.b) || out.size() > 1'000'000) {
            throw ESolveError(Message(Msg::ExactNotConverged, {mm(iv.a), mm(iv.b)}));
        }
        Interval left = iv;
        left.b = mid;
        Interval right = iv;
        right.a = mid;
        const long double u = mid - iv.a;
        right.da = iv.da + iv.dd * u;
        // The bores of the right half start at mid: a copy of the shared ones, moved.
        right.boreFirst = static_cast<std::uint32_t>(s.bores_.size());
        for (std::uint32_t k = 0; k < iv.boreCount; ++k) {
            Bore b = s.bores_[iv.boreFirst + k];
            b.da += b.dd * u;
            s.bores_.push_back(b);
        }
        refine(left, depth + 1, out);
        refine(right, depth + 1, out);
    }

    void build(BeamTheory theory);
    void loads();
    void geometry();
    void selfWeight(const Interval& iv, long double q[3]) const;
    // Both planes with the further supports' reactions x[p] (empty: the base alone): the
    // reactions of A and B, the moments, the running integrals and the constants of the
    // deflection lines; with `first` also the integrals behind the flexibility.
    void sweep(const std::vector<long double> (&x)[2], bool first);
    long double rawDeflection(int p, long double z) const;
    void finish();
};

// A list sorted by position, left as it is when it already is (loads are mostly entered in order).
template <class T, class Key>
void sortBy(std::vector<T>& v, Key key) {
    const auto less = [&key](const T& a, const T& b) { return key(a) < key(b); };
    if (!std::is_sorted(v.begin(), v.end(), less)) std::stable_sort(v.begin(), v.end(), less);
}

// The loads of each plane in the order of their positions, and their sums for the reactions.
void BeamBuilder::loads() {
    const long double za = s.za_;
    // Forces, then moments, each in list order, summed as the calculation sums them.
    for (const BeamPointLoad& f : in.forces) {
        const int p = f.plane == kPlaneX ? 0 : 1;
        points[p].push_back({f.z, f.value, false});
        sumF[p] += f.value;
        sumFM[p] += f.value * (f.z - za);
    }
    for (const BeamPointLoad& m : in.moments) {
        const int p = m.plane == kPlaneX ? 0 : 1;
        points[p].push_back({m.z, m.value, true});
        sumM[p] += m.value;
    }
    // The weights of the masses, downwards in the vertical plane.
    for (const BeamMass& m : in.masses) {
        const long double w = -m.mass * kGravity;
        points[0].push_back({m.z, w, false});
        sumF[0] += w;
        sumFM[0] += w * (m.z - za);
    }
    for (const BeamDistributedLoad& d : in.distributed) {
        const int p = d.plane == kPlaneX ? 0 : 1;
        const long double l = d.length, slope = (d.q2 - d.q1) / l;
        steps[p].push_back({d.z, d.q1, slope, 1});
        steps[p].push_back({d.z + l, -d.q2, -slope, -1});
        const long double f = l * (d.q1 + d.q2) / 2;
        sumF[p] += f;
        sumFM[p] += f * (d.z - za) + l * l * (d.q1 + 2 * d.q2) / 6;
    }
    for (int p = 0; p < 2; ++p) {
        sortBy(points[p], [](const PointLoad& l) { return l.z; });
        sortBy(steps[p], [](const LoadStep& l) { return l.z; });
    }
}

// The section of each stretch between the cuts: the segment over it, the bores through it, whether
// it is uniform, and its parts after refinement.
void BeamBuilder::geometry() {
    struct Line {
        long double z0, z1, d0, slope;
    };
    std::vector<Line> segs;
    long double z = 0;
    for (const BeamSegment& c : in.segments) {
        segs.push_back({z, z + c.length, c.d1, (c.d2 - c.d1) / c.length});
        z += c.length;
    }
    s.length_ = z;

    // The cuts, as runs that are each in order, merged.
    std::vector<long double> cuts{0};
    for (const Line& g : segs) cuts.push_back(g.z1);
    const auto run = [&cuts](auto first, auto last, auto position) {
        const std::ptrdiff_t from = std::ssize(cuts);
        for (auto it = first; it != last; ++it) cuts.push_back(position(*it));
        if (!std::is_sorted(cuts.begin() + from, cuts.end()))
            std::sort(cuts.begin() + from, cuts.end());
        std::inplace_merge(cuts.begin(), cuts.begin() + from, cuts.end());
    };
    std::vector<Line> bores;
    for (const BeamBore& b : in.bores) {
        bores.push_back({b.z, b.z + b.length, b.d1, (b.d2 - b.d1) / b.length});
    }
    run(bores.begin(), bores.end(), [](const Line& b) { return b.z0; });
    run(bores.begin(), bores.end(), [](const Line& b) { return b.z1; });
    for (int p = 0; p < 2; ++p) {
        run(points[p].begin(), points[p].end(), [](const PointLoad& l) { return l.z; });
        run(steps[p].begin(), steps[p].end(), [](const LoadStep& l) { return l.z; });
    }
    run(in.supports.begin(), in.supports.end(), [](const BeamSupport& sp) { return sp.z; });
    std::erase_if(cuts, [this](long double c) { return !(c >= 0 && c <= s.length_); });
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    s.intervals_.reserve(cuts.size() + cuts.size() / 4);

    // The bores in the order of their left ends; the active ones kept in list order, so that each
    // section subtracts them in the order the calculation does.
    std::vector<std::size_t> byStart(bores.size());
    std::iota(byStart.begin(), byStart.end(), std::size_t{0});
    std::stable_sort(byStart.begin(), byStart.end(),
                     [&bores](std::size_t a, std::size_t b) { return bores[a].z0 < bores[b].z0; });
    std::vector<std::size_t> active;
    std::size_t nextBore = 0, seg = 0;
    // How many distributed loads (of either plane) have started and ended at or left of a point:
    // where some are active, the moment rises above degree 1.
    std::vector<long double> starts, ends;
    for (int p = 0; p < 2; ++p) {
        for (const LoadStep& l : steps[p]) (l.count > 0 ? starts : ends).push_back(l.z);
    }
    std::sort(starts.begin(), starts.end());
    std::sort(ends.begin(), ends.end());
    std::size_t started = 0, ended = 0;

    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        Interval iv;
        iv.a = cuts[i];
        iv.b = cuts[i + 1];
        const long double mid = (iv.a + iv.b) / 2;
        while (seg + 1 < segs.size() && !(mid < segs[seg].z1)) ++seg;
        const Line& g = segs[seg];
        iv.da = g.d0 + (iv.a - g.z0) * g.slope;
        iv.dd = g.slope;
        while (nextBore < byStart.size() && bores[byStart[nextBore]].z0 <= mid) {
            const std::size_t k = byStart[nextBore++];
            active.insert(std::lower_bound(active.begin(), active.end(), k), k);
        }
        std::erase_if(active, [&bores, mid](std::size_t k) { return !(mid < bores[k].z1); });
        iv.boreFirst = static_cast<std::uint32_t>(s.bores_.size());
        bool uniform = g.slope == 0;
        for (std::size_t k : active) {
            const Line& b = bores[k];
            s.bores_.push_back({b.d0 + (iv.a - b.z0) * b.slope, b.slope});
            ++iv.boreCount;
            uniform = uniform && b.slope == 0;
        }
        while (started < starts.size() && starts[started] <= mid) ++started;
        while (ended < ends.size() && ends[ended] <= mid) ++ended;
        // The most the moment's degree can be here: 1 between point loads, 4 under a distributed
        // load (a quadratic one: the weight of a cone).
        iv.degree = (started > ended || weight) ? kMaxDegree : 1;
        iv.uniform = uniform;
        if (uniform) {
            iv.invI = inverseInertiaAt(s.bores_, iv, 0);
            s.intervals_.push_back(iv);
        } else {
            refine(iv, 0, s.intervals_);
        }
    }
    // The higher terms and the shear's integrals where they are needed.
    for (Interval& iv : s.intervals_) {
        if (iv.degree == 1 && !shear) continue;
        iv.extra = static_cast<std::uint32_t>(s.extras_.size());
        Extra e;
        if (shear && iv.uniform) {
            double ratio = 0;
            const long double area = areaAt(s.bores_, iv, 0, ratio);
            e.invKGA = 1 / (cowperKappa(s.poisson_, ratio) * s.shearModulus_ * area);
        }
        s.extras_.push_back(e);
    }
}

// The shaft's own weight on an interval, N/mm, as q0 + q1 u + q2 u^2: -rho g A(u), with A from the
// outer diameter and the bores (a quadratic on a cone).
void BeamBuilder::selfWeight(const Interval& iv, long double q[3]) const {
    long double a0 = iv.da * iv.da, a1 = 2 * iv.da * iv.dd, a2 = iv.dd * iv.dd;
    for (std::uint32_t k = 0; k < iv.boreCount; ++k) {
        const Bore& b = s.bores_[iv.boreFirst + k];
        a0 -= b.da * b.da;
        a1 -= 2 * b.da * b.dd;
        a2 -= b.dd * b.dd;
    }
    // kg/m^3 times mm^2 is 1e-9 kg/mm; times g, N/mm.
    const long double c = -*in.density * 1e-9L * kGravity * kPiL / 4;
    q[0] = c * a0;
    q[1] = c * a1;
    q[2] = c * a2;
}

// The deflection of plane p at z before the constants of the supports: -G (+ the shear's part).
long double BeamBuilder::rawDeflection(int p, long double z) const {
    const Interval& iv = s.intervals_[s.intervalOf(z)];
    const long double t = z - iv.a;
    const int deg = iv.degree;
    long double w[kMaxWeights], m[kMaxDegree + 1];
    s.weights(iv, t, w, deg + 2);
    s.coefficients(iv, p, m);
    long double dg = m[0] * (t * w[0] - w[1]);
    for (int j = 1; j <= deg; ++j) dg += m[j] * (t * w[j] - w[j + 1]);
    long double y = -(iv.g[p] + iv.k[p] * t + dg / s.e_);
    if (shear) {
        long double sw[kMaxDegree];
        s.shearWeights(iv, t, sw, deg);
        long double ys = 0;
        for (int j = 1; j <= deg; ++j) ys += j * m[j] * sw[j - 1];
        y += s.extras_[iv.extra].ys[p] + ys;
    }
    return y;
}

void BeamBuilder::sweep(const std::vector<long double> (&x)[2], bool first) {
    const long double za = s.za_, zb = s.zb_, span = zb - za;
    // The point loads and the reactions of each plane in the order of their positions.
    std::vector<PointLoad> events[2];
    for (int p = 0; p < 2; ++p) {
        long double f = sumF[p], fm = sumFM[p];
        if (p == 0 && weight) {
            f += weightF;
            fm += weightFM;
        }
        for (std::size_t j = 0; j < x[p].size(); ++j) {
            f += x[p][j];
            fm += x[p][j] * (s.supports_[s.further_[j]].z - za);
        }
        const long double rb = -(sumM[p] + fm) / span;
        const long double ra = -(f + rb);
        s.supports_[s.a_].reaction[p] = ra;
        s.supports_[s.b_].reaction[p] = rb;
        for (std::size_t j = 0; j < s.further_.size(); ++j) {
            s.supports_[s.further_[j]].reaction[p] = j < x[p].size() ? x[p][j] : 0;
        }
        std::vector<PointLoad>& ev = events[p];
        ev.reserve(points[p].size() + 2 + x[p].size());
        ev = points[p];
        const auto place = [&ev](long double z, long double v) {
            const auto at =
                std::upper_bound(ev.begin(), ev.end(), z,
                                 [](long double zz, const PointLoad& l) { return zz < l.z; });
            ev.insert(at, PointLoad{z, v, false});
        };
        place(za, ra);
        place(zb, rb);
        for (std::size_t j = 0; j < x[p].size(); ++j) place(s.supports_[s.further_[j]].z, x[p][j]);
    }

    // Along the shaft: the moment continued from the interval before, the point loads at its
    // start, the distributed loads over it; then the running integrals over it.
    struct State {
        std::size_t nextPoint = 0, nextStep = 0;
        int active = 0;
        long double q0 = 0, q1 = 0;  // the distributed load at the interval's start, its slope
        long double m0 = 0, m1 = 0;  // the moment and its slope there, before the loads at it
        long double k = 0, g = 0, ys = 0;
    } state[2];
    std::array<long double, 4> c{0, 0, 0, 0};
    if (first) s.cumulative_.resize(s.intervals_.size() + 1);
    long double prevA = 0;
    for (std::size_t i = 0; i < s.intervals_.size(); ++i) {
        Interval& iv = s.intervals_[i];
        const long double a = iv.a, t = iv.b - a;
        const int deg = iv.degree;
        long double w[kMaxWeights], sw[kMaxDegree];
        s.weights(iv, t, w, deg + 2);
        if (shear) s.shearWeights(iv, t, sw, deg);
        if (first) {
            // With v = z - za = p + u: the integrals of 1, v, v^2 over E I, and of 1 / (kappa G A).
            s.cumulative_[i] = c;
            const long double pa = a - za;
            c[0] += w[0] / s.e_;
            c[1] += (pa * w[0] + w[1]) / s.e_;
            c[2] += (pa * pa * w[0] + 2 * pa * w[1] + w[2]) / s.e_;
            if (shear) c[3] += sw[0];
        }
        Extra* extra = iv.extra == ExactSolution::kNoExtra ? nullptr : &s.extras_[iv.extra];
        for (int p = 0; p < 2; ++p) {
            State& st = state[p];
            st.q0 += st.q1 * (a - prevA);
            const std::vector<PointLoad>& ev = events[p];
            for (; st.nextPoint < ev.size() && ev[st.nextPoint].z <= a; ++st.nextPoint) {
                const PointLoad& l = ev[st.nextPoint];
                if (l.moment) {
                    st.m0 += l.value;
                } else {
                    st.m1 -= l.value;
                }
            }
            const std::vector<LoadStep>& ls = steps[p];
            for (; st.nextStep < ls.size() && ls[st.nextStep].z <= a; ++st.nextStep) {
                st.q0 += ls[st.nextStep].value;
                st.q1 += ls[st.nextStep].slope;
                st.active += ls[st.nextStep].count;
            }
            if (st.active == 0) st.q0 = st.q1 = 0;  // what the steps left is rounding
            // Right of every load and reaction the moment is nothing by equilibrium: what the
            // sweep carried there is rounding.
            if (st.nextPoint == ev.size() && st.nextStep == ls.size() && st.active == 0 &&
                !(p == 0 && weight)) {
                st.m0 = st.m1 = 0;
            }
            long double m[kMaxDegree + 1] = {st.m0, st.m1, 0, 0, 0};
            if (extra) {
                long double q[3] = {st.q0, st.q1, 0};
                if (p == 0 && weight) {
                    long double qw[3];
                    selfWeight(iv, qw);
                    for (int j = 0; j < 3; ++j) q[j] += qw[j];
                }
                // M'' = -q.
                m[2] = extra->m[p][0] = -q[0] / 2;
                m[3] = extra->m[p][1] = -q[1] / 6;
                m[4] = extra->m[p][2] = -q[2] / 12;
                extra->ys[p] = st.ys;
            }
            iv.m[p][0] = st.m0;
            iv.m[p][1] = st.m1;
            iv.k[p] = st.k;
            iv.g[p] = st.g;
            long double dk = m[0] * w[0];
            long double dg = m[0] * (t * w[0] - w[1]);
            for (int j = 1; j <= deg; ++j) {
                dk += m[j] * w[j];
                dg += m[j] * (t * w[j] - w[j + 1]);
            }
            st.g += st.k * t + dg / s.e_;
            st.k += dk / s.e_;
            if (shear) {
                for (int j = 1; j <= deg; ++j) st.ys += j * m[j] * sw[j - 1];
            }
            // The moment and its slope at the interval's end.
            st.m0 = horner(m, deg, t);
            st.m1 = hornerSlope(m, deg, t);
        }
        prevA = a;
    }
    if (first) s.cumulative_[s.intervals_.size()] = c;

    // The constants: the deflection at A and B is their settlement.
    for (int p = 0; p < 2; ++p) {
        const auto settlement = [p](const SupportResult& r) {
            return r.stiffness ? -r.reaction[p] / *r.stiffness : 0.0L;
        };
        const long double ya = settlement(s.supports_[s.a_]) - rawDeflection(p, za);
        const long double yb = settlement(s.supports_[s.b_]) - rawDeflection(p, zb);
        s.c_[p] = (yb - ya) / span;
        s.d_[p] = ya - s.c_[p] * za;
    }
}

void BeamBuilder::finish() {
    for (SupportResult& r : s.supports_) {
        for (int p = 0; p < 2; ++p)
            r.settlement[p] = r.stiffness ? -r.reaction[p] / *r.stiffness : 0;
    }
    s.bySupportZ_.resize(s.supports_.size());
    std::iota(s.bySupportZ_.begin(), s.bySupportZ_.end(), std::size_t{0});
    std::sort(s.bySupportZ_.begin(), s.bySupportZ_.end(),
              [this](std::size_t a, std::size_t b) { return s.supports_[a].z < s.supports_[b].z; });
    // The moment's true degree on each interval, for a cheaper evaluation.
    for (Interval& iv : s.intervals_) {
        if (iv.extra == ExactSolution::kNoExtra) continue;
        int deg = 1;
        for (int p = 0; p < 2; ++p) {
            for (int j = kMaxDegree; j > deg; --j) {
                if (s.extras_[iv.extra].m[p][j - 2] != 0) {
                    deg = j;
                    break;
                }
            }
        }
        iv.degree = static_cast<std::uint8_t>(std::min<int>(iv.degree, deg));
    }
    // What the calculation could not store, this does not return either.
    const long double limit = Real48::maxValue();
    const auto storable = [limit](long double v) { return std::fabs(v) <= limit; };
    for (const Interval& iv : s.intervals_) {
        const long double t = iv.b - iv.a;
        for (int p = 0; p < 2; ++p) {
            long double m[kMaxDegree + 1];
            s.coefficients(iv, p, m);
            long double power = 1;
            for (int j = 0; j <= iv.degree; ++j) {
                if (!storable(m[j] * power)) throw EMathError(Message(Msg::Overflow));
                power *= t;
            }
            const long double ys =
                iv.extra == ExactSolution::kNoExtra ? 0 : s.extras_[iv.extra].ys[p];
            if (!storable(iv.k[p]) || !storable(iv.g[p]) || !storable(ys) || !storable(s.c_[p]) ||
                !storable(s.d_[p])) {
                throw EMathError(Message(Msg::Overflow));
            }
        }
    }
    for (const SupportResult& r : s.supports_) {
        for (int p = 0; p < 2; ++p) {
            if (!storable(r.reaction[p]) || !storable(r.settlement[p])) {
                throw EMathError(Message(Msg::Overflow));
            }
        }
    }
}

void BeamBuilder::build(BeamTheory theory) {
    checkBeam(in, theory == BeamTheory::WithShear);
    shear = theory == BeamTheory::WithShear;
    weight = in.selfWeight && in.density;
    s.theory_ = theory;
    s.e_ = in.modulus;
    s.poisson_ = in.poisson;
    s.shearModulus_ = in.modulus / (2 * (1 + in.poisson));
    for (const BeamSupport& sp : in.supports) {
        SupportResult r;
        r.z = sp.z;
        r.stiffness = sp.stiffness;
        s.supports_.push_back(r);
    }
    // A is the smaller of the first two positions; the rest are the further supports.
    s.a_ = in.supports[1].z >= in.supports[0].z ? 0 : 1;
    s.b_ = 1 - s.a_;
    s.za_ = in.supports[s.a_].z;
    s.zb_ = in.supports[s.b_].z;
    for (std::size_t i = 2; i < in.supports.size(); ++i) s.further_.push_back(i);

    loads();
    geometry();
    if (weight) {
        for (const Interval& iv : s.intervals_) {
            long double q[3];
            selfWeight(iv, q);
            const long double t = iv.b - iv.a;
            const long double w = q[0] * t + q[1] * t * t / 2 + q[2] * t * t * t / 3;
            weightF += w;
            weightFM += w * (iv.a - s.za_) + q[0] * t * t / 2 + q[1] * t * t * t / 3 +
                        q[2] * t * t * t * t / 4;
        }
    }

    const std::size_t n = s.further_.size();
    std::vector<long double> x[2];
    sweep(x, /*first=*/true);
    if (n == 0) {
        finish();
        return;
    }
    // The flexibility of the further supports on the base, their own give, and its factor.
    std::vector<long double> f(n * n);
    for (std::size_t i = 0; i < n; ++i) {
        const BeamSupport& si = in.supports[s.further_[i]];
        for (std::size_t j = 0; j <= i; ++j) {
            const long double v = s.baseInfluence(si.z, in.supports[s.further_[j]].z);
            f[i * n + j] = v;
            f[j * n + i] = v;
        }
        if (si.stiffness) f[i * n + i] += 1 / *si.stiffness;
    }
    if (const std::size_t j = cholesky(f, n); j < n) {
        // The support that cannot be told apart, and the nearest one to it.
        const std::size_t k = s.further_[j];
        std::size_t nearest = k == 0 ? 1 : 0;
        for (std::size_t i = 0; i < in.supports.size(); ++i) {
            if (i != k && std::fabs(in.supports[i].z - in.supports[k].z) <
                              std::fabs(in.supports[nearest].z - in.supports[k].z)) {
                nearest = i;
            }
        }
        const auto [first, second] = std::minmax(k, nearest);
        throw EBeamInput(BeamFault::SupportsTooClose, static_cast<int>(first),
                         static_cast<int>(second));
    }
    s.factor_ = std::move(f);
    // The base's deflections at the further supports under the loads give their reactions.
    for (int p = 0; p < 2; ++p) {
        x[p].resize(n);
        for (std::size_t j = 0; j < n; ++j) {
            const long double z = s.supports_[s.further_[j]].z;
            x[p][j] = -(s.d_[p] + s.c_[p] * z + rawDeflection(p, z));
        }
        forward(s.factor_, n, x[p]);
        backward(s.factor_, n, x[p]);
        for (long double v : x[p]) {
            if (!std::isfinite(v)) throw EBeamInput(BeamFault::Mechanism);
        }
    }
    sweep(x, /*first=*/false);
    finish();
}

void ExactSolution::coefficients(const Interval& iv, int p, long double m[5]) const {
    m[0] = iv.m[p][0];
    m[1] = iv.m[p][1];
    if (iv.extra == kNoExtra) {
        m[2] = m[3] = m[4] = 0;
        return;
    }
    const Extra& e = extras_[iv.extra];
    m[2] = e.m[p][0];
    m[3] = e.m[p][1];
    m[4] = e.m[p][2];
}

void ExactSolution::weights(const Interval& iv, long double t, long double* w, int count) const {
    if (iv.uniform) {
        w[0] = t * iv.invI;
        w[1] = w[0] * t / 2;
        w[2] = w[0] * t * t / 3;
        long double p = w[0] * t * t;
        for (int j = 3; j < count; ++j) {
            p *= t;
            w[j] = p / (j + 1);
        }
        return;
    }
    gauss(kShortRule, bores_, iv, t, w, count);
}

void ExactSolution::shearWeights(const Interval& iv, long double t, long double* sw,
                                 int count) const {
    if (iv.uniform) {
        long double p = extras_[iv.extra].invKGA * t;
        for (int j = 0; j < count; ++j) {
            sw[j] = p / (j + 1);
            p *= t;
        }
        return;
    }
    gaussShear(kShortRule, bores_, iv, t, poisson_, shearModulus_, sw, count);
}

long double ExactSolution::inverseShearAt(const Interval& iv, long double t) const {
    if (iv.uniform) return extras_[iv.extra].invKGA;
    double ratio = 0;
    const long double area = areaAt(bores_, iv, static_cast<double>(t), ratio);
    return 1 / (cowperKappa(poisson_, ratio) * shearModulus_ * area);
}

// On a section of constant size, with W_j = t^(j+1) / ((j + 1) I), the slope and the deflection
// are polynomials in t = z - a: theta = (C - k) - sum m_j t^(j+1) / ((j+1) E I) (+ the shear
// angle), y = (D + C a - g) + (C - k) t - sum m_j t^(j+2) / ((j+1)(j+2) E I) (+ the shear
// deflection, ys(a) + (M(t) - m0) / (kappa G A)).
void ExactSolution::uniformPolynomials(const Interval& iv, Polynomials& out) const {
    const int deg = iv.degree;
    const bool withShear = theory_ == BeamTheory::WithShear;
    const long double flex = iv.invI / e_;
    out.degree = deg;
    for (int p = 0; p < 2; ++p) {
        long double* m = out.m[p];
        coefficients(iv, p, m);
        long double* th = out.teta[p];
        long double* y = out.fi[p];
        th[0] = c_[p] - iv.k[p];
        y[0] = d_[p] + c_[p] * iv.a - iv.g[p];
        y[1] = th[0];
        for (int j = 0; j <= deg; ++j) {
            th[j + 1] = -flex * m[j] / (j + 1);
            y[j + 2] = -flex * m[j] / ((j + 1) * (j + 2));
        }
        if (withShear) {
            const Extra& e = extras_[iv.extra];
            for (int j = 1; j <= deg; ++j) {
                th[j - 1] += e.invKGA * j * m[j];
                y[j] += e.invKGA * m[j];
            }
            y[0] += e.ys[p];
        }
    }
}

[[gnu::always_inline]] inline void ExactSolution::evaluateUniform(const Polynomials& poly,
                                                                  long double t,
                                                                  ExactPoint& out) const {
    const int deg = poly.degree;
    out.Mx = horner(poly.m[0], deg, t);
    out.TetaX = horner(poly.teta[0], deg + 1, t);
    out.FiX = horner(poly.fi[0], deg + 2, t);
    out.My = horner(poly.m[1], deg, t);
    out.TetaY = horner(poly.teta[1], deg + 1, t);
    out.FiY = horner(poly.fi[1], deg + 2, t);
}

// The polynomials serve a section of constant size under more than point loads, or with shear;
// between point loads, bending only, the weights' closed forms are summed as they always were, so
// the results of a shaft of the written kinds stay what they were to the last bit.
bool ExactSolution::byPolynomials(const Interval& iv) const {
    return iv.uniform && (iv.degree != 1 || theory_ == BeamTheory::WithShear);
}

void ExactSolution::evaluate(const Interval& iv, long double z, ExactPoint& point) const {
    const long double t = z - iv.a;
    if (byPolynomials(iv)) {
        Polynomials poly;
        uniformPolynomials(iv, poly);
        evaluateUniform(poly, t, point);
        return;
    }
    const int deg = iv.degree;
    long double w[kMaxWeights];
    weights(iv, t, w, deg + 2);
    const bool withShear = theory_ == BeamTheory::WithShear;
    if (deg == 1 && !withShear) {
        // Between point loads, bending only: the moment is linear (the common case, kept short).
        // Each value goes straight to its place: one copied there would wait for its store.
        const long double w0 = w[0], w1 = w[1], w2 = w[2];
        const auto plane = [&](int p, long double& moment, long double& slope,
                               long double& deflection) {
            const long double m = iv.m[p][0], s = iv.m[p][1];
            const long double kk = iv.k[p] + (m * w0 + s * w1) / e_;
            const long double g =
                iv.g[p] + iv.k[p] * t + (m * (t * w0 - w1) + s * (t * w1 - w2)) / e_;
            moment = m + s * t;
            slope = c_[p] - kk;
            deflection = d_[p] + c_[p] * z - g;
        };
        plane(0, point.Mx, point.TetaX, point.FiX);
        plane(1, point.My, point.TetaY, point.FiY);
        return;
    }
    long double sw[kMaxDegree] = {};
    long double inverseShear = 0;
    if (withShear) {
        shearWeights(iv, t, sw, deg);
        inverseShear = inverseShearAt(iv, t);
    }
    const auto plane = [&](int p, long double& moment, long double& slope,
                           long double& deflection) {
        long double m[kMaxDegree + 1];
        coefficients(iv, p, m);
        long double dk = m[0] * w[0];
        long double dg = m[0] * (t * w[0] - w[1]);
        for (int j = 1; j <= deg; ++j) {
            dk += m[j] * w[j];
            dg += m[j] * (t * w[j] - w[j + 1]);
        }
        const long double kk = iv.k[p] + dk / e_;
        const long double g = iv.g[p] + iv.k[p] * t + dg / e_;
        long double theta = c_[p] - kk;
        long double y = d_[p] + c_[p] * z - g;
        if (withShear) {
            long double ys = 0;
            for (int j = 1; j <= deg; ++j) ys += j * m[j] * sw[j - 1];
            theta += hornerSlope(m, deg, t) * inverseShear;
            y += extras_[iv.extra].ys[p] + ys;
        }
        moment = horner(m, deg, t);
        slope = theta;
        deflection = y;
    };
    plane(0, point.Mx, point.TetaX, point.FiX);
    plane(1, point.My, point.TetaY, point.FiY);
}

// At a support the deflection is its settlement by construction; what the sums leave there is
// rounding.
void ExactSolution::pin(long double z, ExactPoint& point) const {
    const auto it =
        std::lower_bound(bySupportZ_.begin(), bySupportZ_.end(), z - nearLoad(z),
                         [this](std::size_t k, long double v) { return supports_[k].z < v; });
    if (it != bySupportZ_.end() && std::fabs(supports_[*it].z - z) <= nearLoad(z)) {
        point.FiX = supports_[*it].settlement[0];
        point.FiY = supports_[*it].settlement[1];
    }
}

std::size_t ExactSolution::intervalOf(long double z) const {
    const long double snapped = z + nearLoad(z);
    const auto it = std::upper_bound(intervals_.begin(), intervals_.end(), snapped,
                                     [](long double v, const Interval& iv) { return v < iv.b; });
    if (it == intervals_.end()) return intervals_.size() - 1;
    return static_cast<std::size_t>(it - intervals_.begin());
}

ExactPoint ExactSolution::at(long double z) const {
    ExactPoint p;
    evaluate(intervals_[intervalOf(z)], z, p);
    pin(z, p);
    return p;
}

ExactPoint ExactSolution::justLeftOf(long double z) const {
    // The interval ending at z (within the snap of `at`) is the one holding a z that far below.
    const std::size_t k = intervalOf(z - 2 * nearLoad(z));
    ExactPoint p;
    evaluate(intervals_[k], std::min(z, intervals_[k].b), p);
    pin(z, p);
    return p;
}

std::vector<ExactPoint> ExactSolution::atPoints(long double h, std::int64_t n) const {
    std::vector<ExactPoint> out(static_cast<std::size_t>(std::max<std::int64_t>(n, 0)));
    walkPoints(h, n, [&out](std::int64_t first, const ExactPoint* points, std::int64_t count) {
        std::copy(points, points + count, out.begin() + first);
    });
    return out;
}

namespace {

// The points of a walk evaluated at a time, beside a calculation that may be stopped.
constexpr std::int64_t kBatch = 4096;
// Fewer batches than this are walked on the calling thread alone: starting threads would cost
// more than they save.
constexpr std::int64_t kLeastSharedBatches = 16;
// More threads than this gain little: the walk then waits for memory, and on a busy machine for
// the threads themselves.
constexpr unsigned kMostWalkThreads = 8;

}  // namespace

// Evaluated into `batch`, then checked there once stored: a value read back at once waits for its
// store.
void ExactSolution::evaluateBatch(long double h, std::int64_t first, std::int64_t count,
                                  ExactPoint* batch) const {
    atPoints(h, first, count, batch);
    const long double limit = Real48::maxValue();
    // The largest of the six beyond the limit, as std::max takes them: a NaN first, or any
    // value beyond the limit, is refused (a NaN after the first is passed over by the max).
    const auto beyond = [limit](long double v) { return std::fabs(v) > limit; };
    for (std::int64_t i = 0; i < count; ++i) {
        const ExactPoint& p = batch[i];
        if (!(std::fabs(p.Mx) <= limit) || beyond(p.TetaX) || beyond(p.FiX) || beyond(p.My) ||
            beyond(p.TetaY) || beyond(p.FiY)) {
            throw EMathError(Message(Msg::Overflow));
        }
    }
}

void ExactSolution::walkPoints(
    long double h, std::int64_t n,
    const std::function<void(std::int64_t, const ExactPoint*, std::int64_t)>& take) const {
    std::vector<ExactPoint> batch(static_cast<std::size_t>(std::clamp<std::int64_t>(n, 0, kBatch)));
    for (std::int64_t first = 0; first < n; first += kBatch) {
        reachedPoint(first, n);
        const std::int64_t count = std::min(kBatch, n - first);
        evaluateBatch(h, first, count, batch.data());
        take(first, batch.data(), count);
    }
}

void ExactSolution::walkPointsShared(
    long double h, std::int64_t n, int slots,
    const std::function<void(int, std::int64_t, const ExactPoint*, std::int64_t)>& read,
    const std::function<void(int)>& merge) const {
    const std::int64_t total = (std::max<std::int64_t>(n, 0) + kBatch - 1) / kBatch;
    // The helpers come out of the process's spare processors, shared with the shafts calculated
    // beside this one.
    const std::int64_t wanted =
        std::min<std::int64_t>({static_cast<std::int64_t>(kMostWalkThreads), slots, total});
    const SpareProcessors spare(total < kLeastSharedBatches ? 0 : static_cast<int>(wanted - 1));
    const std::int64_t threads = 1 + spare.count();
    if (threads <= 1) {
        walkPoints(h, n, [&](std::int64_t first, const ExactPoint* points, std::int64_t count) {
            read(0, first, points, count);
            merge(0);
        });
        return;
    }

    // The walk goes in rounds of up to `slots` batches: the threads (the calling one among them)
    // take the round's batches one by one, and once all are read the calling thread merges them
    // in order. Every thread meets the others at the barrier before a round and after it.
    struct Round {
        std::int64_t firstBatch = 0, count = 0;
        std::atomic<std::int64_t> next{0};
        bool quit = false;
    } round;
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(slots));
    std::barrier meet(static_cast<std::ptrdiff_t>(threads));
    const auto work = [&](std::vector<ExactPoint>& batch) {
        for (std::int64_t k = round.next++; k < round.count; k = round.next++) {
            const std::int64_t first = (round.firstBatch + k) * kBatch;
            const std::int64_t count = std::min(kBatch, n - first);
            try {
                evaluateBatch(h, first, count, batch.data());
                read(static_cast<int>(k), first, batch.data(), count);
            } catch (...) {
                failures[static_cast<std::size_t>(k)] = std::current_exception();
            }
        }
    };
    // Each thread's own batch of points, the calling thread's first.
    std::vector<std::vector<ExactPoint>> batches(static_cast<std::size_t>(threads),
                                                 std::vector<ExactPoint>(kBatch));
    std::vector<std::jthread> pool;
    pool.reserve(static_cast<std::size_t>(threads - 1));
    const auto finish = [&] {
        round.quit = true;
        meet.arrive_and_wait();
        pool.clear();
    };
    for (std::int64_t t = 1; t < threads; ++t) {
        try {
            pool.emplace_back([&, t] {
                for (;;) {
                    meet.arrive_and_wait();
                    if (round.quit) return;
                    work(batches[static_cast<std::size_t>(t)]);
                    meet.arrive_and_wait();
                }
            });
        } catch (const std::system_error&) {
            // No more threads to be had: the walk goes on with those it has.
            meet.arrive_and_drop();
        }
    }
    try {
        for (std::int64_t b = 0; b < total; b += slots) {
            reachedPoint(b * kBatch, n);
            stopIfRequested();
            round.firstBatch = b;
            round.count = std::min<std::int64_t>(slots, total - b);
            round.next = 0;
            meet.arrive_and_wait();
            work(batches[0]);
            meet.arrive_and_wait();
            for (std::int64_t k = 0; k < round.count; ++k) {
                if (failures[static_cast<std::size_t>(k)]) {
                    std::rethrow_exception(failures[static_cast<std::size_t>(k)]);
                }
                merge(static_cast<int>(k));
            }
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

template <class Position>
void ExactSolution::evaluateAlong(std::int64_t count, const Position& position,
                                  ExactPoint* out) const {
    if (count <= 0) return;
    // The interval and the next support not yet passed at the first position, then carried along.
    const long double z0 = position(0);
    std::size_t iv = intervalOf(z0);
    std::size_t support = static_cast<std::size_t>(
        std::lower_bound(bySupportZ_.begin(), bySupportZ_.end(), z0 - nearLoad(z0),
                         [this](std::size_t k, long double v) { return supports_[k].z < v; }) -
        bySupportZ_.begin());
    // The polynomials of the uniform interval the positions are in, formed once for all of them.
    Polynomials poly;
    std::size_t polyOf = intervals_.size();
    for (std::int64_t k = 0; k < count; ++k) {
        if ((k & 4095) == 0) stopIfRequested();
        const long double z = position(k);
        const long double near = nearLoad(z);
        while (iv + 1 < intervals_.size() && !(z + near < intervals_[iv].b)) ++iv;
        const Interval& here = intervals_[iv];
        ExactPoint& p = out[k];
        if (byPolynomials(here)) {
            if (polyOf != iv) {
                uniformPolynomials(here, poly);
                polyOf = iv;
            }
            evaluateUniform(poly, z - here.a, p);
        } else {
            evaluate(here, z, p);
        }
        // The supports in the order of their positions, the next one not yet passed.
        while (support < bySupportZ_.size() && supports_[bySupportZ_[support]].z < z - near) {
            ++support;
        }
        if (support < bySupportZ_.size() &&
            std::fabs(supports_[bySupportZ_[support]].z - z) <= near) {
            p.FiX = supports_[bySupportZ_[support]].settlement[0];
            p.FiY = supports_[bySupportZ_[support]].settlement[1];
        }
    }
}

void ExactSolution::atPoints(long double h, std::int64_t first, std::int64_t count,
                             ExactPoint* out) const {
    evaluateAlong(
        count, [h, first](std::int64_t k) { return static_cast<long double>(first + k) * h; }, out);
}

void ExactSolution::atPositions(const long double* z, std::size_t count, ExactPoint* out) const {
    evaluateAlong(
        static_cast<std::int64_t>(count),
        [z](std::int64_t k) { return z[static_cast<std::size_t>(k)]; }, out);
}

std::vector<long double> ExactSolution::areaBetween(const std::vector<long double>& cuts) const {
    std::vector<long double> out(cuts.size() > 1 ? cuts.size() - 1 : 0);
    if (out.empty() || intervals_.empty()) return out;
    // The area on an interval as a0 + a1 u + a2 u^2 with u from its start.
    const auto integral = [this](const Interval& iv, long double u0, long double u1) {
        long double a0 = iv.da * iv.da, a1 = 2 * iv.da * iv.dd, a2 = iv.dd * iv.dd;
        for (std::uint32_t k = 0; k < iv.boreCount; ++k) {
            const Bore& b = bores_[iv.boreFirst + k];
            a0 -= b.da * b.da;
            a1 -= 2 * b.da * b.dd;
            a2 -= b.dd * b.dd;
        }
        const auto primitive = [&](long double u) { return u * (a0 + u * (a1 / 2 + u * a2 / 3)); };
        return (primitive(u1) - primitive(u0)) * kPiL / 4;
    };
    std::size_t iv = static_cast<std::size_t>(
        std::upper_bound(intervals_.begin(), intervals_.end(), cuts.front(),
                         [](long double v, const Interval& x) { return v < x.b; }) -
        intervals_.begin());
    for (std::size_t k = 0; k < out.size(); ++k) {
        const long double from = cuts[k], to = cuts[k + 1];
        long double sum = 0;
        for (long double a = from; a < to;) {
            if (iv >= intervals_.size()) break;
            const Interval& here = intervals_[iv];
            const long double b = std::min(to, here.b);
            if (b > a) sum += integral(here, a - here.a, b - here.a);
            if (here.b <= to) {
                ++iv;
            } else {
                break;
            }
            a = b;
        }
        out[k] = sum;
    }
    return out;
}

ShearPoint ExactSolution::shearAt(long double z) const {
    const Interval& iv = intervals_[intervalOf(z)];
    const long double t = z - iv.a;
    ShearPoint out;
    long double m[kMaxDegree + 1];
    coefficients(iv, 0, m);
    out.Qx = -hornerSlope(m, iv.degree, t);
    coefficients(iv, 1, m);
    out.Qy = -hornerSlope(m, iv.degree, t);
    if (theory_ == BeamTheory::WithShear) {
        const long double inverseShear = inverseShearAt(iv, t);
        out.gammaX = -out.Qx * inverseShear;
        out.gammaY = -out.Qy * inverseShear;
    }
    return out;
}

SectionPoint ExactSolution::sectionAt(long double z) const {
    const Interval& iv = intervals_[intervalOf(z)];
    const long double t = z - iv.a;
    SectionPoint out;
    out.diameter = iv.da + iv.dd * t;
    long double d2 = out.diameter * out.diameter, d4 = d2 * d2;
    for (std::uint32_t k = 0; k < iv.boreCount; ++k) {
        const Bore& b = bores_[iv.boreFirst + k];
        const long double d = b.da + b.dd * t;
        d2 -= d * d;
        d4 -= d * d * d * d;
    }
    out.area = d2 * kPiL / 4;
    out.inertia = d4 * kPiL / 64;
    return out;
}

std::vector<long double> ExactSolution::breakpoints() const {
    std::vector<long double> out;
    out.reserve(intervals_.size() + 1);
    for (const Interval& iv : intervals_) out.push_back(iv.a);
    out.push_back(intervals_.empty() ? 0 : intervals_.back().b);
    return out;
}

void ExactSolution::cumulative(long double z, long double c[4]) const {
    const auto it = std::upper_bound(intervals_.begin(), intervals_.end(), z,
                                     [](long double v, const Interval& iv) { return v < iv.b; });
    const std::size_t i = it == intervals_.end()
                              ? intervals_.size() - 1
                              : static_cast<std::size_t>(it - intervals_.begin());
    const Interval& iv = intervals_[i];
    const long double t = z - iv.a, p = iv.a - za_;
    for (int j = 0; j < 4; ++j) c[j] = cumulative_[i][static_cast<std::size_t>(j)];
    if (t == 0) return;
    long double w[3];
    weights(iv, t, w, 3);
    c[0] += w[0] / e_;
    c[1] += (p * w[0] + w[1]) / e_;
    c[2] += (p * p * w[0] + 2 * p * w[1] + w[2]) / e_;
    if (theory_ == BeamTheory::WithShear) {
        long double sw[1];
        shearWeights(iv, t, sw, 1);
        c[3] += sw[0];
    }
}

// The base is the beam on A and B alone. A force of 1 N at z1 (v1 = z1 - za from A, span L) gives
// the moment, as a linear function alpha + beta v piece by piece,
//   -(v - v1) from v1 on, + (L - v1) / L * v from A on, + v1 / L * (v - L) from B on,
// and the shear force 1 from v1, -(L - v1) / L from A, -v1 / L from B. The deflection at z2 is the
// integral of m1 m2 / (E I) (and of Q1 Q2 / (kappa G A) with shear) over the pieces between the
// four positions, plus the give of elastic supports A and B along the line between them.
long double ExactSolution::baseInfluence(long double z1, long double z2) const {
    const long double span = zb_ - za_;
    struct Unit {
        long double z, v;
    };
    const Unit u1{z1, z1 - za_}, u2{z2, z2 - za_};
    const auto moment = [span](const Unit& u, long double v, long double& alpha,
                               long double& beta) {
        alpha = 0;
        beta = 0;
        if (v >= u.v) {
            alpha += u.v;
            beta -= 1;
        }
        if (v >= 0) beta += (span - u.v) / span;
        if (v >= span) {
            alpha -= u.v;
            beta += u.v / span;
        }
    };
    const auto shearForce = [span](const Unit& u, long double v) {
        long double q = 0;
        if (v >= u.v) q += 1;
        if (v >= 0) q -= (span - u.v) / span;
        if (v >= span) q -= u.v / span;
        return q;
    };
    std::array<long double, 4> ends{z1, z2, za_, zb_};
    std::sort(ends.begin(), ends.end());
    long double total = 0;
    long double lower[4];
    cumulative(ends[0], lower);
    for (std::size_t k = 0; k + 1 < ends.size(); ++k) {
        long double upper[4];
        cumulative(ends[k + 1], upper);
        if (ends[k + 1] > ends[k]) {
            const long double v = (ends[k] + ends[k + 1]) / 2 - za_;
            long double a1, b1, a2, b2;
            moment(u1, v, a1, b1);
            moment(u2, v, a2, b2);
            total += a1 * a2 * (upper[0] - lower[0]) + (a1 * b2 + a2 * b1) * (upper[1] - lower[1]) +
                     b1 * b2 * (upper[2] - lower[2]);
            if (theory_ == BeamTheory::WithShear) {
                total += shearForce(u1, v) * shearForce(u2, v) * (upper[3] - lower[3]);
            }
        }
        std::copy(upper, upper + 4, lower);
    }
    const SupportResult& a = supports_[a_];
    const SupportResult& b = supports_[b_];
    if (a.stiffness) total += (zb_ - z1) * (zb_ - z2) / (span * span * *a.stiffness);
    if (b.stiffness) total += (z1 - za_) * (z2 - za_) / (span * span * *b.stiffness);
    return total;
}

long double ExactSolution::influence(long double z1, long double z2) const {
    long double total = baseInfluence(z1, z2);
    const std::size_t n = further_.size();
    if (n == 0) return total;
    std::vector<long double> b1(n), b2(n);
    for (std::size_t j = 0; j < n; ++j) {
        const long double zj = supports_[further_[j]].z;
        b1[j] = baseInfluence(zj, z1);
        b2[j] = baseInfluence(zj, z2);
    }
    forward(factor_, n, b1);
    forward(factor_, n, b2);
    for (std::size_t j = 0; j < n; ++j) total -= b1[j] * b2[j];
    return total;
}

ExactSolution solveBeam(const BeamInput& in, BeamTheory theory) {
    ExactSolution s;
    BeamBuilder(in, s).build(theory);
    return s;
}

}  // namespace kordel
