// The exact solution of a stepped shaft as a beam: any number of simple supports from two up, rigid
// or elastic, concentrated forces and moments, linearly distributed loads and the weights (the
// shaft's own weight exactly, a quadratic load on a cone; the masses as forces), in two planes. The
// bending moment is exact between the loads (a polynomial), and the curvature M / (E * I(z)) is
// integrated in closed form on sections of constant size and by Gauss-Legendre quadrature, refined
// until it meets its tolerance, on cones and conical bores. Supports beyond the first two are
// solved for by the flexibility (force) method on that integration; the shear deformation
// (Timoshenko) is a second solution beside the bending-only one.
//
// Accuracy. Every result is the exact solution of the beam up to the quadrature's tolerance
// kExactTolerance (relative, per interval, on the integrals of u^j / I and u^j / (kappa G A)) and
// the rounding of 80-bit arithmetic. Checked in tests/solver, relative to the peak of the quantity:
// on cylinders against textbook closed forms within 1E-15 (point loads, uniform loads, continuous
// beams, the Timoshenko deflection of a central load); on cones and bores against an independent
// adaptive quadrature within 1E-10, against finite elements on two to five supports, rigid and
// elastic, within the elements' own error (3E-10 at 0.5 mm), and the shear deflection against a
// Simpson sum within 1E-11. Further supports cost one symmetric positive definite solve: a support
// standing so close to another that a pivot falls below 1E-11 of its diagonal is refused (above
// that the reactions keep about nine digits). Euler-Bernoulli bending, small deflections, supports
// that act at a point; with BeamTheory::WithShear also the shear strain Q / (kappa G A), Cowper's
// kappa.
#pragma once

#include "solver/BeamModel.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kordel {

/// Relative tolerance each quadrature interval is refined to.
inline constexpr long double kExactTolerance = 1e-14L;

/// Which deformation the solution holds: bending only (Euler-Bernoulli, the default everywhere),
/// or bending and shear (Timoshenko).
enum class BeamTheory { Bending, WithShear };

/// The results at one position, in the units and signs of the scheme points: moments N·mm, slopes
/// rad, deflections mm; a positive load deflects the shaft in the positive direction. With shear
/// the slope is that of the deflection line (the section itself turns by that less the shear angle,
/// ShearPoint::gamma).
struct ExactPoint {
    long double Mx = 0, TetaX = 0, FiX = 0;
    long double My = 0, TetaY = 0, FiY = 0;
};

/// The shear force of each plane, N: the sum of the transverse loads and reactions at or left of
/// the position, in their sign (so that dM/dz = -Q); and the shear angle Q / (kappa G A) by which
/// the deflection line of a solution with shear turns beyond the section, rad (zero without shear).
struct ShearPoint {
    long double Qx = 0, Qy = 0;
    long double gammaX = 0, gammaY = 0;
};

/// One support of a solution: where it is, what holds it, what it takes and how far it gives way.
struct SupportResult {
    long double z = 0;                     // mm
    std::optional<long double> stiffness;  // N/mm; none: rigid
    long double reaction[2] = {0, 0};      // per plane, N, in the sign of a force
    long double settlement[2] = {0, 0};    // per plane, mm: -reaction / stiffness (0 when rigid)
};

/// The section at one position.
struct SectionPoint {
    long double diameter = 0;  // outer, mm
    long double area = 0;      // with the bores taken out, mm^2
    long double inertia = 0;   // axial second moment of area, mm^4
};

/// The exact solution of one shaft. Built by solveBeam; holds no reference to its input.
class ExactSolution {
public:
    /// The results at z (0 <= z <= the shaft's length). At a load's own position (to within a
    /// relative 1e-11, the rounding of a scheme point's z = i * step) the moment is the one just
    /// right of it, with the load acting, as the scheme counts loads at or left of a point. At a
    /// support the deflection is its settlement (zero when rigid), not the rounding left there.
    ExactPoint at(long double z) const;

    /// The results at z as the stretch left of it ends there: at a load's position the moment
    /// before its jump (what `at` gives for a z just below it is still the one after). At the
    /// shaft's start, the same as `at`.
    ExactPoint justLeftOf(long double z) const;

    /// The results at z = i * h for i = 0 .. n - 1, as the scheme's points stand.
    std::vector<ExactPoint> atPoints(long double h, std::int64_t n) const;

