// Speed of the exact solution at every point of the scheme on sample shaft 3, at the coarsest and
// the finest step, on a shaft with 10 000 loads, and of the beam engine beyond two rigid supports
// and point loads (sample 3 on a third support under a distributed load; a hundred supports), alone
// and through the whole calculation, beside the stepwise calculation of sample 3 in the same run.
// The whole check as `kordeld-calc --exact --summary` makes it (the calculation, both exact
// solutions and the summary over every point) beside the calculation alone, and the check alone on
// results already calculated.
#include "model/Objects.h"
#include "solver/BeamSolver.h"
#include "solver/Calculation.h"
#include "solver/ExactSolver.h"
#include "solver/Scheme.h"
#include "solver/Summary.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

using namespace kordel;

void runExact(benchmark::State& state, const Shaft& shaft, long double step) {
    const CalcSettings settings{step, 2.1e5L};
    ShaftExtent extent;
    MeasureShaft(shaft, extent);
    const std::int64_t n = pointCount(extent.ShaftLength, settings.Shag);
    for (auto _ : state) {
        ExactOutcome out = solveExact(shaft, settings);
        if (!out.solution) {
            state.SkipWithError("not solved");
            break;
        }
        auto points = out.solution->atPoints(settings.Shag, n);
        benchmark::DoNotOptimize(points.data());
    }
    state.counters["points"] = static_cast<double>(n);
}

