// The results summary and the stiffness check on shafts whose answers are known.
#include "solver/Calculation.h"
#include "solver/Summary.h"
#include "tests/solver/ShaftBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace kordel {
namespace {

class SummaryTest : public test::FreshModel {
protected:
    ResultsSummary summarizeShaft() {
        EXPECT_TRUE(calculateShaft().solved);
        ExactOutcome out = solveExact(shaft, settings);
        exact_ = std::move(out.solution);
        return summarize(shaft, shem(), *exact_);
    }
    std::optional<ExactSolution> exact_;
};

// A centre load on a span of 160 mm (the second sample without its moment).
TEST_F(SummaryTest, CentreLoadGivesTheTextbookNumbers) {
    cylinder(200, 40);
    supports(20, 180);
    force(kVertical, -500, 100);
    const ResultsSummary s = summarizeShaft();
    const long double ei = 2.1e5L * std::numbers::pi_v<long double> * 40 * 40 * 40 * 40 / 64;
    const long double fMid = -500 * 160 * 160 * 160 / (48 * ei);
    const long double tA = -500 * 160 * 160 / (16 * ei);

    EXPECT_NEAR(static_cast<double>(s.x.maxDeflection.z), 100, 1e-5);
    EXPECT_NEAR(static_cast<double>(s.x.maxDeflection.exact / fMid), 1, 1e-12);
    EXPECT_EQ(s.x.maxDeflection.value, shem()[100].FiX);  // the readout's point of z = 100
    EXPECT_NEAR(static_cast<double>(s.x.maxMoment.exact), -20000, 1e-9);
    EXPECT_DOUBLE_EQ(static_cast<double>(s.x.maxMoment.z), 100);
    EXPECT_NEAR(static_cast<double>(s.x.slopeA.exact / tA), 1, 1e-12);
    EXPECT_NEAR(static_cast<double>(s.x.slopeB.exact / -tA), 1, 1e-12);
    EXPECT_EQ(s.x.slopeA.value, shem()[20].TetaX);
    ASSERT_EQ(s.x.atForces.size(), 1u);
    EXPECT_NEAR(static_cast<double>(s.x.atForces[0].deflection.exact / fMid), 1, 1e-12);

    // The loads sit on points: the stepwise moments are exact up to the six-byte rounding, the
    // deflections are not; the unloaded plane has no error at all.
    ASSERT_TRUE(s.errorX.M && s.errorX.Teta && s.errorX.Fi);
    EXPECT_LT(*s.errorX.M, 1e-10L);
    EXPECT_GT(*s.errorX.Fi, 1e-4L);
    EXPECT_LT(*s.errorX.Fi, 0.05L);
    EXPECT_FALSE(s.errorY.M || s.errorY.Teta || s.errorY.Fi);
    EXPECT_NEAR(static_cast<double>(s.total.maxDeflection.exact), static_cast<double>(-fMid),
                1e-15);
}

// Equal loads in both planes: the resultant is the vector sum, under the force as at the peak.
TEST_F(SummaryTest, TheResultantIsTheVectorSumOfThePlanes) {
    cylinder(201, 30);
    supports(0, 200);
    force(kVertical, 300, 70);
    force(kHorizontal, -400, 70);
    const ResultsSummary s = summarizeShaft();
    EXPECT_NEAR(static_cast<double>(s.total.atForces[0].deflection.exact),
                static_cast<double>(std::fabs(s.x.atForces[0].deflection.exact) * 5 / 3), 1e-15);
    EXPECT_NEAR(static_cast<double>(s.total.slopeB.exact),
                static_cast<double>(std::hypot(s.x.slopeB.exact, s.y.slopeB.exact)), 1e-15);
    EXPECT_GT(s.x.maxDeflection.exact, 0);
    EXPECT_LT(s.y.maxDeflection.exact, 0);
    // The peak of an off-centre load lies towards the middle of the span, not under the load.
    EXPECT_GT(s.total.maxDeflection.z, 75);
    EXPECT_LT(s.total.maxDeflection.z, 100);
    EXPECT_GE(s.total.maxDeflection.exact, s.total.atForces[0].deflection.exact);
}

// A bending moment of 7000 N·mm at 70 on a span of 100: the moment is 70 z up to it, 4900 just
// left of it, then drops to -2100. The largest is the one before the jump, at the moment's place,
// beside the scheme's point just before it.
TEST_F(SummaryTest, TheLargestMomentMayBeTheOneJustLeftOfAJump) {
    cylinder(101, 30);
    supports(0, 100);
    moment(kVertical, 7000, 70);
    const ResultsSummary s = summarizeShaft();
    EXPECT_DOUBLE_EQ(static_cast<double>(s.x.maxMoment.z), 70);
    EXPECT_NEAR(static_cast<double>(std::fabs(s.x.maxMoment.exact)), 4900, 1e-9);
    EXPECT_EQ(s.x.maxMoment.value, shem()[69].Mx);
    EXPECT_NEAR(static_cast<double>(std::fabs(s.x.maxMoment.value)), 4830, 1e-6);
    // Right of the jump the moment is the smaller one.
    EXPECT_NEAR(static_cast<double>(std::fabs(exact_->at(70).Mx)), 2100, 1e-9);
}

// Batches read apart and handed over in order pick the same best as every point considered in
// turn, ties within kSameSize included (the first of them is kept): sizes that creep up by less
// than kSameSize a point, equal ones, a best to start from that a batch only ties, batches of
// every length, with and without the floor of the best before each.
TEST(LargestSize, BatchesHandedOverPickAsThePointsInTurn) {
    const long double below = 1 - 0.4e-12L, above = 1 + 0.7e-12L;
    struct Case {
        const char* name;
        long double start;  // the best's size before the points
        std::vector<long double> sizes;
    };
    std::vector<Case> cases = {
        {"rising", 0, {1, 2, 3, 2.5L, 4, 0, 4, 5}},
        {"falling", 0, {5, 4, 3, 2, 1}},
        {"equal", 0, {2, 2, 2, 2, 2, 2}},
        {"started above", 10, {1, 10, 10 * above, 11, 10}},
        {"creeping", 1, {}},
        {"creeping from zero", 0, {}},
        {"noise on a plateau", 3, {}},
    };
    long double v = 1;
    for (int k = 0; k < 40; ++k) cases[4].sizes.push_back(v *= above);
    cases[5].sizes = cases[4].sizes;
    for (int k = 0; k < 40; ++k)
        cases[6].sizes.push_back(3 * (k % 3 ? below : above) * (k % 7 ? 1 : above));
    for (const Case& c : cases) {
        const auto fresh = [&c] {
            detail::Largest t;
            t.to = 1e9L;
            t.bestSize = c.start;
            t.bestAtLoad = true;
            return t;
        };
        const long double h = 0.1L;
        detail::Largest inTurn = fresh();
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            inTurn.consider(static_cast<long double>(i) * h, c.sizes[i]);
        }
        for (std::size_t batch = 1; batch <= c.sizes.size() * 2; ++batch) {
            // Every other time with the floor the best before the batch sets.
            const bool floor = batch > c.sizes.size();
            const std::size_t length = floor ? batch - c.sizes.size() : batch;
            SCOPED_TRACE(std::string(c.name) + ", batches of " + std::to_string(length) +
                         (floor ? ", floor" : ""));
            detail::Largest merged = fresh();
            detail::BatchRecords records;
            for (std::size_t first = 0; first < c.sizes.size(); first += length) {
                records.clear(floor ? merged.bestSize * detail::kSameSize : -1);
                for (std::size_t i = first; i < std::min(first + length, c.sizes.size()); ++i) {
                    records.add(static_cast<std::int64_t>(i), c.sizes[i]);
                }
                records.mergeInto(merged, h);
            }
            EXPECT_EQ(merged.best, inTurn.best);
            EXPECT_EQ(merged.bestSize, inTurn.bestSize);
            EXPECT_EQ(merged.bestAtLoad, inTurn.bestAtLoad);
        }
    }
}

