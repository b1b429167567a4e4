// The integration against a frozen copy of itself as it stood before its passes were fused, on
// random shafts: cones both ways, bores straight, conical and narrowing to nothing, many loads of
// every scale, all thirteen steps. Every stored byte of every point must agree, and a shaft that
// fails must fail alike. KORDEL_REFERENCE_SHAFTS=N (and KORDEL_REFERENCE_SEED) runs a wider
// comparison by hand.
#include "model/ElementBlame.h"
#include "model/Objects.h"
#include "solver/Calculation.h"
#include "solver/Integrate.h"
#include "solver/Reactions.h"
#include "solver/Scheme.h"
#include "tests/solver/reference/ReferenceIntegrate.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>

namespace kordel {
namespace {

constexpr std::array<long double, 13> kSteps{0.001L, 0.002L, 0.0025L, 0.005L, 0.01L, 0.02L, 0.025L,
                                             0.05L,  0.1L,   0.2L,    0.25L,  0.5L,  1.0L};

class Dice {
public:
    explicit Dice(std::uint64_t seed) : random_(seed) {}
    long double uniform(long double from, long double to) {
        const auto unit =
            static_cast<long double>(random_() >> 11) * 0x1p-53L;  // [0, 1), 53 random bits
        return from + (to - from) * unit;
    }
    int below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    // A length or position as people type them (a few decimals), or any value.
    long double typed(long double from, long double to) {
        const long double v = uniform(from, to);
        switch (below(3)) {
            case 0:
                return std::round(v);
            case 1:
                return std::round(v * 100) / 100;
            default:
                return v;
        }
    }

private:
    std::mt19937_64 random_;
};

struct Case {
    Shaft shaft;
    CalcSettings settings;
};

// A random shaft of up to about `maxPoints` points at its step, one of the `steps` finest.
Case randomCase(Dice& dice, std::int64_t maxPoints, int steps) {
    Case c;
    Shaft& s = c.shaft;
    const long double step = kSteps[static_cast<std::size_t>(dice.below(steps))];
    const long double length = dice.uniform(1, std::min(600.0L, maxPoints * step));
    const int segments = 1 + dice.below(7);
    long double smallest = 1e9L;
    long double placed = 0;
    for (int k = 0; k < segments; ++k) {
        long double l = k + 1 == segments ? std::max(length - placed, 0.01L)
                                          : std::max(dice.typed(0, 2 * length / segments), 0.001L);
        if (dice.chance(5)) l = dice.uniform(0.0001L, 2 * step);  // shorter than a step or two
        const long double d1 = dice.typed(4, 120);
        const long double d2 = dice.chance(40) ? dice.typed(4, 120) : d1;
        s.Cilinders.Add(0, l, d1, d2, 0.0L);
        smallest = std::min({smallest, d1, d2});
        placed += l;
    }
    ShaftExtent extent;
    MeasureShaft(s, extent);
    const long double total = extent.ShaftLength;
    s.Opor.Add(dice.typed(0, total));
    s.Opor.Add(dice.typed(0, total));
    for (int k = dice.below(5); k > 0; --k) {
        const long double z = dice.typed(0, total);
        const long double l = std::max(dice.typed(0, total - z), 0.01L);
        // Narrower than the narrowest segment: a bore that fits wherever it is.
        const long double d1 = dice.chance(15) ? 0.0L : dice.uniform(0, smallest * 0.9L);
        const long double d2 = dice.chance(50) ? d1 : dice.uniform(0, smallest * 0.9L);
        s.Otver.Add(l, d1, d2, z);
    }
    // Loads of one scale each shaft: ordinary, tiny (six-byte zeros on the way) or so large that
    // the moments are formed pass by pass.
    const std::array<long double, 6> scales{1, 1e-3L, 1e4L, -3.7e-20L, 1.0e33L, 1e-36L};
    const long double scale = scales[static_cast<std::size_t>(dice.below(6))];
    const int many = dice.chance(10) ? 150 : 12;
    for (int k = 1 + dice.below(many); k > 0; --k) {
        s.Forces.Add(static_cast<std::uint8_t>(dice.below(2)),
                     scale * dice.typed(-2000, 2000) + (dice.chance(50) ? 0 : scale),
                     dice.typed(0, total));
    }
    for (int k = dice.below(many / 2 + 1); k > 0; --k) {
        s.Mi.Add(static_cast<std::uint8_t>(dice.below(2)), scale * dice.typed(-1e5L, 1e5L),
                 dice.typed(0, total));
    }
    const std::array<long double, 5> moduli{2.1e5L, 7.0e4L, 1.15e5L, 3.3e-3L, 2.0e11L};
    c.settings = CalcSettings{step, moduli[static_cast<std::size_t>(dice.below(5))]};
    return c;
}

// What one integration left: the points, or the failure's kind and text, with the element it
// names.
struct Outcome {
    std::vector<TshemPoint> points;
    std::optional<std::string> failure;
};

template <class Integration>
Outcome integrated(const Case& c, const WorkingValues& working, const treact& react,
                   const Integration& integration) {
    Tshem shem;
    shem.CreatePoints(pointCount(working.extent.ShaftLength, c.settings.Shag));
    shem.step = c.settings.Shag;
    Outcome out;
    ElementBlame::clear();
    try {
        integration(shem, react, c.shaft, working, c.settings.ModulUpr);
        out.points = std::move(shem.records());
    } catch (const KordelError& e) {
        out.failure =
            std::string(typeid(e).name()) + ": " + ElementBlame::blamed(e.message()).text();
    }
    ElementBlame::clear();
    return out;
}

// The integration on the calling thread alone, and shared with helpers however small the scheme.
void alone(Tshem& shem, const treact& react, const Shaft& shaft, const WorkingValues& working,
           Real48 ModulUpr) {
    Integrate(shem, react, shaft, working, ModulUpr, IntegrateThreads{0, 0});
}
void shared(Tshem& shem, const treact& react, const Shaft& shaft, const WorkingValues& working,
            Real48 ModulUpr) {
    Integrate(shem, react, shaft, working, ModulUpr, IntegrateThreads{3, 0});
}

std::int64_t fromEnvironment(const char* name, std::int64_t fallback) {
    const char* text = std::getenv(name);
    return text != nullptr ? std::atoll(text) : fallback;
}

// `count` random shafts of up to `maxPoints` points at one of the `steps` finest steps, from
// `seed`; returns how many were calculated.
int compareRandomShafts(std::uint64_t seed, int count, std::int64_t maxPoints, int steps) {
    Dice dice(seed);
    int calculated = 0;
    for (int k = 0; k < count; ++k) {
        const Case c = randomCase(dice, maxPoints, steps);
        WorkingValues working;
        treact react;
        try {
            if (!prepareCalculation(c.shaft, c.settings, working).empty()) continue;
            Compute(react, working);
        } catch (const KordelError&) {
            continue;  // beyond the six-byte range before the integration
        }
        const Outcome frozen = integrated(c, working, react, reference::referenceIntegrate);
        bool agreed = true;
        using Integration =
            void (*)(Tshem&, const treact&, const Shaft&, const WorkingValues&, Real48);
        const std::array<std::pair<const char*, Integration>, 2> ways{
            {{"alone", alone}, {"shared", shared}}};
        for (const auto& [name, integration] : ways) {
            const Outcome fast = integrated(c, working, react, integration);
            const std::string where = std::string(name) + ", seed " + std::to_string(seed) +
                                      ", shaft " + std::to_string(k);
            EXPECT_EQ(fast.failure, frozen.failure) << where;
            EXPECT_EQ(fast.points.size(), frozen.points.size()) << where;
            if (::testing::Test::HasFailure()) return calculated;
            for (std::size_t i = 0; i < fast.points.size(); ++i) {
                if (std::memcmp(&fast.points[i], &frozen.points[i], sizeof(TshemPoint)) != 0) {
                    ADD_FAILURE() << where << ": point " << i << " of " << fast.points.size();
                    return calculated;
                }
            }
            agreed = agreed && !fast.failure;
        }
        if (agreed) ++calculated;
    }
    return calculated;
}

TEST(IntegrateAgainstReference, RandomShaftsStoreTheSameBytes) {
    const auto seed = static_cast<std::uint64_t>(fromEnvironment("KORDEL_REFERENCE_SEED", 21));
    const auto count = static_cast<int>(fromEnvironment("KORDEL_REFERENCE_SHAFTS", 400));
    const int calculated = compareRandomShafts(seed, count, 20'000, 13);
    // Most random shafts are calculated; the rest are refused before the integration.
    EXPECT_GT(calculated, count / 3);
}

TEST(IntegrateAgainstReference, FineSchemesStoreTheSameBytes) {
    // A few shafts with a quarter of a million points and more, as the finest steps give.
    const int calculated = compareRandomShafts(2101, 6, 400'000, 3);
    EXPECT_GT(calculated, 0);
}

TEST(IntegrateAgainstReference, ATieAtTheLastOfAnOddCountOfPoints) {
    // No segments, so every section is 1 mm^4, and a modulus of 2^17: the two moments at the
    // last two points make the last slope fall exactly between two six-byte reals, where the
    // running integration leaves its fast steps; the last point of an odd count takes the even
    // weight all the same.
    Shaft shaft;
    shaft.Mi.Add(0, -2602.0L, 99);
    shaft.Mi.Add(0, 63.0L, 100);
    WorkingValues working;
    working.Za = 0.0L;
    working.Zb = 50.0L;
    const treact react;
    const Real48 modulus = 131072.0L;
    // One block of points, and the last of several; on this thread and shared.
    for (const std::int64_t blocks : {0, 3}) {
        const std::int64_t n = 512 * blocks + 101;
        Shaft moved = shaft;
        for (TmiRec& m : moved.Mi) m.Z = m.Z + 512.0L * static_cast<long double>(blocks);
        Tshem frozen;
        frozen.CreatePoints(n);
        frozen.step = 1.0L;
        reference::referenceIntegrate(frozen, react, moved, working, modulus);
        for (const int helpers : {0, 3}) {
            Tshem fast;
            fast.CreatePoints(n);
            fast.step = 1.0L;
            Integrate(fast, react, moved, working, modulus, IntegrateThreads{helpers, 0});
            EXPECT_EQ(std::memcmp(fast.records().data(), frozen.records().data(),
                                  static_cast<std::size_t>(n) * sizeof(TshemPoint)),
                      0)
                << n << " points, " << helpers << " helpers";
        }
    }
}

}  // namespace
}  // namespace kordel