    /// The same results a batch at a time, in order, for whoever needs them once and need not
    /// keep them: take(first, points, count) with points[0 .. count - 1] those of i = first ..
    /// first + count - 1, valid during the call. Reports the progress and throws EMathError for
    /// a value beyond the six-byte range the program stores, as `atPoints` does.
    void walkPoints(
        long double h, std::int64_t n,
        const std::function<void(std::int64_t, const ExactPoint*, std::int64_t)>& take) const;

    /// The same walk with its work shared among threads, for a reader whose work on a batch does
    /// not depend on the batches before it. read(slot, first, points, count) runs on any of
    /// several threads, up to `slots` batches at once, each in a slot 0 .. slots - 1 of its own;
    /// merge(slot) then runs on the calling thread in the order of the points, each batch once,
    /// before that slot is read into again. A walk too short to pay for threads runs on the
    /// calling thread alone, slot 0 for every batch. Reports the progress, stops on request and
    /// throws as walkPoints does, on the calling thread: of several failing batches, the error
    /// of the first.
    void walkPointsShared(
        long double h, std::int64_t n, int slots,
        const std::function<void(int, std::int64_t, const ExactPoint*, std::int64_t)>& read,
        const std::function<void(int)>& merge) const;

    /// The same results for the points i = first .. first + count - 1, into out[0 .. count - 1],
    /// for whoever takes them a batch at a time; a value beyond the six-byte range is left for
    /// them to refuse when they store it.
    void atPoints(long double h, std::int64_t first, std::int64_t count, ExactPoint* out) const;

    /// The results at the positions z[0 .. count - 1], ascending, into out[0 .. count - 1]:
    /// what `at` gives at each, worked out along the shaft.
    void atPositions(const long double* z, std::size_t count, ExactPoint* out) const;

    /// The integrals of the section's area (the bores taken out) between neighbouring positions
    /// of `cuts` (ascending, on the shaft): out[k] over [cuts[k], cuts[k + 1]], mm^3; exact, the
    /// area being a quadratic on every interval.
    std::vector<long double> areaBetween(const std::vector<long double>& cuts) const;

    /// The shear forces (and angles) at z, on the same side of a load as `at`.
    ShearPoint shearAt(long double z) const;

    /// The section at z.
    SectionPoint sectionAt(long double z) const;

    /// The deflection at z2 under a force of 1 N at z1, mm/N, of this shaft on its supports (in
    /// this solution's theory; a pair of positions anywhere on the shaft).
    long double influence(long double z1, long double z2) const;

    BeamTheory theory() const { return theory_; }
    long double length() const { return length_; }
    long double za() const { return za_; }
    long double zb() const { return zb_; }

    /// The reactions of supports A and B, N (vertical A, B; horizontal A, B).
    long double rax() const { return supports_[a_].reaction[0]; }
    long double rbx() const { return supports_[b_].reaction[0]; }
    long double ray() const { return supports_[a_].reaction[1]; }
    long double rby() const { return supports_[b_].reaction[1]; }

    /// Every support in the input's order, with its reactions and settlements.
    const std::vector<SupportResult>& supports() const { return supports_; }

    /// The stretches [a, b) between which the section varies smoothly and the loads are smooth,
    /// in order; their ends are every segment end, bore end, load, support and quadrature cut.
    std::vector<long double> breakpoints() const;

    static constexpr std::uint32_t kNoExtra = 0xFFFFFFFF;

    /// One stretch of the shaft over which the section varies smoothly and the moment is a
    /// polynomial: M(u) = m0 + m1 u + m2 u^2 + m3 u^3 + m4 u^4 with u = z - a, the terms beyond
    /// the first two (under distributed loads) kept aside with the shear's integrals.
    struct Interval {
        long double a = 0, b = 0;
        long double invI = 0;                        // 1 / I on a uniform interval
        long double da = 0, dd = 0;                  // outer diameter at a and its slope
        long double m[2][2] = {};                    // per plane: the moment at a (loads at a
                                                     // acting) and its slope there
        long double k[2] = {0, 0};                   // integral of M / (E I) from 0 to a
        long double g[2] = {0, 0};                   // integral of the above from 0 to a
        std::uint32_t boreFirst = 0, boreCount = 0;  // bores active here (index into bores_)
        std::uint32_t extra = kNoExtra;              // index into extras_, or none
        std::uint8_t degree = 1;                     // highest power of u in either moment
        bool uniform = false;
    };
    /// What an interval under distributed loads, or of a solution with shear, has besides.
    struct Extra {
        long double m[2][3] = {};    // per plane, the terms in u^2, u^3, u^4
        long double invKGA = 0;      // 1 / (kappa G A) on a uniform interval
        long double ys[2] = {0, 0};  // the shear deflection integral from 0 to a
    };
    struct Bore {
        long double da = 0, dd = 0;
    };

private:
    friend struct BeamBuilder;

