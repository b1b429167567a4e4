// The integration as it stood before its passes were fused: a frozen copy, with the rounding
// rule it used, kept as the reference that the fast integration must agree with byte for byte on
// any shaft (IntegrateAgainstReferenceTest). Not to be improved: its worth is that it does not
// change.
#include "tests/solver/reference/ReferenceIntegrate.h"

#include "model/ElementBlame.h"
#include "solver/Calculation.h"
#include "solver/Scheme.h"
#include "solver/Stop.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace kordel::reference {

namespace {
namespace detail {
// Dekker's split at 24 bits leaves the 40 leading bits of the 64-bit mantissa, at 23 bits 41.
inline constexpr long double kSplit40 = 16777217.0L;  // 2^24 + 1
inline constexpr long double kSplit41 = 8388609.0L;   // 2^23 + 1
inline constexpr long double kSmallest = 0x1p-128L;   // below this the six-byte real stores zero

// The bits of a double that x87 rounded v to (53 significant bits, to nearest even): a v of
// exactly 41 significant bits (halfway between two six-byte reals) is among those with the 13
// fraction bits below the six-byte real's reading 1 0000 0000 0000, and a v below 2^-128 has an
// exponent below that of 2^-128. Both are rare; everything else needs no more than the split.
inline constexpr std::uint64_t kBelowFraction = (std::uint64_t{1} << 13) - 1;
inline constexpr std::uint64_t kHalfUnit = std::uint64_t{1} << 12;
inline constexpr std::uint64_t kSmallestExponent = 1023 - 128;
inline bool mayBeTieOrTiny(double nearest) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &nearest, 8);
    return (bits & kBelowFraction) == kHalfUnit || ((bits >> 52) & 0x7FFU) < kSmallestExponent;
}

// The rare cases, checked exactly: below 2^-128 zero; a value of exactly 41 significant bits
// lies halfway between two six-byte reals, which the split `nearest` rounded to either; a tie
// goes away from zero.
[[gnu::noinline]] inline long double exactStoredValue(long double v, long double nearest) {
    if (std::fabs(nearest) < kSmallest) return 0.0L;
    const long double g41 = kSplit41 * v;
    const long double r41 = g41 - (g41 - v);
    if (r41 == v && nearest != v) {
        return std::fabs(nearest) < std::fabs(v) ? nearest + 2.0L * (v - nearest) : nearest;
    }
    return nearest;
}
}  // namespace detail

/// Real48(v).value() for every v within the six-byte range (round to nearest, ties away from
/// zero; below 2^-128 zero), without leaving the floating-point registers. Beyond the range the
/// caller's Real48 store throws as usual (Real48::fromExact(double(result)) too). The result has
/// at most 40 significant bits, so a double holds it exactly when it is within the range. Needs
/// the x87 precision control at 64 bits and the rounding mode to nearest, the defaults of the
/// platform.
inline long double storedValue(long double v) {
    const double nearest = static_cast<double>(v);  // an 8-byte store, checked by integer ops
    const long double g = detail::kSplit40 * v;
    const long double r = g - (g - v);
    if (detail::mayBeTieOrTiny(nearest)) [[unlikely]]
        return detail::exactStoredValue(v, r);
    return r;
}

using Field = Real48 TshemPoint::*;

// The checked point of a position (the calculation has already refused any position outside).
std::int64_t checkedPoint(long double z, long double h, std::int64_t n) {
    const std::int64_t k = pointOf(z, h);
    if (k < 0 || k >= n) throw EListError(k);
    return k;
}

template <Field F>
void lump(TshemPoint* p, std::int64_t n, long double h, const TforceRec& force) {
    Real48& slot = p[checkedPoint(force.Z, h, n)].*F;
    slot = slot + force.Value;
}

// Keeps a double in memory, read from there at each use inside a loop: x87 multiplies or adds a
// double in memory as cheaply as a register, where the compiler, short of x87 registers, would hold
// the value converted in an 80-bit spill slot, which is slow to load. Emits no instruction.
inline void fromMemory(double& v) { asm("" : "+m"(v)); }

