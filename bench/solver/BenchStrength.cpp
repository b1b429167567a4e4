// Speed of the strength check at every scheme point of sample shaft 3 at the step 0.001 mm (about
// 250 000 sections); the calculation of the same scheme runs in the same binary beside it
// (BM_Sample3_Step0_001, BM_Stepwise_Sample3_Step0_001). First the engine alone over plain arrays
// filled once (the diameters from the segments and bores, the moments from the calculation's
// points, a torque and an axial force over the whole shaft); then the check of the shaft as the
// window and the calculator run it: on the exact solution at hand (the summary's), and whole,
// the exact solution at the points included.
#include "model/Objects.h"
#include "model/StrengthData.h"
#include "solver/Calculation.h"
#include "solver/ExactSolver.h"
#include "solver/Scheme.h"
#include "solver/ShaftStrength.h"
#include "solver/StrengthCheck.h"
#include "tests/support/GearboxShaft.h"
#include "tests/support/StrengthGrade.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace {

using namespace kordel;

// The outer diameter, or the bore's, of a list at z: the element covering it, linear along it.
template <class List>
double diameterAt(const List& list, bool placed, double z) {
    double start = 0;
    for (const auto& e : list) {
        const double a = placed ? static_cast<double>(e.Z) : start;
        const double l = static_cast<double>(e.L);
        if (z >= a && z <= a + l) {
            const double d1 = static_cast<double>(e.D1), d2 = static_cast<double>(e.D2);
            return d1 + (d2 - d1) * (z - a) / l;
        }
        start += l;
    }
    return 0;
}

struct Arrays {
    std::vector<double> d, d0, mx, my, t, n;
};

Arrays sample3Arrays() {
    const Shaft shaft = sampleShaft(3);
    const CalcOutcome outcome = calculate(shaft, CalcSettings{0.001L, 2.1e5L});
    if (!outcome.solved) return {};
    const Tshem& shem = outcome.results->Shem;
    const std::size_t count = static_cast<std::size_t>(shem.count());
    const double h = static_cast<double>(shem.step);
    Arrays a;
    for (auto* v : {&a.d, &a.d0, &a.mx, &a.my, &a.t, &a.n}) v->resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double z = static_cast<double>(i) * h;
        a.d[i] = diameterAt(shaft.Cilinders, false, z);
        a.d0[i] = diameterAt(shaft.Otver, true, z);
        a.mx[i] = static_cast<double>(shem[i].Mx);
        a.my[i] = static_cast<double>(shem[i].My);
        a.t[i] = 250000;
        a.n[i] = 1500;
    }
    return a;
}

void BM_StrengthAtPoints_Sample3_Step0_001(benchmark::State& state) {
    const Arrays a = sample3Arrays();
    if (a.d.empty()) state.SkipWithError("not solved");
    std::vector<PointCheck> out(a.d.size());
    const StrengthSettings settings;
    for (auto _ : state) {
        checkPoints({a.d, a.d0, a.mx, a.my, a.t, a.n}, test::steel45(), settings, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["points"] = static_cast<double>(out.size());
}

BENCHMARK(BM_StrengthAtPoints_Sample3_Step0_001)->Unit(benchmark::kMillisecond);

void BM_ShaftStrengthOnTheExactSolution_Sample3_Step0_001(benchmark::State& state) {
    const Shaft shaft = test::sample3Gearbox();
    const CalcSettings settings{0.001L, 2.1e5L};
    const ExactOutcome exact = solveExact(shaft, settings);
    ShaftExtent extent;
    MeasureShaft(shaft, extent);
    const std::vector<ExactPoint> at =
        exact.solution->atPoints(settings.Shag, pointCount(extent.ShaftLength, settings.Shag));
    for (auto _ : state) {
        StrengthOutcome out =
            checkShaftStrength(shaft, *exact.solution, at, settings.Shag, test::steel45(), {}, ',');
        if (!out.strength) {
            state.SkipWithError("refused");
            break;
        }
        benchmark::DoNotOptimize(out);
    }
    state.counters["points"] = static_cast<double>(at.size());
}

void BM_ShaftStrengthWhole_Sample3_Step0_001(benchmark::State& state) {
    const Shaft shaft = test::sample3Gearbox();
    for (auto _ : state) {
        StrengthOutcome out =
            checkShaftStrength(shaft, CalcSettings{0.001L, 2.1e5L}, test::steel45(), {});
        if (!out.strength) {
            state.SkipWithError("refused");
            break;
        }
        benchmark::DoNotOptimize(out);
    }
}

BENCHMARK(BM_ShaftStrengthOnTheExactSolution_Sample3_Step0_001)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShaftStrengthWhole_Sample3_Step0_001)->Unit(benchmark::kMillisecond);

}  // namespace
