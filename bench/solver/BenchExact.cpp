// Speed of the exact solution at every point of the scheme on sample shaft 3, at the coarsest and
// the finest step, beside the stepwise calculation of the same scheme in the same run.
#include "model/Objects.h"
#include "solver/Calculation.h"
#include "solver/ExactSolver.h"
#include "solver/Scheme.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kordel;

void runExact(benchmark::State& state, long double step) {
    LoadSampleShaft(3);
    Shag = step;
    ModulUpr = 2.1e5L;
    MeasureShaft();
    const std::int64_t n = pointCount(ShaftLength, Shag);
    for (auto _ : state) {
        ExactOutcome out = solveExact();
        if (!out.solution) state.SkipWithError("not solved");
        auto points = out.solution->atPoints(Shag, n);
        benchmark::DoNotOptimize(points.data());
    }
    state.counters["points"] = static_cast<double>(n);
}

void runSeed(benchmark::State& state, long double step) {
    LoadSampleShaft(3);
    Shag = step;
    ModulUpr = 2.1e5L;
    for (auto _ : state) {
        CalcOutcome outcome = calculate(false, ',');
        if (!outcome.solved) state.SkipWithError("not solved");
        benchmark::DoNotOptimize(Shem.get());
    }
    state.counters["points"] = static_cast<double>(Shem->count());
}

void BM_Exact_Sample3_Step1(benchmark::State& state) { runExact(state, 1.0L); }
void BM_Stepwise_Sample3_Step1(benchmark::State& state) { runSeed(state, 1.0L); }
void BM_Exact_Sample3_Step0_001(benchmark::State& state) { runExact(state, 0.001L); }
void BM_Stepwise_Sample3_Step0_001(benchmark::State& state) { runSeed(state, 0.001L); }

BENCHMARK(BM_Exact_Sample3_Step1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Stepwise_Sample3_Step1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Exact_Sample3_Step0_001)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stepwise_Sample3_Step0_001)->Unit(benchmark::kMillisecond);

}  // namespace
