// The element lists, ClearAll with its hooks, MeasureShaft and the sample shafts.
#include "model/Objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kordel {
namespace {

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        modelHooks = {};
        ClearAll();
    }
    void TearDown() override {
        modelHooks = {};
        ClearAll();
    }
};

std::vector<long double> forceZ() {
    std::vector<long double> z;
    if (Forces) {
        for (const TforceRec& f : *Forces) z.push_back(f.Z);
    }
    return z;
}

TEST_F(ModelTest, InsertPlacesAtTheFrontInTheMiddleAndPastTheEnd) {
    for (long double z : {10.0L, 20.0L, 30.0L}) Tforces::Add(kVertical, 1, z);
    Tforces::Insert(kVertical, 0, 1, 1);       // front
    Tforces::Insert(kVertical, 2, 1, 15);      // before the element now at 2
    Tforces::Insert(kVertical, 5, 1, 99);      // index 5 == count: appended
    Tforces::Insert(kHorizontal, 50, 1, 100);  // far past the end: appended
    EXPECT_EQ(forceZ(), (std::vector<long double>{1, 10, 15, 20, 30, 99, 100}));
    EXPECT_EQ(Forces->items(6).Plane, kHorizontal);
}

TEST_F(ModelTest, NegativeOrMissingPositionsAreListErrorsThatChangeNothing) {
    try {
        Topor::Insert(-1, 5);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (-1)");
    }
    EXPECT_FALSE(Opor);  // a refused insert does not create the list
    Topor::Add(5);
    Topor::Add(6);
    EXPECT_THROW(Topor::Delete(2), EListError);
    EXPECT_THROW(Topor::Delete(-3), EListError);
    EXPECT_THROW(Topor::Insert(-3, 1), EListError);
    ASSERT_TRUE(Opor);
    EXPECT_EQ(Opor->count(), 2);
}

TEST_F(ModelTest, DeleteShiftsAndDestroysAnEmptiedList) {
    Tmi::Delete(0);  // absent: nothing, no error
    Tmi::Add(kVertical, 1, 10);
    Tmi::Add(kVertical, 2, 20);
    Tmi::Delete(0);
    ASSERT_TRUE(Mi);
    EXPECT_EQ(static_cast<long double>(Mi->items(0).Value), 2.0L);
    Tmi::Delete(0);
    EXPECT_FALSE(Mi);
}

TEST_F(ModelTest, SegmentsTellTheWindowWhenTheShaftAppearsAndGoes) {
    std::vector<bool> calls;
    modelHooks.enableCommands = [&](bool on) { calls.push_back(on); };
    Tcilinders::Insert(3, 10, 20, 20);  // into an absent list: created, appended
    Tcilinders::Add(0, 5, 20, 20, 35);
    EXPECT_EQ(static_cast<long double>(Cilinders->items(0).Z), 0.0L);
    EXPECT_EQ(static_cast<long double>(Cilinders->items(1).Z), 35.0L);  // carried, places nothing
    Tcilinders::Delete(0);
    Tcilinders::Delete(0);
    EXPECT_FALSE(Cilinders);
    EXPECT_EQ(calls, (std::vector<bool>{true, true, false}));
}

TEST_F(ModelTest, ClearAllDiscardsEverythingThenResetsScaleRepaintsAndDisables) {
    LoadSampleShaft(1);
    Shem = std::make_unique<Tshem>();
    React = std::make_unique<treact>();
    totver::Add(10, 5, 5, 0);
    std::vector<std::string> steps;
    modelHooks.resetScale = [&] { steps.push_back("scale"); };
    modelHooks.repaintViews = [&] {
        EXPECT_FALSE(Cilinders || Otver || Forces || Mi || Opor || Shem || React);
        steps.push_back("repaint");
    };
    modelHooks.enableCommands = [&](bool on) { steps.push_back(on ? "enable" : "disable"); };
    ClearAll();
    EXPECT_EQ(steps, (std::vector<std::string>{"scale", "repaint", "disable"}));
}

TEST_F(ModelTest, MeasureShaftSumsLengthsAndKeepsValuesWithoutSegments) {
    Tcilinders::Add(0, 50, 20, 40, 0);
    Tcilinders::Add(0, 30, 35, 30, 0);
    MeasureShaft();
    EXPECT_EQ(static_cast<long double>(ShaftLength), 80.0L);
    EXPECT_EQ(static_cast<long double>(MaxDiameter), 40.0L);
    ClearAll();
    MeasureShaft();
    EXPECT_EQ(static_cast<long double>(ShaftLength), 80.0L);
}

TEST_F(ModelTest, SampleShaftsHoldTheirElements) {
    // clang-format off
    struct { int n; int segments, supports, forces, moments; long double length, diameter; } cases[] = {
        { 1, 6, 2, 2,  2, 240, 50 },
        { 2, 1, 2, 1,  1, 200, 40 },
        { 3, 5, 2, 6,  6, 250, 70 },
        { 0, 5, 2, 6,  6, 250, 70 },   // any other number: sample 3
        { 7, 5, 2, 6,  6, 250, 70 },
    };
    // clang-format on
    for (const auto& c : cases) {
        Shem = std::make_unique<Tshem>();
        LoadSampleShaft(c.n);
        EXPECT_FALSE(Shem) << c.n;
        EXPECT_FALSE(Otver) << c.n;
        ASSERT_TRUE(Cilinders && Opor && Forces && Mi) << c.n;
        EXPECT_EQ(Cilinders->count(), c.segments) << c.n;
        EXPECT_EQ(Opor->count(), c.supports) << c.n;
        EXPECT_EQ(Forces->count(), c.forces) << c.n;
        EXPECT_EQ(Mi->count(), c.moments) << c.n;
        MeasureShaft();
        EXPECT_EQ(static_cast<long double>(ShaftLength), c.length) << c.n;
        EXPECT_EQ(static_cast<long double>(MaxDiameter), c.diameter) << c.n;
    }
    LoadSampleShaft(1);
    EXPECT_EQ(static_cast<long double>(Forces->items(1).Value), 1500.0L);
    EXPECT_EQ(Forces->items(1).Plane, kHorizontal);
    EXPECT_EQ(static_cast<long double>(Mi->items(1).Value), -2500.0L);
}

TEST_F(ModelTest, CreatePointsMakesFreshPoints) {
    Tshem s;
    s.CreatePoints(0);
    s.CreatePoints(-4);
    EXPECT_EQ(s.count(), 0);
    s.CreatePoints(3);
    ASSERT_EQ(s.count(), 3);
    EXPECT_EQ(static_cast<long double>(s[2].Inertia), 1.0L);
    EXPECT_TRUE(s[2].Mx.isZero() && s[2].FiY.isZero() && s[2].Fx.isZero());
    static_assert(sizeof(TshemPoint) == 54);
}

}  // namespace
}  // namespace kordel
