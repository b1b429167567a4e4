// The beam engine beyond two rigid supports and point loads: continuous beams and distributed loads
// against their textbook closed forms, elastic supports as a rigid line and as limits of the same
// code, stepped shafts on several supports against an independent finite-element solution, the
// shear deformation, and what the engine refuses.
#include "solver/BeamSolver.h"
#include "tests/support/BeamReference.h"
#include "tests/support/BeamShafts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace kordel {
namespace {

using test::BeamReference;

constexpr long double E = 2.1e5L;

long double inertia(long double d) { return std::numbers::pi_v<long double> * d * d * d * d / 64; }

BeamInput cylinderOn(long double length, long double d, const std::vector<long double>& supports) {
    return test::cylinderOn(E, length, d, supports);
}

BeamInput steppedShaft() { return test::steppedShaft(E); }

// The largest |value| of a plane's deflection over the reference's nodes.
long double peakDeflection(const BeamReference& ref, int p) {
    long double top = 0;
    for (long double z : ref.nodes()) top = std::max(top, std::fabs(ref.deflection(p, z)));
    return top;
}

long double fi(const ExactPoint& e, int p) { return p == 0 ? e.FiX : e.FiY; }
long double teta(const ExactPoint& e, int p) { return p == 0 ? e.TetaX : e.TetaY; }
long double moment(const ExactPoint& e, int p) { return p == 0 ? e.Mx : e.My; }

// Uniform loads w (downwards, N/mm) on equal spans of 100 mm: the reactions and the moment over
// the inner supports from the three-moment equation, the deflection of two spans from that of a
// propped cantilever; whichever two of the supports are the base.
TEST(BeamSolver, ContinuousBeamsUnderUniformLoadMatchTheThreeMomentEquation) {
    const long double w = 2, l = 100, ei = E * inertia(40);
    struct Case {
        const char* name;
        std::vector<long double> supports;   // the first two are the base
        std::vector<long double> reactions;  // in the supports' order, in units of w l
        long double innerMoment;             // at z = l, in units of w l^2, as the program signs it
    };
    // clang-format off
    const std::vector<Case> cases{
        {"two spans, the middle support further",   {0, 200, 100},      {0.375L, 0.375L, 1.25L}, 0.125L},
        {"two spans, an end support further",       {100, 0, 200},      {1.25L, 0.375L, 0.375L}, 0.125L},
        {"three spans, both inner supports further", {0, 300, 100, 200}, {0.4L, 0.4L, 1.1L, 1.1L}, 0.1L},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long double length = l * static_cast<long double>(c.supports.size() - 1);
        BeamInput in = cylinderOn(length, 40, c.supports);
        // The same load in both planes, with the opposite sign in the horizontal one.
        in.distributed = {{kPlaneX, 0, length, -w, -w}, {kPlaneY, 0, length, w, w}};
        const ExactSolution s = solveBeam(in);
        ASSERT_EQ(s.supports().size(), c.supports.size());
        for (std::size_t i = 0; i < c.supports.size(); ++i) {
            EXPECT_NEAR(static_cast<double>(s.supports()[i].reaction[0] / (w * l)),
                        static_cast<double>(c.reactions[i]), 1e-15);
            EXPECT_NEAR(static_cast<double>(s.supports()[i].reaction[1] / (w * l)),
                        static_cast<double>(-c.reactions[i]), 1e-15);
            EXPECT_EQ(s.supports()[i].settlement[0], 0);
        }
        // M'' = -q: with the load downwards the moment over an inner support is positive here.
        EXPECT_NEAR(static_cast<double>(s.at(l).Mx / (w * l * l)),
                    static_cast<double>(c.innerMoment), 1e-15);
        EXPECT_NEAR(static_cast<double>(s.at(l).My / (w * l * l)),
                    static_cast<double>(-c.innerMoment), 1e-15);
        if (c.supports.size() == 3) {
            // Each span is a propped cantilever: y = -w x (l^3 - 3 l x^2 + 2 x^3) / (48 EI).
            for (int i = 0; i <= 50; ++i) {
                const long double x = l * i / 50;
                const long double y =
                    -w * x * (l * l * l - 3 * l * x * x + 2 * x * x * x) / (48 * ei);
                EXPECT_NEAR(static_cast<double>(s.at(x).FiX), static_cast<double>(y),
                            static_cast<double>(1e-14L * w * l * l * l * l / ei));
                EXPECT_NEAR(static_cast<double>(s.at(2 * l - x).FiY), static_cast<double>(-y),
                            static_cast<double>(1e-14L * w * l * l * l * l / ei));
            }
        }
    }
}

// Two unequal spans with a force in the first: the far support props the second span and pulls
// down. Three-moment equation: M_B = -P a (l1^2 - a^2) / (2 l1 (l1 + l2)) (sagging sign).
TEST(BeamSolver, APropOnTheOverhangMatchesTheThreeMomentEquation) {
    const long double l1 = 120, l2 = 80, a = 50, p = 900;
    BeamInput in = cylinderOn(l1 + l2, 30, {0, l1, l1 + l2});
    in.forces = {{kPlaneY, a, -p}};
    const ExactSolution s = solveBeam(in);
    const long double mb = -p * a * (l1 * l1 - a * a) / (2 * l1 * (l1 + l2));
    const long double rc = mb / l2, ra = (mb + p * (l1 - a)) / l1, rb = p - ra - rc;
    EXPECT_NEAR(static_cast<double>(s.supports()[0].reaction[1]), static_cast<double>(ra), 1e-11);
    EXPECT_NEAR(static_cast<double>(s.supports()[1].reaction[1]), static_cast<double>(rb), 1e-11);
    EXPECT_NEAR(static_cast<double>(s.supports()[2].reaction[1]), static_cast<double>(rc), 1e-11);
    EXPECT_LT(rc, 0);
    EXPECT_NEAR(static_cast<double>(s.at(l1).My), static_cast<double>(-mb), 1e-9);
    EXPECT_EQ(s.rbx(), 0);
    // The deflection line is continuous and flat nowhere else but at its peaks; at each support it
    // is zero, and beside it (a micrometre away) it is small but not pinned.
    for (long double z : {0.0L, l1, l1 + l2}) EXPECT_EQ(s.at(z).FiY, 0);
    EXPECT_NE(s.at(l1 + 1e-3L).FiY, 0);
}

// Elastic supports A and B settle by R / k, and the deflection line moves as a rigid line through
// the two settlements: moments and reactions stay, slopes turn by the line's slope.
TEST(BeamSolver, ElasticSupportsAandBMoveTheLineRigidly) {
    BeamInput rigid = steppedShaft();
    BeamInput elastic = rigid;
    elastic.supports[0].stiffness = 5e4L;
    elastic.supports[1].stiffness = 1.2e5L;
    const ExactSolution r = solveBeam(rigid), s = solveBeam(elastic);
    const long double za = 75, zb = 175;
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        const long double ra = s.supports()[0].reaction[p], rb = s.supports()[1].reaction[p];
        EXPECT_NEAR(static_cast<double>(ra), static_cast<double>(r.supports()[0].reaction[p]),
                    1e-12);
        const long double ya = -ra / 5e4L, yb = -rb / 1.2e5L;
        EXPECT_EQ(s.supports()[0].settlement[p], ya);
        EXPECT_EQ(s.supports()[1].settlement[p], yb);
        const long double slope = (yb - ya) / (zb - za);
        for (int i = 0; i <= 100; ++i) {
            const long double z = 250.0L * i / 100;
            const ExactPoint e = s.at(z), b = r.at(z);
            EXPECT_NEAR(static_cast<double>(fi(e, p) - fi(b, p)),
                        static_cast<double>(ya + slope * (z - za)), 1e-15)
                << static_cast<double>(z);
            EXPECT_NEAR(static_cast<double>(teta(e, p) - teta(b, p)), static_cast<double>(slope),
                        1e-16);
            EXPECT_NEAR(static_cast<double>(moment(e, p)), static_cast<double>(moment(b, p)), 1e-9);
        }
        EXPECT_EQ(fi(s.at(za), p), ya);
    }
}

