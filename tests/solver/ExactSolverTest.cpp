// The exact solver against textbook closed forms on cylinders, against an independent adaptive
// quadrature on cones and bores, against the calculation's refusals, and the stepwise method's
// first-order convergence onto it.
#include "solver/Calculation.h"
#include "solver/ExactSolver.h"
#include "solver/Stop.h"
#include "tests/solver/ShaftBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kordel {
namespace {

using test::FreshModel;
using Plane = std::function<long double(long double)>;

constexpr long double E = 2.1e5L;

long double inertia(long double d) { return std::numbers::pi_v<long double> * d * d * d * d / 64; }

// The peak of |f| over the samples.
long double peak(const std::vector<long double>& v) {
    long double m = 0;
    for (long double x : v) m = std::max(m, std::fabs(x));
    return m;
}

std::vector<long double> samplesOf(long double length, int n) {
    std::vector<long double> z;
    for (int i = 0; i <= n; ++i) z.push_back(length * i / n);
    return z;
}

// Expected slope and deflection of one plane as functions of z.
struct Expected {
    Plane teta, fi;
};

void expectClose(const ExactSolution& s, const std::vector<long double>& zs, bool horizontal,
                 const Expected& e, long double tolerance) {
    std::vector<long double> teta, fi;
    for (long double z : zs) {
        teta.push_back(e.teta(z));
        fi.push_back(e.fi(z));
    }
    const long double tp = peak(teta), fp = peak(fi);
    ASSERT_GT(fp, 0);
    for (std::size_t i = 0; i < zs.size(); ++i) {
        const ExactPoint p = s.at(zs[i]);
        EXPECT_NEAR(static_cast<double>(horizontal ? p.TetaY : p.TetaX),
                    static_cast<double>(teta[i]), static_cast<double>(tolerance * tp))
            << "z = " << static_cast<double>(zs[i]);
        EXPECT_NEAR(static_cast<double>(horizontal ? p.FiY : p.FiX), static_cast<double>(fi[i]),
                    static_cast<double>(tolerance * fp))
            << "z = " << static_cast<double>(zs[i]);
    }
}

class ExactSolverTest : public FreshModel {
protected:
    ExactSolution solve() const {
        ExactOutcome out = solveExact(shaft, settings);
        EXPECT_TRUE(out.refusals.empty()) << (out.refusals.empty() ? "" : out.refusals[0].text());
        return out.solution.value();
    }
};

// Simply supported spans of constant section: the textbook formulas, a positive load deflecting
// the shaft positively, z measured from the left end of the shaft.
TEST_F(ExactSolverTest, CylindersMatchTheClosedForms) {
    const long double d = 40, ei = E * inertia(d);
    struct Case {
        const char* name;
        std::function<void()> build;
        long double length;
        bool horizontal;
        Expected expected;
    };
    // Span l from za, force P at distance a from A (b = l - a): y = P b x (l^2 - b^2 - x^2) /
    // (6 l EI) left of the load, mirrored right of it.
    const auto pointLoad = [ei](long double za, long double l, long double a, long double p) {
        const long double b = l - a;
        // Beyond the supports the unloaded shaft stays straight, at the support's slope.
        const long double ta = p * b * (l * l - b * b) / (6 * l * ei);
        const long double tb = -p * a * (l * l - a * a) / (6 * l * ei);
        Expected e;
        e.fi = [=](long double z) {
            const long double x = z - za;
            if (x < 0) return ta * x;
            if (x > l) return tb * (x - l);
            if (x <= a) return p * b * x * (l * l - b * b - x * x) / (6 * l * ei);
            const long double xr = l - x;
            return p * a * xr * (l * l - a * a - xr * xr) / (6 * l * ei);
        };
        e.teta = [=](long double z) {
            const long double x = z - za;
            if (x < 0) return ta;
            if (x > l) return tb;
            if (x <= a) return p * b * (l * l - b * b - 3 * x * x) / (6 * l * ei);
            const long double xr = l - x;
            return -p * a * (l * l - a * a - 3 * xr * xr) / (6 * l * ei);
        };
        return e;
    };
    // Overhang c beyond B of a span l with P at its free end: between the supports
    // y = -P c x (l^2 - x^2) / (6 EI l); on the overhang y = P x1 (2 c l + 3 c x1 - x1^2) / (6 EI).
    const auto overhang = [ei](long double l, long double c, long double p) {
        Expected e;
        e.fi = [=](long double x) {
            if (x <= l) return -p * c * x * (l * l - x * x) / (6 * ei * l);
            const long double x1 = x - l;
            return p * x1 * (2 * c * l + 3 * c * x1 - x1 * x1) / (6 * ei);
        };
        e.teta = [=](long double x) {
            if (x <= l) return -p * c * (l * l - 3 * x * x) / (6 * ei * l);
            const long double x1 = x - l;
            return p * (2 * c * l + 6 * c * x1 - 3 * x1 * x1) / (6 * ei);
        };
        return e;
    };
    // A couple M0 at a from A on a span l, counted as the calculation counts it (M jumps by +M0):
    // M = -M0 x / l left of it, M0 (1 - x / l) right of it, and EI y'' = -M.
    const auto couple = [ei](long double l, long double a, long double m0) {
        Expected e;
        const long double b = l - a;
        e.fi = [=](long double x) {
            if (x <= a) return m0 * x * (x * x - l * l + 3 * b * b) / (6 * l * ei);
            const long double xr = l - x;
            return -m0 * xr * (xr * xr - l * l + 3 * a * a) / (6 * l * ei);
        };
        e.teta = [=](long double x) {
            if (x <= a) return m0 * (3 * x * x - l * l + 3 * b * b) / (6 * l * ei);
            const long double xr = l - x;
            return -m0 * (-3 * xr * xr + l * l - 3 * a * a) / (6 * l * ei);
        };
        return e;
    };
    const std::vector<Case> cases{
        {"centre load, supports inside the shaft",
         [this] {
             cylinder(200, 40);
             supports(20, 180);
             force(kVertical, -500, 100);
         },
         200, false, pointLoad(20, 160, 80, -500)},
        {"off-centre load, horizontal plane",
         [this] {
             cylinder(151, 40);
             supports(0, 150);
             force(kHorizontal, 1234.5L, 37.3L);
         },
         150, true, pointLoad(0, 150, Real48(37.3L), 1234.5L)},  // the stored position
        {"overhang beyond B",
         [this] {
             cylinder(241, 40);
             supports(0, 180);
             force(kVertical, 800, 240);
         },
         240, false, overhang(180, 60, 800)},
        {"moment between the supports",
         [this] {
             cylinder(101, 40);
             supports(0, 100);
             moment(kVertical, 7000, 30);
         },
         100, false, couple(100, 30, 7000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearAll(shaft);
        c.build();
        // The same answer from two cylinders of the same diameter end to end.
        expectClose(solve(), samplesOf(c.length, 97), c.horizontal, c.expected, 1e-12L);
    }
}

// Two cylinders on one span with a central force: integrated by hand, piece by piece.
TEST_F(ExactSolverTest, SteppedShaftMatchesItsClosedForm) {
    const long double l = 200, p = -900, i1 = inertia(30), i2 = inertia(50);
    cylinder(100, 30);
    cylinder(101, 50);  // a last millimetre, so that support B has a point of the scheme
    supports(0, 200);
    force(kVertical, p, 100);
    // M = -Ra x left of the middle, Ra = -P / 2; EI y'' = -M, y(0) = y(l) = 0, y and y' continuous.
    // Left: y = Ra x^3 / (6 E I1) + C1 x; right, with r = l - x: y = Rb r^3 / (6 E I2) + C2 r.
    const long double ra = -p / 2, rb = -p / 2, h = l / 2;
    // Continuity of y and of y' at the middle: two equations for C1 and C2.
    const long double y1 = ra * h * h * h / (6 * E * i1), y2 = rb * h * h * h / (6 * E * i2);
    const long double s1 = ra * h * h / (2 * E * i1), s2 = rb * h * h / (2 * E * i2);
    // y1 + C1 h = y2 + C2 h; s1 + C1 = -(s2 + C2).
    const long double c1 = (y2 - y1 - h * (s1 + s2)) / (2 * h);
    const long double c2 = -(s1 + s2) - c1;
    Expected e;
    e.fi = [=](long double x) {
        if (x <= h) return ra * x * x * x / (6 * E * i1) + c1 * x;
        const long double r = l - x;
        return rb * r * r * r / (6 * E * i2) + c2 * r;
    };
    e.teta = [=](long double x) {
        if (x <= h) return ra * x * x / (2 * E * i1) + c1;
        const long double r = l - x;
        return -(rb * r * r / (2 * E * i2) + c2);
    };
    expectClose(solve(), samplesOf(l, 101), false, e, 1e-12L);
}

// An independent reference: the shaft read back element by element, the moment summed over the
// loads at every z, the section from the segments and bores at every z, and both integrals by
// adaptive Simpson quadrature in long double between the positions where anything changes.
class Reference {
public:
    explicit Reference(const Shaft& shaft) {
        long double z = 0;
        for (const TcilinderRec& c : shaft.Cilinders) {
            segs_.push_back({z, c.L, c.D1, c.D2});
            cuts_.push_back(z);
            z += c.L;
        }
        length_ = z;
        cuts_.push_back(z);
        for (const TotverRec& b : shaft.Otver) {
            bores_.push_back({b.Z, b.L, b.D1, b.D2});
            cuts_.push_back(b.Z);
            cuts_.push_back(b.Z + b.L);
        }
        const long double za = std::min<long double>(shaft.Opor[0].Z, shaft.Opor[1].Z);
        const long double zb = std::max<long double>(shaft.Opor[0].Z, shaft.Opor[1].Z);
        for (int p = 0; p < 2; ++p) {
            long double f = 0, fm = 0, m = 0;
            for (const TforceRec& r : shaft.Forces) {
                if (isHorizontal(r.Plane) != (p == 1)) continue;
                forces_[p].push_back({r.Z, r.Value});
                f += r.Value;
                fm += r.Value * (r.Z - za);
            }
            for (const TmiRec& r : shaft.Mi) {
                if (isHorizontal(r.Plane) != (p == 1)) continue;
                moments_[p].push_back({r.Z, r.Value});
                m += r.Value;
            }
            const long double rb = -(m + fm) / (zb - za);
            forces_[p].push_back({za, -(f + rb)});
            forces_[p].push_back({zb, rb});
            for (const auto& l : forces_[p]) cuts_.push_back(l.z);
            for (const auto& l : moments_[p]) cuts_.push_back(l.z);
        }
        std::sort(cuts_.begin(), cuts_.end());
        for (int p = 0; p < 2; ++p) {
            // The largest curvature, sampled: the scale of the tolerance.
            for (int i = 0; i < 1000; ++i) {
                size_[p] = std::max(size_[p], std::fabs(kappa(p, length_ * i / 1000)));
            }
            const long double ya = raw(p, za), yb = raw(p, zb);
            c_[p] = (yb - ya) / (zb - za);
            d_[p] = ya - c_[p] * za;
        }
    }

    long double fi(int p, long double z) const { return c_[p] * z + d_[p] - raw(p, z); }
    long double teta(int p, long double z) const {
        return c_[p] - integral([&](long double s) { return kappa(p, s); }, z, 1e-16L * size_[p]);
    }

private:
    struct Piece {
        long double z, l, d1, d2;
    };
    struct Load {
        long double z, v;
    };

    long double section(long double s) const {
        long double i = 0;
        for (const Piece& g : segs_) {
            if (s >= g.z && s < g.z + g.l) i += inertia(g.d1 + (g.d2 - g.d1) * (s - g.z) / g.l);
        }
        if (s >= length_) i = inertia(segs_.back().d2);
        for (const Piece& b : bores_) {
            if (s >= b.z && s < b.z + b.l) i -= inertia(b.d1 + (b.d2 - b.d1) * (s - b.z) / b.l);
        }
        return i;
    }
    long double kappa(int p, long double s) const {
        long double m = 0;
        for (const Load& l : moments_[p]) m += l.z <= s ? l.v : 0;
        for (const Load& l : forces_[p]) m -= l.z <= s ? l.v * (s - l.z) : 0;
        return m / (E * section(s));
    }
    long double raw(int p, long double z) const {
        return integral([&](long double s) { return (z - s) * kappa(p, s); }, z,
                        1e-16L * size_[p] * length_);
    }

    // Adaptive Gauss-Kronrod (7 and 15 points): a part is accepted when the two rules agree.
    // `density` is the tolerance per unit length of the part.
    static long double kronrod(const std::function<long double(long double)>& f, long double a,
                               long double b, long double density, int depth) {
        static constexpr long double xk[8] = {
            0.991455371120812639206854697526329L, 0.949107912342758524526189684047851L,
            0.864864423359769072789712788640926L, 0.741531185599394439863864773280788L,
            0.586087235467691130294144845693013L, 0.405845151377397166906606412076961L,
            0.207784955007898467600689403773245L, 0.0L};
        static constexpr long double wk[8] = {
            0.022935322010529224963732008058970L, 0.063092092629978553290700663189204L,
            0.104790010322250183839876322541518L, 0.140653259715525918745189590510238L,
            0.169004726639267902826583426598550L, 0.190350578064785409913256402421014L,
            0.204432940075298892414161999234649L, 0.209482141084727828012999174891714L};
        static constexpr long double wg[4] = {
            0.129484966168869693270611432679082L, 0.279705391489276667901467771423780L,
            0.381830050505118944950369775488975L, 0.417959183673469387755102040816327L};
        const long double c = (a + b) / 2, r = (b - a) / 2;
        long double k = 0, g = 0;
        for (int i = 0; i < 8; ++i) {
            const long double v = i == 7 ? f(c) : f(c - r * xk[i]) + f(c + r * xk[i]);
            k += wk[i] * v;
            if (i % 2 == 1) g += wg[i / 2] * v;
        }
        k *= r;
        g *= r;
        if (depth > 50 || std::fabs(k - g) <= density * (b - a)) return k;
        return kronrod(f, a, c, density, depth + 1) + kronrod(f, c, b, density, depth + 1);
    }
    // The integral of f over [0, z], piece by piece between the cuts.
    long double integral(const std::function<long double(long double)>& f, long double z,
                         long double density) const {
        long double sum = 0, a = 0;
        std::vector<long double> ends;
        for (long double c : cuts_) {
            if (c > 0 && c < z) ends.push_back(c);
        }
        ends.push_back(z);
        for (long double b : ends) {
            if (b <= a) continue;
            sum += kronrod(f, a, b, density, 0);
            a = b;
        }
        return sum;
    }

    std::vector<Piece> segs_, bores_;
    std::vector<Load> forces_[2], moments_[2];
    std::vector<long double> cuts_;
    long double length_ = 0;
    long double c_[2] = {0, 0}, d_[2] = {0, 0};
    long double size_[2] = {0, 0};
};

TEST_F(ExactSolverTest, ConesAndBoresMatchAnIndependentQuadrature) {
    struct Case {
        const char* name;
        std::function<void()> build;
    };
    const std::vector<Case> cases{
        {"sample 3: cones at both ends, loads in both planes, overhangs",
         [this] { LoadSampleShaft(shaft, 3); }},
        {"sample 1 with a straight and a conical bore",
         [this] {
             LoadSampleShaft(shaft, 1);
             bore(60, 10, 10, 40);
             bore(40, 20, 12, 195);
         }},
        {"a cone bored by a cone that nearly fills it",
         [this] {
             segment(120, 60, 30);
             bore(100, 50, 22, 10);
             supports(5, 115);
             force(kVertical, 1000, 47.5L);
             moment(kHorizontal, -20000, 80);
             force(kHorizontal, 300, 119);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearAll(shaft);
        c.build();
        const ExactSolution s = solve();
        const Reference ref(shaft);
        const std::vector<long double> zs = samplesOf(s.length() - 1e-9L, 40);
        for (int p = 0; p < 2; ++p) {
            std::vector<long double> teta, fi;
            for (long double z : zs) {
                teta.push_back(ref.teta(p, z));
                fi.push_back(ref.fi(p, z));
            }
            const long double tp = peak(teta), fp = peak(fi);
            for (std::size_t i = 0; i < zs.size(); ++i) {
                const ExactPoint e = s.at(zs[i]);
                EXPECT_NEAR(static_cast<double>(p ? e.TetaY : e.TetaX),
                            static_cast<double>(teta[i]), static_cast<double>(1e-10L * tp))
                    << "plane " << p << " z = " << static_cast<double>(zs[i]);
                EXPECT_NEAR(static_cast<double>(p ? e.FiY : e.FiX), static_cast<double>(fi[i]),
                            static_cast<double>(1e-10L * fp))
                    << "plane " << p << " z = " << static_cast<double>(zs[i]);
            }
        }
    }
}

// The written solver knows two supports: a third in the list changes nothing of the exact
// solution, as it changes nothing of the calculation.
TEST_F(ExactSolverTest, AThirdSupportInTheListIsIgnored) {
    LoadSampleShaft(shaft, 3);
    const ExactSolution two = solve();
    shaft.Opor.Add(225);
    const ExactSolution three = solve();
    ASSERT_EQ(three.supports().size(), 2u);
    for (int i = 0; i <= 250; ++i) {
        const ExactPoint a = two.at(i), b = three.at(i);
        EXPECT_EQ(a.FiX, b.FiX);
        EXPECT_EQ(a.TetaY, b.TetaY);
        EXPECT_EQ(a.Mx, b.Mx);
    }
    EXPECT_EQ(three.rbx(), -970);
}

// Every shaft the calculation refuses, the exact solver refuses with the same texts in the same
// order.
TEST_F(ExactSolverTest, RefusesWhatTheCalculationRefuses) {
    const std::vector<std::function<void()>> shafts{
        [] {},
        [this] { cylinder(100, 40); },
        [this] {
            cylinder(100, 40);
            force(kVertical, 100, 50);
        },
        [this] {
            cylinder(100, 40);
            shaft.Opor.Add(10);
            force(kVertical, 100, 50);
        },
        [this] {
            cylinder(100, 40);
            supports(30, 30);
            force(kVertical, 100, 50);
        },
        [this] {
            cylinder(100, 40);
            supports(0, 100);
            force(kVertical, 100, 50);
        },
        [this] {
            cylinder(100, 40);
            supports(0, 90);
            force(kVertical, 100, -3);
            moment(kHorizontal, 100, -7);
        },
        [this] {
            cylinder(100, 40);
            supports(0, 90);
            force(kVertical, 100, 50);
            bore(20, 40, 40, 10);
        },
        [this] {
            cylinder(100, 40);
            supports(0, 90);
            force(kVertical, 100, 50);
            bore(20, 10, 10, 95);
        },
        [this] {
            segment(100, 0, 40);
            supports(0, 90);
            force(kVertical, 100, 50);
        },
    };
    for (std::size_t i = 0; i < shafts.size(); ++i) {
        SCOPED_TRACE("shaft " + std::to_string(i));
        ClearAll(shaft);
        shafts[i]();
        const std::vector<std::string> calc = texts(calculateShaft().refusals);
        ASSERT_FALSE(calc.empty());
        const ExactOutcome exact = solveExact(shaft, settings);
        EXPECT_EQ(texts(exact.refusals), calc);
        EXPECT_FALSE(exact.solution.has_value());
    }
}

// Two supports apart on one point of the scheme leave the stepwise method without a span; the
// exact solution has no scheme and solves the shaft, as a fine enough step would.
TEST_F(ExactSolverTest, SolvesTwoSupportsThatTheSchemePutsOnOnePoint) {
    cylinder(1000, 40);
    supports(500, 500.4L);
    force(kVertical, -100, 900);
    ASSERT_FALSE(calculateShaft().solved);
    const ExactOutcome exact = solveExact(shaft, settings);
    ASSERT_TRUE(exact.solution.has_value());
    settings.Shag = 0.01L;
    ASSERT_TRUE(calculateShaft().solved);
    const long double fine = point(90000).FiX;  // z = 900
    EXPECT_NEAR(static_cast<double>(exact.solution->at(900).FiX), static_cast<double>(fine),
                0.01 * std::fabs(static_cast<double>(fine)));
}

// Where the scheme's points miss it, a section that vanishes is still refused, and a stretch the
// quadrature cannot resolve is reported, not returned; nothing comes back as an infinity.
TEST_F(ExactSolverTest, ReportsWhatItCannotIntegrate) {
    // A conical bore that grows to the shaft's diameter between two points at the step 10 mm.
    cylinder(100, 40);
    bore(40, 20, 44, 0);
    supports(0, 90);
    force(kVertical, 100, 50);
    settings.Shag = 10.0L;
    ASSERT_TRUE(calculateShaft().solved);
    ExactOutcome out = solveExact(shaft, settings);
    EXPECT_EQ(texts(out.refusals), std::vector<std::string>{"Отверстие не меньше сечения вала"});

    // A bore that touches the shaft's diameter at one end only: the integrand has a pole there.
    ClearAll(shaft);
    cylinder(100, 40);
    bore(30, 20, 40, 0);
    supports(0, 90);
    force(kVertical, 100, 50);
    out = solveExact(shaft, settings);
    ASSERT_EQ(out.refusals.size(), 1u);
    EXPECT_NE(out.refusals[0].text().find("Точное решение не достигает точности"),
              std::string::npos)
        << out.refusals[0].text();
}

TEST_F(ExactSolverTest, OverflowIsTheCalculationsError) {
    cylinder(100, 1e-9L);
    supports(0, 90);
    force(kVertical, 1e30L, 50);
    EXPECT_THROW(calculateShaft(), EMathError);
    EXPECT_THROW(solveExact(shaft, settings), EMathError);
}

// Beside a calculation that the user stops, the exact values at the scheme's points stop too,
// so that a stopped run never goes on to publish its results.
TEST_F(ExactSolverTest, ValuesAtThePointsStopWhenTheCalculationIsStopped) {
    cylinder(100, 20);
    supports(0, 90);
    force(kVertical, 100, 50);
    const ExactSolution solution = solve();
    std::atomic<bool> stop{false};
    const StopOnRequest stoppable(stop);
    EXPECT_EQ(solution.atPoints(0.01L, 10'000).size(), 10'000U);
    stop = true;
    EXPECT_THROW(solution.atPoints(0.01L, 10'000), CalculationStopped);
}

// Results worked out along the shaft at ascending positions are those of `at` at each, to the
// last bit: at loads and supports (the deflection pinned there), at the ends of stretches and
// within the rounding of a scheme point below them (counted as at them), twice at one place, on
// cones and cylinders, in bending alone and with shear.
TEST_F(ExactSolverTest, ResultsAlongTheShaftAreThoseAtEachPosition) {
    segment(40, 20, 36);
    cylinder(60, 36);
    segment(30, 36, 24);
    supports(15, 110);
    force(kVertical, 250, 40);
    force(kHorizontal, -120, 97.5L);
    moment(kVertical, 3000, 70);
    const std::vector<long double> z = {
        0,  0.001L,      15 - 1e-10L, 15,    39.999999L, 40 - 1e-10L, 40,  40.0000001L,
        55, 70 - 2e-10L, 70,          97.5L, 100,        110,         125, 130};
    for (const BeamTheory theory : {BeamTheory::Bending, BeamTheory::WithShear}) {
        const ExactOutcome out = solveExact(shaft, settings, theory, 0.3L);
        ASSERT_TRUE(out.solution);
        std::vector<ExactPoint> along(z.size());
        out.solution->atPositions(z.data(), z.size(), along.data());
        for (std::size_t k = 0; k < z.size(); ++k) {
            SCOPED_TRACE(static_cast<double>(z[k]));
            const ExactPoint e = out.solution->at(z[k]);
            const long double got[] = {along[k].Mx, along[k].TetaX, along[k].FiX,
                                       along[k].My, along[k].TetaY, along[k].FiY};
            const long double want[] = {e.Mx, e.TetaX, e.FiX, e.My, e.TetaY, e.FiY};
            for (int q = 0; q < 6; ++q) EXPECT_EQ(got[q], want[q]) << q;
        }
    }
}

// A walk long enough to be shared among threads hands every batch over once, in the order of the
// points, with the values atPoints gives; a batch that fails stops the walk there, with the error
// of the first failing batch and none of the batches from it on handed over; so does a stop.
TEST_F(ExactSolverTest, ASharedWalkHandsTheBatchesOverInOrder) {
    segment(50, 20, 40);
    cylinder(50, 40);
    supports(10, 90);
    force(kVertical, 100, 30);
    force(kHorizontal, -70, 75);
    const ExactSolution solution = solve();
    const long double h = 0.001L;
    const std::int64_t n = 100'000;
    const std::vector<ExactPoint> expected = solution.atPoints(h, n);
    constexpr int kSlots = 5;
    const auto walk = [&](std::int64_t failFrom, std::vector<std::int64_t>& merged) {
        struct Slot {
            std::int64_t first = -1, count = 0;
            bool same = false;
        };
        std::vector<Slot> slots(kSlots);
        merged.clear();
        solution.walkPointsShared(
            h, n, kSlots,
            [&](int slot, std::int64_t first, const ExactPoint* points, std::int64_t count) {
                if (first + count > failFrom) {
                    throw std::runtime_error(std::to_string(first) + " " + std::to_string(count));
                }
                Slot& s = slots.at(static_cast<std::size_t>(slot));
                s = {first, count, true};
                for (std::int64_t k = 0; k < count; ++k) {
                    const ExactPoint& e = expected[static_cast<std::size_t>(first + k)];
                    const ExactPoint& p = points[k];
                    s.same = s.same && p.Mx == e.Mx && p.TetaX == e.TetaX && p.FiX == e.FiX &&
                             p.My == e.My && p.TetaY == e.TetaY && p.FiY == e.FiY;
                }
            },
            [&](int slot) {
                Slot& s = slots.at(static_cast<std::size_t>(slot));
                const std::int64_t next = merged.empty() ? 0 : merged.back();
                EXPECT_TRUE(s.same) << s.first;
                EXPECT_GE(s.first, next);
                merged.push_back(s.first + s.count);
                s = {};  // read again before it is merged again
            });
    };
    std::vector<std::int64_t> merged;
    walk(n, merged);
    ASSERT_FALSE(merged.empty());
    EXPECT_EQ(merged.back(), n);
    for (std::size_t k = 1; k < merged.size(); ++k) EXPECT_GT(merged[k], merged[k - 1]);

    // Batches fail from the one holding point 61 000 on: that one's error, nothing from it merged.
    try {
        walk(61'000, merged);
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        std::istringstream text(e.what());
        std::int64_t first = -1, count = 0;
        text >> first >> count;
        EXPECT_LE(first, 61'000);
        EXPECT_GT(first + count, 61'000);
        EXPECT_EQ(merged.empty() ? 0 : merged.back(), first);
    }

    std::atomic<bool> stop{true};
    const StopOnRequest stoppable(stop);
    EXPECT_THROW(walk(n, merged), CalculationStopped);
    EXPECT_TRUE(merged.empty());
}

// The stepwise results converge onto the exact ones at first order: a tenfold finer step gives
// a five- to twentyfold smaller error in each loaded plane, for every sample shaft.
TEST_F(ExactSolverTest, StepwiseErrorFallsWithTheStep) {
    for (int sample = 1; sample <= 3; ++sample) {
        SCOPED_TRACE("sample " + std::to_string(sample));
        std::vector<long double> errors;
        for (long double step : {1.0L, 0.1L, 0.01L}) {
            LoadSampleShaft(shaft, sample);
            settings.Shag = step;
            ASSERT_TRUE(calculateShaft().solved);
            const ExactSolution s = solve();
            const std::vector<ExactPoint> e = s.atPoints(step, shem().count());
            long double worst = 0, top = 0;
            for (std::size_t i = 0; i < e.size(); ++i) {
                worst = std::max(worst, std::fabs(shem()[i].FiX - e[i].FiX));
                top = std::max(top, std::fabs(e[i].FiX));
            }
            errors.push_back(worst / top);
        }
        EXPECT_LT(errors[0], 0.5L);
        for (std::size_t i = 1; i < errors.size(); ++i) {
            EXPECT_GT(errors[i - 1] / errors[i], 5) << static_cast<double>(errors[i]);
            EXPECT_LT(errors[i - 1] / errors[i], 20) << static_cast<double>(errors[i]);
        }
    }
}

}  // namespace
}  // namespace kordel