// Values are worked out a batch at a time and only then stored: storing reads the extended value
// back from memory, which is slow while the store that wrote it is still in flight.
constexpr std::int64_t kBatch = 128;

// p[j].*M := value(j) for j in [from, to), value(j) in extended precision.
template <Field M, class Value>
void storeRange(TshemPoint* p, std::int64_t from, std::int64_t to, const Value& value) {
    long double buffer[kBatch];
    for (std::int64_t j0 = from; j0 < to; j0 += kBatch) {
        stopIfRequested();
        const std::int64_t count = std::min(kBatch, to - j0);
        for (std::int64_t t = 0; t < count; ++t) buffer[t] = value(j0 + t);
        for (std::int64_t t = 0; t < count; ++t) p[j0 + t].*M = buffer[t];
    }
}

// Step 3 for one moment: its value added from its point to the last one.
template <Field M>
void addMoment(TshemPoint* p, std::int64_t n, std::int64_t k, long double value) {
    storeRange<M>(p, k, n, [p, value](std::int64_t j) { return (p[j].*M) + value; });
}

// Steps 4 and 5: M(j) := M(j) - F * (j - i) * h for every loaded point i and every j >= i.
template <Field F, Field M>
void forceMoments(TshemPoint* p, std::int64_t n, long double h) {
    for (std::int64_t i = 0; i < n; ++i) {
        if ((p[i].*F).isZero()) continue;
        const long double force = p[i].*F;
        storeRange<M>(p, i, n, [p, i, h, force](std::int64_t j) {
            return (p[j].*M) - force * static_cast<long double>(j - i) * h;
        });
    }
}

// A load acting on the moments of one plane from point `from` on: a concentrated moment adds
// `value`; a lumped force subtracts value * (j - from) * h. The value is a six-byte real's, which
// a double holds exactly and x87 loads faster than an extended one.
struct PlaneLoad {
    std::int64_t from;
    double value;
};

// The moments' part of a point's sequence of updates, from a start of zero: the same at every point
// with the same concentrated moments at or left of it, so worked out once per such stretch.
// Stretch k begins at starts[k] (the first at 0) and holds values[k].
struct MomentStretches {
    std::vector<std::int64_t> starts;
    std::vector<double> values;
};

// The moments' updates of one point from `m`, in list order, each rounded as it is stored.
long double momentUpdates(long double m, std::int64_t j, const std::vector<PlaneLoad>& moments) {
    for (const PlaneLoad& l : moments) {
        if (l.from <= j) m = storedValue(m + l.value);
    }
    return m;
}

MomentStretches momentStretches(const std::vector<PlaneLoad>& moments) {
    MomentStretches s;
    s.starts.push_back(0);
    for (const PlaneLoad& l : moments) s.starts.push_back(std::max<std::int64_t>(l.from, 0));
    std::sort(s.starts.begin(), s.starts.end());
    s.starts.erase(std::unique(s.starts.begin(), s.starts.end()), s.starts.end());
    for (const std::int64_t start : s.starts) {
        s.values.push_back(static_cast<double>(momentUpdates(0.0L, start, moments)));
    }
    return s;
}

// Steps 3 to 5 for one plane in a single pass: for every point j the same stored sequence of
// updates as the step-by-step passes (the moments in list order, then the lumped forces from the
// left), each rounded as it would be stored, and the point's moment stored once. A batch of
// points takes one update after the other, so that the points' updates overlap in the processor;
// between the updates each moment waits as a double, which holds a rounded value exactly. Needs
// a bound on every partial sum within the six-byte range, so that no intermediate store could
// have overflowed.
// Below this many points a force's value (40 significant bits) times a point distance (fewer than
// 24) is exact in the 64-bit mantissa, which the running lever below relies on. The calculation
// refuses any larger scheme.
constexpr std::int64_t kExactLevers = std::int64_t{1} << 24;
static_assert(kMaxPoints < kExactLevers, "the running lever of planeMoments needs exact products");