TEST_F(SummaryTest, StiffnessChecksJudgeTheExactValues) {
    LoadSampleShaft(shaft, 1);
    const ResultsSummary s = summarizeShaft();
    StiffnessLimits limits;
    const std::vector<StiffnessCheck> checks = checkStiffness(s, limits, 65, 225);
    ASSERT_EQ(checks.size(), 1u + 2u + 2u);
    EXPECT_EQ(checks[0].name.text(), "Наибольший прогиб в пролете");
    EXPECT_NEAR(static_cast<double>(checks[0].allowable), 0.0002 * 160, 1e-15);
    EXPECT_EQ(checks[1].name.text(), "Прогиб под силой 0");
    EXPECT_EQ(checks[4].name.text(), "Угол поворота в опоре B");
    EXPECT_NEAR(static_cast<double>(checks[3].allowable), 0.005, 1e-18);
    for (const StiffnessCheck& c : checks) {
        EXPECT_TRUE(c.ok) << c.name.text();
        EXPECT_EQ(c.verdict().text(), "в норме");
        ASSERT_TRUE(c.margin);
        EXPECT_NEAR(static_cast<double>(*c.margin * c.exact), static_cast<double>(c.allowable),
                    1e-15);
    }

    // A free value at B just below the exact slope there fails the check; the stepwise slope
    // beside it does not change the verdict.
    limits.bearingB = BearingKind::Free;
    limits.freeSlopeB = checks[4].exact * (1 - 1e-9L);
    limits.underForce = 1e-6L;
    const std::vector<StiffnessCheck> strict = checkStiffness(s, limits, 65, 225);
    EXPECT_FALSE(strict[4].ok);
    EXPECT_EQ(strict[4].verdict().text(), "превышено");
    EXPECT_FALSE(strict[1].ok);
    EXPECT_TRUE(strict[3].ok);
    EXPECT_EQ(handbookSlope(BearingKind::Free), std::nullopt);
    EXPECT_EQ(handbookSlope(BearingKind::SelfAligning), 0.05L);
}

