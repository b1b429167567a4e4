// The exact solution stored in the scheme's points: the sections as the written scheme has them,
// the loads lumped onto the points, and the moments, slopes and deflections a batch at a time.
#include "solver/ExactScheme.h"

#include "model/ElementBlame.h"
#include "solver/Integrate.h"
#include "solver/Reactions.h"
#include "solver/Scheme.h"
#include "solver/Stop.h"
#include "solver/StoredValue.h"

#include <algorithm>

namespace kordel {

namespace {

// The points are worked out this many at a time, and a stop request is looked at between them.
constexpr std::int64_t kBatch = 512;

// The six-byte real of v, worked out in the registers (the bytes of Real48(v)): the encoding of a
// value just computed would read it back from memory before its store has completed.
inline Real48 stored(long double v) {
    return Real48::fromExact(static_cast<double>(storedValue(v)));
}

Real48& forceSlot(TshemPoint& p, bool horizontal) { return horizontal ? p.Fy : p.Fx; }

void lump(TshemPoint* p, long double h, long double z, long double value, bool horizontal) {
    Real48& slot = forceSlot(p[pointOf(z, h)], horizontal);
    slot = slot + value;
}

// The stretches of the points: point i takes what lies from halfway to the point before to
// halfway to the point after; the first starts at 0 and the last ends at the shaft's end.
struct Stretches {
    long double h;
    std::int64_t n;
    long double length;

    long double from(std::int64_t i) const {
        return i == 0 ? 0.0L : (static_cast<long double>(i) - 0.5L) * h;
    }
    long double to(std::int64_t i) const {
        return i == n - 1 ? length : (static_cast<long double>(i) + 0.5L) * h;
    }
};

// A distributed load's part over each stretch it reaches, added to its points.
void lumpDistributed(TshemPoint* p, const Stretches& s, const DistributedLoadRec& d) {
    const long double z = d.z, end = d.z + d.length, q1 = d.q1;
    const long double slope = (d.q2 - q1) / static_cast<long double>(d.length);
    const auto q = [&](long double x) { return q1 + slope * (x - z); };
    const bool horizontal = isHorizontal(d.plane);
    for (std::int64_t i = std::max<std::int64_t>(pointOf(z, s.h) - 1, 0);
         i < s.n && s.from(i) < end; ++i) {
        const long double a = std::max(s.from(i), z), b = std::min(s.to(i), end);
        if (!(b > a)) continue;
        Real48& slot = forceSlot(p[i], horizontal);
        slot = stored(slot + (b - a) * (q(a) + q(b)) / 2);
    }
}

// The shaft's own weight over each stretch, downwards in the vertical plane.
void lumpWeight(TshemPoint* p, const Stretches& s, const ExactSolution& exact,
                long double density) {
    // kg/m^3 is 1e-9 kg/mm^3; times g, N per mm^3 of the shaft.
    const long double perVolume = -density * 1e-9L * kGravity;
    std::vector<long double> cuts;
    for (std::int64_t first = 0; first < s.n; first += kBatch) {
        stopIfRequested();
        const std::int64_t count = std::min(kBatch, s.n - first);
        cuts.clear();
        cuts.push_back(s.from(first));
        for (std::int64_t i = first; i < first + count; ++i) cuts.push_back(s.to(i));
        const std::vector<long double> volumes = exact.areaBetween(cuts);
        for (std::int64_t t = 0; t < count; ++t) {
            Real48& slot = p[first + t].Fx;
            slot = stored(slot + perVolume * volumes[static_cast<std::size_t>(t)]);
        }
    }
}

}  // namespace

void exactReactions(const ExactSolution& exact, const Shaft& shaft, const WorkingValues& working,
                    treact& react, std::vector<ExtraReaction>& extra) {
    react = treact{};
    placeReactions(react, working);
    react.Rax.Value = exact.rax();
    react.Rbx.Value = exact.rbx();
    react.Ray.Value = exact.ray();
    react.Rby.Value = exact.rby();
    // The further supports follow A and B in the solution's supports, in their list's order.
    extra.clear();
    const std::vector<SupportResult>& supports = exact.supports();
    for (std::size_t j = 0; j < shaft.extraSupports.records().size(); ++j) {
        const SupportResult& r = supports[2 + j];
        extra.push_back({shaft.extraSupports[j].z, r.reaction[0], r.reaction[1]});
    }
}

void fillFromExact(Tshem& shem, const Shaft& shaft, const ExactSolution& exact, const treact& react,
                   const std::vector<ExtraReaction>& extra, long double density) {
    TshemPoint* const p = shem.records().data();
    const std::int64_t n = shem.count();
    const long double h = shem.step;
    if (n <= 0) return;
    sectionProperties(shem, shaft);

    for (const TforceRec& f : shaft.Forces) lump(p, h, f.Z, f.Value, isHorizontal(f.Plane));
    for (const TforceRec* r : {&react.Ray, &react.Rby, &react.Rax, &react.Rbx}) {
        lump(p, h, r->Z, r->Value, isHorizontal(r->Plane));
    }
    for (const ExtraReaction& r : extra) {
        lump(p, h, r.Z, r.Ry, /*horizontal=*/true);
        lump(p, h, r.Z, r.Rx, /*horizontal=*/false);
    }
    int index = 0;
    for (const MassRec& m : shaft.masses) {
        const ElementBlame blame(Msg::KindMass, index++);
        lump(p, h, m.z, -m.mass * kGravity, /*horizontal=*/false);
    }
    const Stretches stretches{h, n, exact.length()};
    index = 0;
    for (const DistributedLoadRec& d : shaft.distributedLoads) {
        const ElementBlame blame(Msg::KindDistributedLoad, index++);
        lumpDistributed(p, stretches, d);
    }
    if (shaft.selfWeight) lumpWeight(p, stretches, exact, density);

    std::vector<ExactPoint> batch(static_cast<std::size_t>(std::min(kBatch, n)));
    for (std::int64_t first = 0; first < n; first += kBatch) {
        stopIfRequested();
        reachedPoint(first, n);
        const std::int64_t count = std::min(kBatch, n - first);
        exact.atPoints(h, first, count, batch.data());
        for (std::int64_t t = 0; t < count; ++t) {
            const ExactPoint& e = batch[static_cast<std::size_t>(t)];
            TshemPoint& pt = p[first + t];
            // From the batch in memory, long stored: the encoding reads the values' bits there.
            pt.Mx = e.Mx;
            pt.TetaX = e.TetaX;
            pt.FiX = e.FiX;
            pt.My = e.My;
            pt.TetaY = e.TetaY;
            pt.FiY = e.FiY;
        }
    }
}

}  // namespace kordel