// One further support of growing stiffness: from no support at all to a rigid one, continuously,
// by the same code.
TEST(BeamSolver, StiffnessLimitsAreNoSupportAndARigidOne) {
    const BeamInput two = steppedShaft();
    BeamInput three = two;
    three.supports.push_back({225, std::nullopt});
    const ExactSolution withoutIt = solveBeam(two), rigid = solveBeam(three);
    const auto differs = [](const ExactSolution& a, const ExactSolution& b) {
        long double worst = 0, top = 0;
        for (int i = 0; i <= 250; ++i) {
            const long double z = i;
            for (int p = 0; p < 2; ++p) {
                worst = std::max(worst, std::fabs(fi(a.at(z), p) - fi(b.at(z), p)));
                top = std::max(top, std::fabs(fi(b.at(z), p)));
            }
        }
        return worst / top;
    };
    ASSERT_GT(differs(withoutIt, rigid), 0.1L);  // the support matters
    // The support's give 1 / k against the shaft's own flexibility there (2E-6 mm/N).
    for (const auto& [k, toRigid, toNone] :
         {std::tuple{1e-9L, false, true}, std::tuple{1e15L, true, false}}) {
        three.supports[2].stiffness = k;
        const ExactSolution s = solveBeam(three);
        const long double d = differs(s, toRigid ? rigid : withoutIt);
        EXPECT_LT(d, 1e-8L) << static_cast<double>(k);
        if (toNone) {
            EXPECT_LT(std::fabs(s.supports()[2].reaction[0]), 1e-9L);
        }
        if (toRigid) {
            EXPECT_NEAR(static_cast<double>(s.supports()[2].reaction[0]),
                        static_cast<double>(rigid.supports()[2].reaction[0]), 1e-6);
        }
    }
    // In between, the support gives way by exactly its reaction over its stiffness.
    three.supports[2].stiffness = 2e3L;
    const ExactSolution s = solveBeam(three);
    for (int p = 0; p < 2; ++p) {
        EXPECT_NEAR(static_cast<double>(fi(s.at(225), p)),
                    static_cast<double>(-s.supports()[2].reaction[p] / 2e3L), 1e-18);
    }
}

