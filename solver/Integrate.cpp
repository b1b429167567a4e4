// The nine steps of the integration. The force-moment passes (one pass over the rest of the
// scheme per loaded point) and the plane integrations dominate at fine steps; they run over raw
// point storage with the plane's fields fixed at compile time.
#include "solver/Integrate.h"

#include <cmath>

#include "solver/Scheme.h"

namespace kordel {

namespace {

using Field = Real48 TshemPoint::*;

// The checked point of a position (the calculation has already refused any position outside).
std::int64_t checkedPoint(long double z, long double h, std::int64_t n) {
    const std::int64_t k = PointOf(z, h);
    if (k < 0 || k >= n) throw EListError(k);
    return k;
}

template <Field F>
void lump(TshemPoint* p, std::int64_t n, long double h, const TforceRec& force) {
    Real48& slot = p[checkedPoint(force.Z, h, n)].*F;
    slot = slot + force.Value;
}

// Step 3 for one moment: its value added from its point to the last one.
template <Field M>
void addMoment(TshemPoint* p, std::int64_t n, std::int64_t k, long double value) {
    for (std::int64_t j = k; j < n; ++j) {
        Real48& m = p[j].*M;
        m = m + value;
    }
}

// Steps 4 and 5: M(j) := M(j) - F * (j - i) * h for every loaded point i and every j >= i.
template <Field F, Field M>
void forceMoments(TshemPoint* p, std::int64_t n, long double h) {
    for (std::int64_t i = 0; i < n; ++i) {
        if ((p[i].*F).isZero()) continue;
        const long double force = p[i].*F;
        for (std::int64_t j = i; j < n; ++j) {
            Real48& m = p[j].*M;
            m = m - force * static_cast<long double>(j - i) * h;
        }
    }
}

// Steps 8 and 9: running integration with the weights h/3, 2h/3, 4h/3, 2h/3 ..., then the
// correction to zero deflection at both supports.
template <Field M, Field Teta, Field Fi>
void integratePlane(TshemPoint* p, std::int64_t n, long double h, long double e) {
    const Real48 a = h * kOneThird;
    const Real48 b = a * 2;
    const Real48 c = a * 4;
    const long double wb = b;
    const long double wc = c;

    long double kappa = (p[0].*M) / (e * p[0].Inertia);
    p[0].*Teta = kappa * a;
    p[0].*Fi = (p[0].*Teta) * a;
    long double teta = p[0].*Teta;
    long double fi = p[0].*Fi;
    bool flag = true;
    for (std::int64_t i = 1; i < n; ++i) {
        const long double w = flag ? wb : wc;
        kappa = (p[i].*M) / (e * p[i].Inertia);
        Real48& t = p[i].*Teta;
        t = teta - kappa * w;
        teta = t;
        Real48& y = p[i].*Fi;
        y = fi + teta * w;
        fi = y;
        flag = !flag;
    }

    const std::int64_t kA = checkedPoint(Za, h, n);
    const std::int64_t kB = checkedPoint(Zb, h, n);
    const Real48 yA = p[kA].*Fi;
    const Real48 phi = std::atan(((p[kB].*Fi) - yA) / (Zb - Za));
    const long double fiA = yA;
    const long double angle = phi;
    const long double startA = Za / h;
    for (std::int64_t i = 0; i < n; ++i) {
        Real48& t = p[i].*Teta;
        t = t - angle;
        Real48& y = p[i].*Fi;
        y = (y - fiA) - angle * (static_cast<long double>(i) - startA) * h;
    }
}

}  // namespace

void Integrate(Tshem& shem, const treact& react) {
    TshemPoint* const p = shem.records().data();
    const std::int64_t n = shem.Count();
    const long double h = Shag;
    if (n <= 0) return;

    // 1. Forces onto their points.
    if (Forces) {
        for (const TforceRec& f : *Forces) {
            if (isHorizontal(f.Plane)) {
                lump<&TshemPoint::Fy>(p, n, h, f);
            } else {
                lump<&TshemPoint::Fx>(p, n, h, f);
            }
        }
    }
    // 2. The reactions, as ordinary lumped forces from here on.
    lump<&TshemPoint::Fy>(p, n, h, react.Ray);
    lump<&TshemPoint::Fy>(p, n, h, react.Rby);
    lump<&TshemPoint::Fx>(p, n, h, react.Rax);
    lump<&TshemPoint::Fx>(p, n, h, react.Rbx);

    // 3. Concentrated moments, from their point to the right end; beyond the last point, none.
    if (Mi) {
        for (const TmiRec& m : *Mi) {
            const long double q = m.Z / h;
            if (q >= static_cast<long double>(n)) continue;  // far right: no point, no effect
            const std::int64_t k = PointOf(m.Z, h);
            if (k < 0) throw EListError(k);
            if (isHorizontal(m.Plane)) {
                addMoment<&TshemPoint::My>(p, n, k, m.Value);
            } else {
                addMoment<&TshemPoint::Mx>(p, n, k, m.Value);
            }
        }
    }

    // 4, 5. Moments of the lumped forces, horizontal plane first.
    forceMoments<&TshemPoint::Fy, &TshemPoint::My>(p, n, h);
    forceMoments<&TshemPoint::Fx, &TshemPoint::Mx>(p, n, h);

    // 6. Section properties of the segments, each over its cumulative point range.
    if (Cilinders) {
        const std::vector<SegmentSpan> spans = SegmentSpans(*Cilinders, h);
        for (std::size_t k = 0; k < spans.size(); ++k) {
            const TcilinderRec& c = (*Cilinders)[k];
            const SegmentSpan& s = spans[k];
            if (s.first < 0 || s.end > n) throw EListError(s.end - 1);
            if (c.D1 == c.D2) {
                const Real48 inertia = CircleInertia(c.D1);
                for (std::int64_t i = s.first; i < s.end; ++i) p[i].Inertia = inertia;
            } else {
                for (std::int64_t i = s.first; i < s.end; ++i) {
                    p[i].Inertia = CircleInertia(SegmentDiameter(c, s.slope, i - s.first, h));
                }
            }
        }
    }

    // 7. Bores: their inertia taken off whatever the points hold.
    if (Otver) {
        for (const TotverRec& b : *Otver) {
            const BoreSpan s = BoreSpanOf(b, h);
            if (s.first > s.last) continue;
            if (s.first < 0) throw EListError(s.first);
            if (s.last >= n) throw EListError(s.last);
            const bool straight = b.D1 == b.D2;
            const long double full = CircleInertia(b.D1);
            for (std::int64_t i = s.first; i <= s.last; ++i) {
                const long double hole = straight ? full : CircleInertia(BoreDiameter(b, s.slope, i, h));
                p[i].Inertia = p[i].Inertia - hole;
            }
        }
        for (std::int64_t i = 0; i < n; ++i) {
            if (p[i].Inertia <= 0.0L) throw ESolveError("Отверстие не меньше сечения вала");
        }
    }

    // 8, 9. Vertical plane, then horizontal plane.
    const long double e = ModulUpr;
    integratePlane<&TshemPoint::Mx, &TshemPoint::TetaX, &TshemPoint::FiX>(p, n, h, e);
    integratePlane<&TshemPoint::My, &TshemPoint::TetaY, &TshemPoint::FiY>(p, n, h, e);
}

}  // namespace kordel