template <Field M>
void planeMoments(TshemPoint* p, std::int64_t n, long double h,
                  const std::vector<PlaneLoad>& moments, const std::vector<PlaneLoad>& forces) {
    auto step = static_cast<double>(h);  // a six-byte real's value: exact
    const MomentStretches stretches = momentStretches(moments);
    std::size_t stretch = 0;
    double buffer[kBatch];
    for (std::int64_t j0 = 0; j0 < n; j0 += kBatch) {
        stopIfRequested();
        const std::int64_t count = std::min(kBatch, n - j0);
        for (std::int64_t t = 0; t < count; ++t) {
            const std::int64_t j = j0 + t;
            while (stretch + 1 < stretches.starts.size() && stretches.starts[stretch + 1] <= j) {
                ++stretch;
            }
            const Real48 start = p[j].*M;
            buffer[t] = start.isZero() ? stretches.values[stretch]
                                       : static_cast<double>(momentUpdates(start, j, moments));
        }
        for (const PlaneLoad& f : forces) {
            if (f.from >= j0 + count) break;  // the forces come from the left
            double value = f.value;
            const std::int64_t t0 = std::max<std::int64_t>(f.from - j0, 0);
            // value * (j - from) is exact, so carried on by adding the value once a point.
            long double lever = value * static_cast<long double>(j0 + t0 - f.from);
            for (std::int64_t t = t0; t < count; ++t) {
                fromMemory(value);
                fromMemory(step);
                const long double before = buffer[t];
                buffer[t] = static_cast<double>(storedValue(before - lever * step));
                lever += value;
            }
        }
        for (std::int64_t t = 0; t < count; ++t) p[j0 + t].*M = Real48::fromExact(buffer[t]);
    }
}

// The lumped forces of one plane, from the left, with the largest moment they can build up.
template <Field F>
std::vector<PlaneLoad> lumpedForces(const TshemPoint* p, std::int64_t n, long double h,
                                    long double& bound) {
    std::vector<PlaneLoad> loads;
    for (std::int64_t i = 0; i < n; ++i) {
        if ((p[i].*F).isZero()) continue;
        const double f = (p[i].*F).exactDouble();
        loads.push_back(PlaneLoad{i, f});
        bound += std::fabs(f) * static_cast<long double>(n) * h;
    }
    return loads;
}

// The last part of steps 8 and 9: every slope turned by the angle of the straight line through the
// two support deflections, and that line taken off every deflection, in one pass over the points.
template <Field Teta, Field Fi>
void correctToSupports(TshemPoint* p, std::int64_t n, long double h, Real48 Za, Real48 Zb) {
    const std::int64_t kA = checkedPoint(Za, h, n);
    const std::int64_t kB = checkedPoint(Zb, h, n);
    const Real48 yA = p[kA].*Fi;
    const Real48 phi = std::atan(((p[kB].*Fi) - yA) / (Zb - Za));
    const long double fiA = yA;
    const long double angle = phi;
    const long double startA = Za / h;
    long double tetas[kBatch];
    long double fis[kBatch];
    for (std::int64_t i0 = 0; i0 < n; i0 += kBatch) {
        const std::int64_t count = std::min(kBatch, n - i0);
        for (std::int64_t t = 0; t < count; ++t) {
            const TshemPoint& pt = p[i0 + t];
            tetas[t] = (pt.*Teta) - angle;
            fis[t] = ((pt.*Fi) - fiA) - angle * (static_cast<long double>(i0 + t) - startA) * h;
        }
        for (std::int64_t t = 0; t < count; ++t) {
            p[i0 + t].*Teta = tetas[t];
            p[i0 + t].*Fi = fis[t];
        }
    }
}