// Stepped shafts with cones, bores, every kind of load, the weight, masses and elastic supports,
// on two to five supports, against the independent finite-element solution.
TEST(BeamSolver, SteppedShaftsOnSeveralSupportsMatchFiniteElements) {
    struct Case {
        const char* name;
        std::vector<BeamSupport> supports;
    };
    const std::vector<Case> cases{
        {"two rigid supports", {{75, {}}, {175, {}}}},
        {"a third rigid support on the overhang", {{75, {}}, {175, {}}, {232.5L, {}}}},
        {"three elastic supports", {{75, 8e4L}, {175, 3e5L}, {20, 1e5L}}},
        {"five supports, two elastic", {{175, {}}, {75, {}}, {5, 6e4L}, {125, {}}, {245, 2e4L}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeamInput in = steppedShaft();
        in.supports = c.supports;
        const ExactSolution s = solveBeam(in);
        const BeamReference ref(in);
        for (int p = 0; p < 2; ++p) {
            SCOPED_TRACE(p);
            const long double top = peakDeflection(ref, p);
            long double worst = 0, worstSlope = 0, topSlope = 0;
            for (long double z : ref.nodes()) {
                const ExactPoint e = s.at(z);
                worst = std::max(worst, std::fabs(fi(e, p) - ref.deflection(p, z)));
                worstSlope = std::max(worstSlope, std::fabs(teta(e, p) - ref.rotation(p, z)));
                topSlope = std::max(topSlope, std::fabs(ref.rotation(p, z)));
            }
            // The reference's own error at its mesh, 1E-10, dominates.
            EXPECT_LT(worst / top, 3e-10L);
            EXPECT_LT(worstSlope / topSlope, 1e-9L);  // its rotations converge more slowly
            long double total = 0;
            for (std::size_t i = 0; i < c.supports.size(); ++i) {
                EXPECT_NEAR(static_cast<double>(s.supports()[i].reaction[p]),
                            static_cast<double>(ref.reaction(p, i)), 2e-7)
                    << "support " << i;
                total += s.supports()[i].reaction[p];
            }
            EXPECT_NE(total, 0);  // they carry the loads
        }
    }
}

// Distributed loads on a cylinder: the textbook peak of a uniform load, and partial, sloping ones
// in both planes against finite elements, which are exact at their nodes on a cylinder.
TEST(BeamSolver, DistributedLoadsMatchClosedFormsAndFiniteElements) {
    const long double l = 160, w = 3, ei = E * inertia(40);
    BeamInput in = cylinderOn(200, 40, {20, 180});
    in.distributed = {{kPlaneX, 20, l, -w, -w}};
    const ExactSolution uniform = solveBeam(in);
    EXPECT_NEAR(static_cast<double>(uniform.at(100).FiX / (-5 * w * l * l * l * l / (384 * ei))), 1,
                1e-15);
    // The program's moment is the sagging one with the opposite sign.
    EXPECT_NEAR(static_cast<double>(uniform.at(100).Mx), static_cast<double>(-w * l * l / 8), 1e-9);
    // The overhangs carry nothing: their moment is zero, their line straight.
    EXPECT_NEAR(static_cast<double>(uniform.at(190).Mx), 0, 1e-10);
    EXPECT_NEAR(static_cast<double>(uniform.at(0).TetaX), static_cast<double>(uniform.at(10).TetaX),
                1e-18);

    in.distributed = {
        {kPlaneX, 0, 70, 0, -12}, {kPlaneX, 50, 100, 4, -1}, {kPlaneY, 130, 70, -2, 6}};
    in.forces = {{kPlaneY, 60, 300}};
    const ExactSolution s = solveBeam(in);
    const BeamReference ref(in, 2);
    for (int p = 0; p < 2; ++p) {
        const long double top = peakDeflection(ref, p);
        for (long double z : ref.nodes()) {
            EXPECT_NEAR(static_cast<double>(fi(s.at(z), p) / top),
                        static_cast<double>(ref.deflection(p, z) / top), 1e-13)
                << "plane " << p << " z " << static_cast<double>(z);
        }
    }
}

// The shear deformation of a central load on a solid and on a hollow cylinder: the bending
// deflection P l^3 / (48 E I) and the shear's P l / (4 kappa G A) with Cowper's kappa, the
// bending-only solution unchanged beside it.
TEST(BeamSolver, ShearAddsTheTimoshenkoDeflectionOfACentralLoad) {
    const long double l = 160, p = -500, nu = 0.3L, g = E / (2 * (1 + nu));
    for (const long double bore : {0.0L, 24.0L}) {
        SCOPED_TRACE(static_cast<double>(bore));
        BeamInput in = cylinderOn(200, 40, {20, 180});
        if (bore > 0) in.bores = {{0, 200, bore, bore}};
        in.forces = {{kPlaneX, 100, p}};
        const ExactSolution bending = solveBeam(in);
        const ExactSolution shear = solveBeam(in, BeamTheory::WithShear);
        const long double i = inertia(40) - inertia(bore);
        const long double area = std::numbers::pi_v<long double> * (40 * 40 - bore * bore) / 4;
        const long double m2 = bore * bore / (40 * 40), q = (1 + m2) * (1 + m2);
        const long double kappa = 6 * (1 + nu) * q / ((7 + 6 * nu) * q + (20 + 12 * nu) * m2);
        EXPECT_NEAR(static_cast<double>(cowperKappa(nu, m2)), static_cast<double>(kappa), 1e-18);
        const long double fb = p * l * l * l / (48 * E * i), fs = p * l / (4 * kappa * g * area);
        EXPECT_NEAR(static_cast<double>(bending.at(100).FiX / fb), 1, 1e-15);
        EXPECT_NEAR(static_cast<double>(shear.at(100).FiX / (fb + fs)), 1, 1e-15);
        EXPECT_GT(fs / (fb + fs), 0.01L);  // a stubby shaft: the share is not small
        // Left of the load the line is steeper by the shear angle -Q / (kappa G A), Q = Ra.
        const ShearPoint sp = shear.shearAt(60);
        EXPECT_NEAR(static_cast<double>(sp.Qx), static_cast<double>(-p / 2), 1e-12);
        EXPECT_NEAR(static_cast<double>(sp.gammaX),
                    static_cast<double>(-sp.Qx / (kappa * g * area)), 1e-20);
        EXPECT_EQ(bending.shearAt(60).gammaX, 0);
        EXPECT_EQ(shear.rax(), bending.rax());
    }
}

// With shear on a stepped shaft of cylinders and bores on three supports, some elastic: the shear
// changes the reactions of a continuous beam, and the Timoshenko finite elements agree exactly.
TEST(BeamSolver, ShearOnSeveralSupportsMatchesTimoshenkoElements) {
    BeamInput in;
    in.modulus = E;
    in.segments = {{40, 30, 30}, {60, 60, 60}, {50, 45, 45}};
    in.bores = {{0, 70, 12, 12}, {120, 30, 20, 20}};
    in.supports = {{10, {}}, {140, 7e4L}, {70, {}}};
    in.forces = {{kPlaneX, 40, -3000}, {kPlaneY, 105, 2000}};
    in.moments = {{kPlaneX, 120, 20000}};
    const ExactSolution bending = solveBeam(in);
    const ExactSolution shear = solveBeam(in, BeamTheory::WithShear);
    const BeamReference ref(in, 0.25L, /*shear=*/true);
    for (int p = 0; p < 2; ++p) {
        const long double top = peakDeflection(ref, p);
        for (long double z : ref.nodes()) {
            EXPECT_NEAR(static_cast<double>(fi(shear.at(z), p) / top),
                        static_cast<double>(ref.deflection(p, z) / top), 1e-12)
                << "plane " << p << " z " << static_cast<double>(z);
        }
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(static_cast<double>(shear.supports()[i].reaction[p]),
                        static_cast<double>(ref.reaction(p, i)), 1e-8);
        }
    }
    EXPECT_GT(std::fabs(shear.supports()[2].reaction[0] - bending.supports()[2].reaction[0]), 1);
}

// On cones and conical bores the shear's extra deflection is the integral of the shear angle
// -Q / (kappa G A) less the line through the supports: here against a fine Simpson sum of that
// angle with the section and Cowper's kappa worked out apart from the engine.
TEST(BeamSolver, ShearOnConesIsTheIntegralOfTheShearAngle) {
    BeamInput in;
    in.modulus = E;
    in.segments = {{60, 30, 60}, {80, 60, 60}, {60, 60, 36}};
    in.bores = {{20, 100, 10, 24}};
    in.supports = {{10, {}}, {190, {}}};
    in.forces = {{kPlaneX, 50, -4000}, {kPlaneX, 150, 2500}};
    in.distributed = {{kPlaneX, 0, 200, -3, -1}};
    const ExactSolution bending = solveBeam(in);
    const ExactSolution shear = solveBeam(in, BeamTheory::WithShear);
    const long double nu = in.poisson, g = E / (2 * (1 + nu));
    // The shear force from the loads and the reactions, just right of z or (left) just left of it.
    const long double ra = bending.rax(), rb = bending.rbx();
    const auto shearForce = [&](long double z, bool left) {
        const auto from = [&](long double at) { return left ? z > at : z >= at; };
        return (from(10) ? ra : 0) + (from(50) ? -4000 : 0) + (from(150) ? 2500 : 0) +
               (from(190) ? rb : 0) - 3 * z + z * z / 200;
    };
    const auto angle = [&](long double z, bool left) {
        long double d = 0;
        if (z < 60) {
            d = 30 + z / 2;
        } else if (z < 140) {
            d = 60;
        } else {
            d = 60 - (z - 140) * 24 / 60;
        }
        const bool bored = left ? z > 20 && z <= 120 : z >= 20 && z < 120;
        const long double b = bored ? 10 + (z - 20) * 14 / 100 : 0;
        const long double m2 = b * b / (d * d), q = (1 + m2) * (1 + m2);
        const long double kappa = 6 * (1 + nu) * q / ((7 + 6 * nu) * q + (20 + 12 * nu) * m2);
        return -shearForce(z, left) /
               (kappa * g * std::numbers::pi_v<long double> * (d * d - b * b) / 4);
    };
    // The running integral by Simpson's rule on 0.01 mm, between the points where Q jumps.
    std::vector<long double> zs, ys;
    long double y = 0;
    const int n = 20000;
    for (int i = 0; i <= n; ++i) {
        const long double z = 200.0L * i / n;
        if (i > 0) {
            const long double a = 200.0L * (i - 1) / n, h = z - a;
            y += h / 6 * (angle(a, false) + 4 * angle((a + z) / 2, false) + angle(z, true));
        }
        zs.push_back(z);
        ys.push_back(y);
    }
    const long double ya = ys[1000], yb = ys[19000];  // at the supports, 10 and 190 mm
    long double top = 0;
    for (std::size_t i = 0; i < zs.size(); ++i) top = std::max(top, std::fabs(ys[i]));
    for (std::size_t i = 0; i < zs.size(); i += 250) {
        const long double line = ya + (yb - ya) * (zs[i] - 10) / 180;
        const long double expected = ys[i] - line;
        EXPECT_NEAR(static_cast<double>((shear.at(zs[i]).FiX - bending.at(zs[i]).FiX) / top),
                    static_cast<double>(expected / top), 1e-11)
            << static_cast<double>(zs[i]);
    }
    // Slopes: the bending one, turned by the line's slope, and the shear angle.
    const long double z = 100;
    EXPECT_NEAR(static_cast<double>(shear.at(z).TetaX - bending.at(z).TetaX),
                static_cast<double>(angle(z, false) - (yb - ya) / 180), 1e-14);
    EXPECT_NEAR(static_cast<double>(shear.shearAt(z).gammaX), static_cast<double>(angle(z, false)),
                1e-18);
}

// The values at the scheme's points are those at their positions, to the bit, in either theory,
// on cones and cylinders, under point and distributed loads, on several supports.
TEST(BeamSolver, PointsAreTheValuesAtTheirPositions) {
    BeamInput in = steppedShaft();
    in.supports.push_back({230, 6e4L});
    for (const BeamTheory theory : {BeamTheory::Bending, BeamTheory::WithShear}) {
        const ExactSolution s = solveBeam(in, theory);
        const long double h = 0.1L;
        const std::vector<ExactPoint> points = s.atPoints(h, 2500);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const ExactPoint e = s.at(static_cast<long double>(i) * h);
            const ExactPoint& p = points[i];
            ASSERT_TRUE(p.Mx == e.Mx && p.TetaX == e.TetaX && p.FiX == e.FiX && p.My == e.My &&
                        p.TetaY == e.TetaY && p.FiY == e.FiY)
                << "point " << i;
        }
    }
}