// With shear (Timoshenko, Cowper's κ of the solid circle, G = E / (2 (1 + ν))) the centre load's
// deflection gains P·l/(4·κ·G·A) over P·l³/(48·E·I); the summary has both at the same places, the
// share of the shear, and the stiffness check judges either as asked.
TEST_F(SummaryTest, WithShearTheDeflectionsGainTheShearsPart) {
    cylinder(200, 40);
    supports(20, 180);
    force(kVertical, -500, 100);
    ASSERT_TRUE(calculateShaft().solved);
    const CalculationSummary c = summarizeCalculation(shaft, results(), 0.3L);
    ASSERT_TRUE(c.summary);
    const ResultsSummary& s = *c.summary;
    const long double pi = std::numbers::pi_v<long double>;
    const long double e = 2.1e5L, g = e / 2.6L, i = pi * 40 * 40 * 40 * 40 / 64,
                      a = pi * 40 * 40 / 4;
    const long double bending = 500 * 160 * 160 * 160 / (48 * e * i);
    const long double shear = 500 * 160 / (4 * cowperKappa(0.3L, 0) * g * a);
    ASSERT_TRUE(s.x.maxDeflection.withShear);
    EXPECT_NEAR(static_cast<double>(-*s.x.maxDeflection.withShear / (bending + shear)), 1, 1e-12);
    EXPECT_NEAR(static_cast<double>(-s.x.maxDeflection.exact / bending), 1, 1e-12);
    EXPECT_NEAR(static_cast<double>(*shearShare(s.x.maxDeflection) * (bending + shear) / shear), 1,
                1e-12);
    EXPECT_EQ(*s.x.maxMoment.withShear, s.x.maxMoment.exact) << "the moments are the same";
    ASSERT_TRUE(s.maxSpanDeflectionWithShear);
    EXPECT_NEAR(static_cast<double>(s.maxSpanDeflectionWithShear->z), 100, 1e-6);
    // Found by search on a kink (the shear's part peaks at the load): to the solution's digits.
    EXPECT_NEAR(static_cast<double>(*s.maxSpanDeflectionWithShear->withShear / (bending + shear)),
                1, 1e-11);
    EXPECT_EQ(s.poisson, 0.3L);

    // An allowable between the two: bending alone passes, with shear it does not.
    StiffnessLimits limits;
    limits.spanFraction = (bending + shear / 2) / 160;
    EXPECT_TRUE(checkStiffness(s, limits, c.za, c.zb)[0].ok);
    limits.withShear = true;
    const StiffnessCheck judged = checkStiffness(s, limits, c.za, c.zb)[0];
    EXPECT_TRUE(judged.judgedWithShear);
    EXPECT_FALSE(judged.ok);
    EXPECT_NEAR(static_cast<double>(*judged.margin * *judged.withShear),
                static_cast<double>(judged.allowable), 1e-15);
    // Without the solution with shear the setting judges bending alone.
    const ResultsSummary plain = summarizeShaft();
    EXPECT_FALSE(plain.maxSpanDeflectionWithShear);
    EXPECT_FALSE(checkStiffness(plain, limits, c.za, c.zb)[0].judgedWithShear);
}

}  // namespace
}  // namespace kordel