// Steps 8 and 9: running integration with the weights h/3, 2h/3, 4h/3, 2h/3 ..., then the
// correction to zero deflection at both supports. Each step goes on with the value just stored,
// taken from the registers (storedValue) rather than back from the stored bytes.
template <Field M, Field Teta, Field Fi>
void integratePlane(TshemPoint* p, std::int64_t n, long double h, double e,
                    const WorkingValues& w) {
    const Real48 a = h * kOneThird;
    const Real48 b = a * 2;
    const Real48 c = a * 4;
    const double wb = b.exactDouble();
    const double wc = c.exactDouble();

    const long double kappa0 = (p[0].*M) / (e * p[0].Inertia);
    p[0].*Teta = kappa0 * a;
    p[0].*Fi = (p[0].*Teta) * a;
    long double teta = p[0].*Teta;
    long double fi = p[0].*Fi;
    bool flag = true;
    double tetas[kBatch];  // stored values, which doubles hold exactly
    double fis[kBatch];
    // The vertical plane is integrated first: the two planes make the stage's points.
    constexpr std::int64_t plane = Teta == &TshemPoint::TetaX ? 0 : 1;
    for (std::int64_t i0 = 1; i0 < n; i0 += kBatch) {
        stopIfRequested();
        reachedPoint(plane * n + i0, 2 * n);
        const std::int64_t count = std::min(kBatch, n - i0);
        for (std::int64_t t = 0; t < count; ++t) {
            const TshemPoint& pt = p[i0 + t];
            const long double weight = flag ? wb : wc;
            const long double kappa = (pt.*M) / (e * pt.Inertia);
            teta = storedValue(teta - kappa * weight);
            tetas[t] = static_cast<double>(teta);
            fi = storedValue(fi + teta * weight);
            fis[t] = static_cast<double>(fi);
            flag = !flag;
        }
        for (std::int64_t t = 0; t < count; ++t) {
            p[i0 + t].*Teta = Real48::fromExact(tetas[t]);
            p[i0 + t].*Fi = Real48::fromExact(fis[t]);
        }
    }

    correctToSupports<Teta, Fi>(p, n, h, w.Za, w.Zb);
}

// Steps 1 and 2: the forces, then the four reactions, as ordinary lumped forces from here on.
void lumpLoads(TshemPoint* p, std::int64_t n, long double h, const treact& react,
               const Tforces& forces) {
    for (const TforceRec& f : forces) {
        if (isHorizontal(f.Plane)) {
            lump<&TshemPoint::Fy>(p, n, h, f);
        } else {
            lump<&TshemPoint::Fx>(p, n, h, f);
        }
    }
    lump<&TshemPoint::Fy>(p, n, h, react.Ray);
    lump<&TshemPoint::Fy>(p, n, h, react.Rby);
    lump<&TshemPoint::Fx>(p, n, h, react.Rax);
    lump<&TshemPoint::Fx>(p, n, h, react.Rbx);
}

// The loads on one plane's moments, from the left, with the largest moment they can build up.
struct PlaneLoads {
    std::vector<PlaneLoad> moments;
    std::vector<PlaneLoad> forces;
    long double bound = 0;
};

// The point of a concentrated moment, or -1 for one beyond the last point (no effect).
std::int64_t momentPoint(const TmiRec& m, std::int64_t n, long double h) {
    if (m.Z / h >= static_cast<long double>(n)) return -1;
    const std::int64_t k = pointOf(m.Z, h);
    if (k < 0) throw EListError(k);
    return k < n ? k : -1;
}