// The shear force: the loads at or left of a position, in their sign; the moment's slope is its
// negative; the influence of unit forces is symmetric and is the deflection under a unit force.
TEST(BeamSolver, ShearForcesAndInfluencesAreConsistent) {
    BeamInput in = steppedShaft();
    in.supports.push_back({230, 5e4L});
    const ExactSolution s = solveBeam(in);
    for (long double z : {5.0L, 33.3L, 77.0L, 101.0L, 150.0L, 199.0L, 240.0L}) {
        const long double h = 1e-4L;
        const long double slope = (s.at(z + h).My - s.at(z - h).My) / (2 * h);
        EXPECT_NEAR(static_cast<double>(s.shearAt(z).Qy), static_cast<double>(-slope), 1e-5)
            << static_cast<double>(z);
    }
    // Just right of support A the shear force has taken its reaction.
    const long double left = s.shearAt(75 - 1e-6L).Qx, right = s.shearAt(75).Qx;
    EXPECT_NEAR(static_cast<double>(right - left), static_cast<double>(s.rax()), 1e-3);

    BeamInput unit = in;
    unit.forces.clear();
    unit.moments.clear();
    unit.distributed.clear();
    unit.masses.clear();
    unit.selfWeight = false;
    for (const auto& [z1, z2] :
         {std::pair{30.0L, 210.0L}, std::pair{120.0L, 120.0L}, std::pair{2.0L, 248.0L}}) {
        EXPECT_NEAR(static_cast<double>(s.influence(z1, z2) / s.influence(z2, z1)), 1, 1e-13);
        unit.forces = {{kPlaneX, z1, 1}};
        EXPECT_NEAR(static_cast<double>(solveBeam(unit).at(z2).FiX / s.influence(z1, z2)), 1,
                    1e-11);
    }
}