void runSeed(benchmark::State& state, const Shaft& shaft, long double step) {
    const CalcSettings settings{step, 2.1e5L};
    std::int64_t points = 0;
    for (auto _ : state) {
        CalcOutcome outcome = calculate(shaft, settings);
        if (!outcome.solved) {
            state.SkipWithError("not solved");
            break;
        }
        points = outcome.results->Shem.count();
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["points"] = static_cast<double>(points);
}

// The exact solution in bending alone and with shear, and the summary of `results` beside them.
ResultsSummary checkOf(const Shaft& shaft, const Results& results) {
    const CalcSettings settings{results.Shem.step, results.ModulUpr};
    ExactOutcome exact = solveExact(shaft, settings);
    ExactOutcome shear = solveExact(shaft, settings, BeamTheory::WithShear, 0.3L);
    if (!exact.solution || !shear.solution) throw std::runtime_error("not solved");
    return summarize(shaft, results.Shem, *exact.solution, *shear.solution, 0.3L);
}

// The calculation and then its check.
void runWholeCheck(benchmark::State& state, const Shaft& shaft, long double step) {
    const CalcSettings settings{step, 2.1e5L};
    for (auto _ : state) {
        CalcOutcome outcome = calculate(shaft, settings);
        if (!outcome.solved) {
            state.SkipWithError("not solved");
            break;
        }
        ResultsSummary summary = checkOf(shaft, *outcome.results);
        benchmark::DoNotOptimize(summary);
    }
}

// The check alone, of results calculated once.
void runCheck(benchmark::State& state, const Shaft& shaft, long double step) {
    const CalcOutcome outcome = calculate(shaft, CalcSettings{step, 2.1e5L});
    if (!outcome.solved) {
        state.SkipWithError("not solved");
        return;
    }
    for (auto _ : state) {
        ResultsSummary summary = checkOf(shaft, *outcome.results);
        benchmark::DoNotOptimize(summary);
    }
    state.counters["points"] = static_cast<double>(outcome.results->Shem.count());
}

// Sample 3's geometry and supports with 10 000 loads: forces and moments in both planes, spread
// along the shaft between the scheme's points.
Shaft tenThousandLoads() {
    Shaft shaft = sampleShaft(3);
    for (int i = 0; i < 10'000; ++i) {
        const auto plane = static_cast<std::uint8_t>(i % 2);
        const long double z = 0.3L + 0.0249L * i;
        if (i % 5 == 4) {
            shaft.Mi.Add(plane, (i % 3 == 0 ? -1 : 1) * (50.0L + i % 97), z);
        } else {
            shaft.Forces.Add(plane, (i % 3 == 0 ? -1 : 1) * (1.0L + i % 89), z);
        }
    }
    return shaft;
}

void BM_Exact_TenThousandLoads_Step1(benchmark::State& state) {
    runExact(state, tenThousandLoads(), 1.0L);
}
void BM_Stepwise_TenThousandLoads_Step1(benchmark::State& state) {
    runSeed(state, tenThousandLoads(), 1.0L);
}

void BM_WholeCheck_TenThousandLoads_Step1(benchmark::State& state) {
    runWholeCheck(state, tenThousandLoads(), 1.0L);
}
void BM_Check_TenThousandLoads_Step1(benchmark::State& state) {
    runCheck(state, tenThousandLoads(), 1.0L);
}

// Sample 3 as the engine's input: its segments, loads and two supports.
BeamInput sample3() {
    BeamInput in;
    in.modulus = 2.1e5L;
    in.segments = {{50, 20, 40}, {50, 40, 40}, {50, 70, 70}, {50, 40, 40}, {50, 40, 20}};
    in.supports = {{75, std::nullopt}, {175, std::nullopt}};
    in.forces = {{kPlaneX, 30, -500}, {kPlaneX, 180, 700}, {kPlaneX, 75, -200},
                 {kPlaneY, 125, 400}, {kPlaneY, 30, -300}, {kPlaneY, 210, 200}};
    in.moments = {{kPlaneY, 60, 5000}, {kPlaneY, 140, 4000},  {kPlaneY, 225, -6000},
                  {kPlaneX, 60, 3000}, {kPlaneX, 120, -6000}, {kPlaneX, 210, 4000}};
    return in;
}

void runEngine(benchmark::State& state, const BeamInput& in, long double step) {
    const auto n = static_cast<std::int64_t>(std::llround(250 / static_cast<double>(step)));
    for (auto _ : state) {
        const ExactSolution s = solveBeam(in);
        auto points = s.atPoints(step, n);
        benchmark::DoNotOptimize(points.data());
    }
    state.counters["points"] = static_cast<double>(n);
    state.counters["supports"] = static_cast<double>(in.supports.size());
}

// Sample 3 on a third, rigid support at 225 mm with a falling load from 30 to 160 mm: a hub's
// pressure over a cone and two cylinders.
void BM_Engine_Sample3ThirdSupportDistributed_Step0_001(benchmark::State& state) {
    BeamInput in = sample3();
    in.supports.push_back({225, std::nullopt});
    in.distributed.push_back({kPlaneX, 30, 130, -8, -4});
    runEngine(state, in, 0.001L);
}

// Sample 3's loads on a hundred supports, one every 2.5 mm from 1 mm on, every other one elastic.
void BM_Engine_HundredSupports_Step1(benchmark::State& state) {
    BeamInput in = sample3();
    in.supports.clear();
    for (int i = 0; i < 100; ++i) {
        const std::optional<long double> k =
            i % 2 ? std::optional<long double>(2e5L + 1e3L * i) : std::nullopt;
        in.supports.push_back({1.0L + 2.5L * i, k});
    }
    runEngine(state, in, 1.0L);
}

// The same two shafts as the user enters them, through the whole calculation: the exact solution
// at every point stored in the scheme, beside the stepwise calculation of sample 3 (below).
Shaft sample3ThirdSupportDistributed() {
    Shaft shaft = sampleShaft(3);
    shaft.extraSupports.append({Real48(225), Real48(), 0});
    shaft.distributedLoads.append({kVertical, Real48(30), Real48(130), Real48(-8), Real48(-4)});
    return shaft;
}

Shaft hundredSupports() {
    Shaft shaft = sampleShaft(3);
    shaft.Opor = {};
    for (int i = 0; i < 100; ++i) {
        const long double z = 1.0L + 2.5L * i;
        const bool elastic = i % 2 != 0;
        const Real48 k = elastic ? Real48(2e5L + 1e3L * i) : Real48();
        if (i < 2) {
            shaft.Opor.Add(z);
            if (elastic) shaft.supportStiffness = {0, 1, Real48(), k};
        } else {
            shaft.extraSupports.append({Real48(z), k, static_cast<std::uint8_t>(elastic)});
        }
    }
    return shaft;
}

void BM_Calculate_Sample3ThirdSupportDistributed_Step0_001(benchmark::State& state) {
    runSeed(state, sample3ThirdSupportDistributed(), 0.001L);
}
void BM_Calculate_HundredSupports_Step1(benchmark::State& state) {
    runSeed(state, hundredSupports(), 1.0L);
}

void BM_Exact_Sample3_Step1(benchmark::State& state) { runExact(state, sampleShaft(3), 1.0L); }
void BM_Stepwise_Sample3_Step1(benchmark::State& state) { runSeed(state, sampleShaft(3), 1.0L); }
void BM_Exact_Sample3_Step0_001(benchmark::State& state) {
    runExact(state, sampleShaft(3), 0.001L);
}
void BM_Stepwise_Sample3_Step0_001(benchmark::State& state) {
    runSeed(state, sampleShaft(3), 0.001L);
}

void BM_WholeCheck_Sample3_Step0_001(benchmark::State& state) {
    runWholeCheck(state, sampleShaft(3), 0.001L);
}
void BM_Check_Sample3_Step0_001(benchmark::State& state) {
    runCheck(state, sampleShaft(3), 0.001L);
}

BENCHMARK(BM_Exact_Sample3_Step1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Stepwise_Sample3_Step1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Exact_Sample3_Step0_001)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stepwise_Sample3_Step0_001)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine_Sample3ThirdSupportDistributed_Step0_001)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Engine_HundredSupports_Step1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Calculate_Sample3ThirdSupportDistributed_Step0_001)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Calculate_HundredSupports_Step1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Exact_TenThousandLoads_Step1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stepwise_TenThousandLoads_Step1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeCheck_TenThousandLoads_Step1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Check_TenThousandLoads_Step1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeCheck_Sample3_Step0_001)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Check_Sample3_Step0_001)->Unit(benchmark::kMillisecond);

}  // namespace