// Steps 3 to 5: the concentrated moments from their point to the right end, then the moments of
// the lumped forces, horizontal plane first. Far inside the range (by a factor of 2^8 for the
// roundings), a single pass per plane gives the same stored values; otherwise the passes run one
// by one and a store that overflows fails where it happens.
void bendingMoments(TshemPoint* p, std::int64_t n, long double h, const Tmi& moments) {
    PlaneLoads x;
    PlaneLoads y;
    for (const TmiRec& m : moments) {
        const std::int64_t k = momentPoint(m, n, h);
        if (k < 0) continue;
        PlaneLoads& plane = isHorizontal(m.Plane) ? y : x;
        plane.moments.push_back(PlaneLoad{k, m.Value.exactDouble()});
        plane.bound += std::fabs(m.Value);
    }
    y.forces = lumpedForces<&TshemPoint::Fy>(p, n, h, y.bound);
    x.forces = lumpedForces<&TshemPoint::Fx>(p, n, h, x.bound);
    constexpr long double kSafe = 0x1p119L;
    if (x.bound < kSafe && y.bound < kSafe) {
        planeMoments<&TshemPoint::My>(p, n, h, y.moments, y.forces);
        planeMoments<&TshemPoint::Mx>(p, n, h, x.moments, x.forces);
        return;
    }
    for (const TmiRec& m : moments) {
        const std::int64_t k = momentPoint(m, n, h);
        if (k < 0) continue;
        if (isHorizontal(m.Plane)) {
            addMoment<&TshemPoint::My>(p, n, k, m.Value);
        } else {
            addMoment<&TshemPoint::Mx>(p, n, k, m.Value);
        }
    }
    forceMoments<&TshemPoint::Fy, &TshemPoint::My>(p, n, h);
    forceMoments<&TshemPoint::Fx, &TshemPoint::Mx>(p, n, h);
}

// Step 6: section properties of the segments, each over its cumulative point range.
void segmentInertia(TshemPoint* p, std::int64_t n, long double h, const Tcilinders& segments) {
    const std::vector<SegmentSpan> spans = segmentSpans(segments, h);
    for (std::size_t k = 0; k < spans.size(); ++k) {
        const ElementBlame blame(Msg::KindSegment, static_cast<int>(k));
        const TcilinderRec& c = segments[k];
        const SegmentSpan& s = spans[k];
        if (s.first < 0 || s.end > n) throw EListError(s.end - 1);
        if (c.D1 == c.D2) {
            const Real48 inertia = circleInertia(c.D1);
            for (std::int64_t i = s.first; i < s.end; ++i) p[i].Inertia = inertia;
        } else {
            storeRange<&TshemPoint::Inertia>(p, s.first, s.end, [&c, &s, h](std::int64_t i) {
                return circleInertia(segmentDiameter(c, s.slope, i - s.first, h));
            });
        }
    }
}

// Step 7: the bores' inertia taken off whatever the points hold.
void boreInertia(TshemPoint* p, std::int64_t n, long double h, const totver& bores) {
    if (bores.empty()) return;
    for (const TotverRec& b : bores) {
        const BoreSpan s = boreSpanOf(b, h);
        if (s.first > s.last) continue;
        if (s.first < 0) throw EListError(s.first);
        if (s.last >= n) throw EListError(s.last);
        const bool straight = b.D1 == b.D2;
        const long double full = circleInertia(b.D1);
        storeRange<&TshemPoint::Inertia>(p, s.first, s.last + 1, [&](std::int64_t i) {
            const long double hole =
                straight ? full : circleInertia(boreDiameter(b, s.slope, i, h));
            return p[i].Inertia - hole;
        });
    }
    for (std::int64_t i = 0; i < n; ++i) {
        if (p[i].Inertia <= 0.0L) throw ESolveError(Message(Msg::BoreNotSmaller));
    }
}

}  // namespace

void referenceIntegrate(Tshem& shem, const treact& react, const Shaft& shaft,
                        const WorkingValues& working, Real48 ModulUpr) {
    TshemPoint* const p = shem.records().data();
    const std::int64_t n = shem.count();
    const long double h = shem.step;
    if (n <= 0) return;

    lumpLoads(p, n, h, react, shaft.Forces);   // 1, 2
    bendingMoments(p, n, h, shaft.Mi);         // 3 to 5
    segmentInertia(p, n, h, shaft.Cilinders);  // 6
    boreInertia(p, n, h, shaft.Otver);         // 7
    // 8, 9. Vertical plane, then horizontal plane.
    const double e = ModulUpr.exactDouble();  // as doubles, the loops take them from memory
    integratePlane<&TshemPoint::Mx, &TshemPoint::TetaX, &TshemPoint::FiX>(p, n, h, e, working);
    integratePlane<&TshemPoint::My, &TshemPoint::TetaY, &TshemPoint::FiY>(p, n, h, e, working);
}

}  // namespace kordel::reference