// What the engine refuses: the first fault, naming the element by kind and number from 0.
TEST(BeamSolver, RefusesBadInputNamingTheElement) {
    struct Case {
        void (*spoil)(BeamInput&);
        BeamFault fault;
        const char* text;
    };
    // clang-format off
    const std::vector<Case> cases{
        {[](BeamInput& in) { in.segments.clear(); },                   BeamFault::NoGeometry,         "У вала нет геометрии"},
        {[](BeamInput& in) { in.modulus = 0; },                         BeamFault::NoModulus,          "Не задан модуль упругости материала"},
        {[](BeamInput& in) { in.supports.resize(1); },                  BeamFault::TooFewSupports,     "У вала должно быть две опоры"},
        {[](BeamInput& in) { in.supports.clear(); },                    BeamFault::NoSupports,         "У вала нет опор"},
        {[](BeamInput& in) { in.supports[2].z = 251; },                 BeamFault::SupportOutside,     "Опора 2 вне вала"},
        {[](BeamInput& in) { in.supports[2].stiffness = 0; },           BeamFault::Stiffness,          "Жесткость опоры 2 должна быть больше нуля"},
        {[](BeamInput& in) { in.supports[1].stiffness = -5; },          BeamFault::Stiffness,          "Жесткость опоры 1 должна быть больше нуля"},
        {[](BeamInput& in) { in.supports[2].z = 75; },                  BeamFault::SupportsCoincide,   "Опоры 0 и 2 совпадают"},
        {[](BeamInput& in) { in.forces[1].z = -0.5L; },                 BeamFault::ForceOutside,       "Сила 1 вне вала"},
        {[](BeamInput& in) { in.moments[2].z = 250.5L; },               BeamFault::MomentOutside,      "Момент 2 вне вала"},
        {[](BeamInput& in) { in.distributed[1].length = 0; },           BeamFault::DistributedLength,  "Длина распределенной нагрузки 1 должна быть больше нуля"},
        {[](BeamInput& in) { in.distributed[0].z = 200; },              BeamFault::DistributedOutside, "Распределенная нагрузка 0 выходит за пределы вала"},
        {[](BeamInput& in) { in.masses[1].mass = -1; },                 BeamFault::MassNegative,       "Масса 1 не может быть отрицательной"},
        {[](BeamInput& in) { in.masses[0].z = 300; },                   BeamFault::MassOutside,        "Масса 0 вне вала"},
        {[](BeamInput& in) { in.density.reset(); },                     BeamFault::NoDensity,          "Не задана плотность материала"},
        {[](BeamInput& in) { in.density = -7850; },                     BeamFault::Density,            "Плотность материала должна быть больше нуля"},
        {[](BeamInput& in) { in.bores[0] = {20, 30, 30, 45}; },         BeamFault::NoSection,          "Отверстие не меньше сечения вала"},
        {[](BeamInput& in) { in.supports[2].stiffness.reset();
                             in.supports.push_back({230 + 1e-4L, {}}); }, BeamFault::SupportsTooClose,   "Опоры 2 и 3 стоят слишком близко"},
    };
    // clang-format on
    for (const Case& c : cases) {
        BeamInput in = steppedShaft();
        in.supports.push_back({230, 5e4L});
        c.spoil(in);
        SCOPED_TRACE(c.text);
        try {
            solveBeam(in);
            ADD_FAILURE() << "not refused";
        } catch (const EBeamInput& e) {
            EXPECT_EQ(e.fault(), c.fault);
            EXPECT_STREQ(e.what(), c.text);
        }
    }
    // Poisson's ratio matters only with shear.
    BeamInput in = steppedShaft();
    in.poisson = 0.5L;
    EXPECT_NO_THROW(solveBeam(in));
    EXPECT_THROW(solveBeam(in, BeamTheory::WithShear), EBeamInput);
}

}  // namespace
}  // namespace kordel
