// Support reactions: the samples exactly, support order, extra supports, loads at A, moments only.
#include "ShaftBuilder.h"
#include "solver/Calculation.h"
#include "solver/Reactions.h"

#include <gtest/gtest.h>

namespace kordel {
namespace {

using test::FreshModel;

class Reactions : public FreshModel {
protected:
    // The reactions of the whole calculation sequence.
    static treact solve() {
        const CalcOutcome outcome = calculate(false, ',');
        EXPECT_TRUE(outcome.solved);
        return outcome.solved ? *React : treact{};
    }
};

struct SampleReactions {
    int sample;
    long double rax, rbx, ray, rby, za, zb;
};

TEST_F(Reactions, SamplesGiveTheirReactionsExactly) {
    // clang-format off
    const SampleReactions cases[] = {
        {1, 662.5L, -162.5L, -718.75L, -781.25L, 65, 225},
        {2, 250.0L,  250.0L,   31.25L,  -31.25L, 20, 180},
        {3, 970.0L, -970.0L,  335.0L,  -635.0L,  75, 175},
    };
    // clang-format on
    for (const SampleReactions& c : cases) {
        SCOPED_TRACE(c.sample);
        LoadSampleShaft(c.sample);
        const treact r = solve();
        EXPECT_EQ(r.Rax.Value.value(), c.rax);
        EXPECT_EQ(r.Rbx.Value.value(), c.rbx);
        EXPECT_EQ(r.Ray.Value.value(), c.ray);
        EXPECT_EQ(r.Rby.Value.value(), c.rby);
        EXPECT_EQ(r.Rax.Z.value(), c.za);
        EXPECT_EQ(r.Ray.Z.value(), c.za);
        EXPECT_EQ(r.Rbx.Z.value(), c.zb);
        EXPECT_EQ(r.Rby.Z.value(), c.zb);
        EXPECT_EQ(r.Rbx.Arm.value(), c.zb - c.za);
        EXPECT_EQ(r.Rby.Arm.value(), c.zb - c.za);
        EXPECT_TRUE(r.Rax.Arm.isZero());
        EXPECT_EQ(r.Rax.Plane, kVertical);
        EXPECT_EQ(r.Rbx.Plane, kVertical);
        EXPECT_EQ(r.Ray.Plane, kHorizontal);
        EXPECT_EQ(r.Rby.Plane, kHorizontal);
    }
}

TEST_F(Reactions, SupportsInReverseOrderGiveTheSameReactions) {
    LoadSampleShaft(1);
    Topor::Delete(0);
    Topor::Add(65.0L);  // now 225, then 65
    const treact r = solve();
    EXPECT_EQ(Za.value(), 65.0L);
    EXPECT_EQ(Zb.value(), 225.0L);
    EXPECT_EQ(r.Rax.Value.value(), 662.5L);
    EXPECT_EQ(r.Rbx.Value.value(), -162.5L);
    EXPECT_EQ(r.Ray.Value.value(), -718.75L);
    EXPECT_EQ(r.Rby.Value.value(), -781.25L);
}

TEST_F(Reactions, AThirdSupportIsIgnored) {
    LoadSampleShaft(3);
    Topor::Add(10.0L);
    Topor::Insert(5, 240.0L);
    const treact r = solve();
    EXPECT_EQ(Za.value(), 75.0L);
    EXPECT_EQ(Zb.value(), 175.0L);
    EXPECT_EQ(r.Rax.Value.value(), 970.0L);
    EXPECT_EQ(r.Rby.Value.value(), -635.0L);
}

TEST_F(Reactions, AForceAtSupportAHasNoArmAndLoadsOnlySupportA) {
    cylinder(100, 20);
    supports(20, 80);
    force(kVertical, -300, 20);
    const treact r = solve();
    EXPECT_TRUE((*Forces)[0].Arm.isZero());
    EXPECT_EQ(SumFx.value(), -300.0L);
    EXPECT_TRUE(SumFMx.isZero());
    EXPECT_EQ(r.Rax.Value.value(), 300.0L);
    EXPECT_TRUE(r.Rbx.Value.isZero());
}

TEST_F(Reactions, EveryForceGetsItsArmAboutSupportA) {
    cylinder(100, 20);
    supports(80, 20);
    force(kHorizontal, 10, 50);
    force(kVertical, 10, 5);
    solve();
    EXPECT_EQ((*Forces)[0].Arm.value(), 30.0L);
    EXPECT_EQ((*Forces)[1].Arm.value(), -15.0L);
    EXPECT_EQ(SumFMy.value(), 300.0L);
    EXPECT_EQ(SumFMx.value(), -150.0L);
}

TEST_F(Reactions, MomentsAloneGiveACouple) {
    cylinder(101, 20);
    supports(0, 100);
    moment(kVertical, 5000, 30);
    moment(kHorizontal, -2000, 70);
    const treact r = solve();
    EXPECT_EQ(r.Rbx.Value.value(), -50.0L);
    EXPECT_EQ(r.Rax.Value.value(), 50.0L);
    EXPECT_EQ(r.Rby.Value.value(), 20.0L);
    EXPECT_EQ(r.Ray.Value.value(), -20.0L);
}

TEST_F(Reactions, StaleMomentSumsAreClearedWhenNoMomentExists) {
    SumMx = 1.0e6L;
    SumMy = -1.0e6L;
    cylinder(101, 20);
    supports(0, 100);
    force(kVertical, 100, 50);
    const treact r = solve();
    EXPECT_TRUE(SumMx.isZero());
    EXPECT_EQ(r.Rbx.Value.value(), -50.0L);
    EXPECT_TRUE(r.Ray.Value.isZero());
    EXPECT_TRUE(r.Rby.Value.isZero());
}

TEST_F(Reactions, OneSupportOrCoincidingSupportsCannotBeSolvedHere) {
    cylinder(100, 20);
    Topor::Add(30.0L);
    EXPECT_THROW(ComputeSupports(), EListError);
    Topor::Add(30.0L);
    ComputeSupports();
    treact r;
    EXPECT_THROW(Compute(r), EMathError);
}

}  // namespace
}  // namespace kordel