    // The integrals W_j of u^j / I(u) over u in [0, t] from the interval's a, j = 0 .. count - 1.
    void weights(const Interval& iv, long double t, long double* w, int count) const;
    // The integrals S_j of u^j / (kappa G A(u)), j = 0 .. count - 1.
    void shearWeights(const Interval& iv, long double t, long double* s, int count) const;
    // The moment's coefficients m0 .. m4 of plane p.
    void coefficients(const Interval& iv, int p, long double m[5]) const;
    // 1 / (kappa G A) at u = t from the interval's start.
    long double inverseShearAt(const Interval& iv, long double t) const;
    // The moment, slope and deflection of a uniform interval as polynomials in u = z - a.
    struct Polynomials {
        int degree = 1;
        long double m[2][5] = {}, teta[2][6] = {}, fi[2][7] = {};
    };
    void uniformPolynomials(const Interval& iv, Polynomials& out) const;
    void evaluateUniform(const Polynomials& poly, long double t, ExactPoint& out) const;
    bool byPolynomials(const Interval& iv) const;
    // The results at z of the interval holding it, and the deflection pinned at a support.
    void evaluate(const Interval& iv, long double z, ExactPoint& out) const;
    void pin(long double z, ExactPoint& point) const;
    // The results at position(k), ascending in k, for k = 0 .. count - 1, into out[k].
    template <class Position>
    void evaluateAlong(std::int64_t count, const Position& position, ExactPoint* out) const;
    // The points i = first .. first + count - 1 into batch, a value beyond the six-byte range
    // refused.
    void evaluateBatch(long double h, std::int64_t first, std::int64_t count,
                       ExactPoint* batch) const;
    std::size_t intervalOf(long double z) const;
    // The bending-only flexibility of the base (A and B, elastic or not) between z1 and z2, and
    // the integrals behind it.
    long double baseInfluence(long double z1, long double z2) const;
    void cumulative(long double z, long double c[4]) const;

    std::vector<Interval> intervals_;
    std::vector<Bore> bores_;
    std::vector<Extra> extras_;
    BeamTheory theory_ = BeamTheory::Bending;
    long double e_ = 0, shearModulus_ = 0, poisson_ = 0;
    long double length_ = 0;
    long double za_ = 0, zb_ = 0;
    std::size_t a_ = 0, b_ = 1;  // supports A and B in supports_
    std::vector<SupportResult> supports_;
    std::vector<std::size_t> bySupportZ_;  // supports_ sorted by position
    long double c_[2] = {0, 0};            // slope constants per plane
    long double d_[2] = {0, 0};            // deflection constants per plane
    // At every interval's start: the integrals of v^j / (E I) for j = 0, 1, 2 with v = z - za, and
    // of 1 / (kappa G A), from 0; the flexibility of the further supports.
    std::vector<std::array<long double, 4>> cumulative_;
    std::vector<std::size_t> further_;  // indices of the further supports in supports_
    std::vector<long double> factor_;   // Cholesky factor of their system, row by row
};

/// Solves the shaft `in` exactly. Throws EBeamInput for what it cannot solve (checkBeam's
/// refusals, a bore that leaves no section between the points the input names, a stretch that
/// the quadrature cannot integrate to its tolerance, supports that do not hold the shaft), and
/// EMathError for a result beyond the six-byte range the program stores. Linear in the number of
/// loads, supports and elements (apart from sorting them), and cubic in the further supports.
ExactSolution solveBeam(const BeamInput& in, BeamTheory theory = BeamTheory::Bending);

/// Cowper's shear coefficient of a hollow circle whose bore takes `boreAreaRatio` (0 .. 1) of the
/// full circle's area: kappa = 6 (1 + nu) (1 + m^2)^2 / ((7 + 6 nu) (1 + m^2)^2 + (20 + 12 nu) m^2)
/// with m^2 the ratio (m the ratio of the radii); 6 (1 + nu) / (7 + 6 nu) for the solid circle.
/// G. R. Cowper, "The Shear Coefficient in Timoshenko's Beam Theory", J. Appl. Mech. 33 (1966),
/// 335-340, table 1. Several bores are taken as one of the same area.
long double cowperKappa(long double poisson, long double boreAreaRatio);

}  // namespace kordel
