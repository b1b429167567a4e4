// The strength check of sample shaft 3 with a gearbox's loads at the finest step (0.001 mm,
// 300 001 points): what the runner's thread adds to the calculation for it (the check on the
// summary's exact solution and the values along the shaft for the diagrams), and what the
// window's thread does with the result (the strength window's tables). Offscreen.
#include "model/Objects.h"
#include "solver/ExactSolver.h"
#include "solver/Scheme.h"
#include "tests/support/GearboxShaft.h"
#include "tests/support/StrengthGrade.h"
#include "ui/main/StrengthBeside.h"
#include "ui/main/StrengthWindow.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <vector>

using namespace kordel;

namespace {

constexpr long double kStep = 0.001L;

struct Solved {
    Shaft shaft = test::sample3Gearbox();
    ExactOutcome exact = solveExact(shaft, CalcSettings{kStep, 2.1e5L});
    std::vector<ExactPoint> at;
    StrengthInputs inputs;
    Solved() {
        ShaftExtent extent;
        MeasureShaft(shaft, extent);
        at = exact.solution->atPoints(kStep, pointCount(extent.ShaftLength, kStep));
        inputs.grade = "Ст 45";
        inputs.data = test::steel45();
    }
};

// The runner's thread: beside the summary, on its exact solution.
void BM_StrengthBesideTheCalculation_Sample3_Step0_001(benchmark::State& state) {
    const Solved s;
    for (auto _ : state) {
        StrengthBeside out = strengthBeside(s.shaft, *s.exact.solution, s.at, kStep, s.inputs, ',');
        if (!out.outcome.strength) {
            state.SkipWithError("refused");
            break;
        }
        benchmark::DoNotOptimize(out);
    }
    state.counters["points"] = static_cast<double>(s.at.size());
}

// The window's thread: the strength window shows the check that ended.
void BM_StrengthWindowShowsTheCheck_Sample3_Step0_001(benchmark::State& state) {
    const Solved s;
    const StrengthBeside result =
        strengthBeside(s.shaft, *s.exact.solution, s.at, kStep, s.inputs, ',');
    WindowModel model;
    model.shaft = s.shaft;
    model.results.emplace();  // the window only asks whether there are results
    StrengthWindow window(model);
    for (auto _ : state) window.calculated(result);
    state.counters["sections"] = static_cast<double>(result.outcome.strength->sections.size());
}

BENCHMARK(BM_StrengthBesideTheCalculation_Sample3_Step0_001)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrengthWindowShowsTheCheck_Sample3_Step0_001)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
