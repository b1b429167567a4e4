// Speed and peak memory of the whole calculation (reactions, scheme, integration) on sample shaft 3
// and on a shaft with 100 loads, each beside the floor: the same method in plain double.
#include "bench/floor/Floor.h"
#include "model/Objects.h"
#include "solver/Calculation.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Bytes held on the heap now and at the highest point since the last reset.
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void resetPeak() { peakBytes = liveBytes.load(); }

}  // namespace

// A counting allocator: every block carries its size in front of it. GCC sees only the pairing of
// free() with a pointer that operator new returned, not that both are this pair's own.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
    if (!block) throw std::bad_alloc();
    *block = size;
    const std::size_t now = liveBytes += size;
    std::size_t peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
    return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}
void operator delete(void* p) noexcept {
    if (!p) return;
    auto* block = reinterpret_cast<std::size_t*>(static_cast<char*>(p) - sizeof(std::max_align_t));
    liveBytes -= *block;
    std::free(block);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

using namespace kordel;

// A shaft and the step and modulus it is calculated at.
struct Input {
    Shaft shaft;
    CalcSettings settings;
};

Input sample3(long double step) { return {sampleShaft(3), CalcSettings{step, 2.1e5L}}; }

// Sample 3's geometry and supports with 100 forces, alternating planes, spread along the shaft.
Input hundredLoads(long double step) {
    Input in{Shaft{}, CalcSettings{step, 2.1e5L}};
    for (const auto& [l, d1, d2] :
         {std::array{50.0L, 20.0L, 40.0L}, std::array{50.0L, 40.0L, 40.0L},
          std::array{50.0L, 70.0L, 70.0L}, std::array{50.0L, 40.0L, 40.0L},
          std::array{50.0L, 40.0L, 20.0L}}) {
        in.shaft.Cilinders.Add(0, l, d1, d2, 0.0L);
    }
    in.shaft.Opor.Add(75.0L);
    in.shaft.Opor.Add(175.0L);
    for (int i = 0; i < 100; ++i) {
        in.shaft.Forces.Add(static_cast<std::uint8_t>(i % 2), (i % 3 == 0 ? -1 : 1) * (100.0L + i),
                            1.25L + 2.45L * i);
    }
    return in;
}

void runCalculation(benchmark::State& state, const Input& in) {
    for (auto _ : state) {
        CalcOutcome outcome = calculate(in.shaft, in.settings);
        if (!outcome.solved) state.SkipWithError("not solved");
        benchmark::DoNotOptimize(outcome);
    }
    // Peak heap of one more calculation, from the state before it (no results held).
    resetPeak();
    const std::size_t before = liveBytes;
    const CalcOutcome outcome = calculate(in.shaft, in.settings);
    const std::size_t peak = peakBytes;
    if (!outcome.results) return;
    const double points = static_cast<double>(outcome.results->Shem.count());
    state.counters["points"] = points;
    state.counters["peak_heap_MB"] = static_cast<double>(peak - before) / 1e6;
    state.counters["bytes_per_point"] = static_cast<double>(peak - before) / points;
    state.counters["length_mm"] = static_cast<double>(outcome.working.extent.ShaftLength);
}

// A shaft for the floor's loops: its segments, loads, first two supports, modulus.
bench::FloorShaft floorShaftOf(const Input& in) {
    bench::FloorShaft shaft;
    for (const TcilinderRec& c : in.shaft.Cilinders) {
        shaft.segments.push_back({static_cast<double>(c.L.value()),
                                  static_cast<double>(c.D1.value()),
                                  static_cast<double>(c.D2.value())});
    }
    for (const TforceRec& f : in.shaft.Forces) {
        shaft.forces.push_back({f.Plane ? 1 : 0, static_cast<double>(f.Value.value()),
                                static_cast<double>(f.Z.value())});
    }
    for (const TmiRec& m : in.shaft.Mi) {
        shaft.moments.push_back({m.Plane ? 1 : 0, static_cast<double>(m.Value.value()),
                                 static_cast<double>(m.Z.value())});
    }
    const auto z1 = static_cast<double>(in.shaft.Opor[0].Z.value());
    const auto z2 = static_cast<double>(in.shaft.Opor[1].Z.value());
    shaft.Za = std::min(z1, z2);
    shaft.Zb = std::max(z1, z2);
    shaft.E = static_cast<double>(in.settings.ModulUpr.value());
    return shaft;
}

void runFloor(benchmark::State& state, const Input& in) {
    const bench::FloorShaft shaft = floorShaftOf(in);
    const auto h = static_cast<double>(in.settings.Shag.value());
    for (auto _ : state) {
        const bench::FloorResult r = bench::floorCalculation(shaft, h);
        benchmark::DoNotOptimize(r.checksum);
    }
}

void BM_Sample3_Step0_001(benchmark::State& state) { runCalculation(state, sample3(0.001L)); }
void BM_Sample3_Step1(benchmark::State& state) { runCalculation(state, sample3(1.0L)); }
void BM_Sample3_Step0_01(benchmark::State& state) { runCalculation(state, sample3(0.01L)); }
void BM_Floor_Sample3_Step0_01(benchmark::State& state) { runFloor(state, sample3(0.01L)); }
void BM_HundredLoads_Step0_001(benchmark::State& state) {
    runCalculation(state, hundredLoads(0.001L));
}
// The floor: the same method in plain double, an array a quantity (bench/floor).
void BM_Floor_Sample3_Step0_001(benchmark::State& state) { runFloor(state, sample3(0.001L)); }
void BM_Floor_Sample3_Step1(benchmark::State& state) { runFloor(state, sample3(1.0L)); }
void BM_Floor_HundredLoads_Step0_001(benchmark::State& state) {
    runFloor(state, hundredLoads(0.001L));
}

BENCHMARK(BM_Sample3_Step0_001)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor_Sample3_Step0_001)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sample3_Step0_01)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Floor_Sample3_Step0_01)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Sample3_Step1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Floor_Sample3_Step1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HundredLoads_Step0_001)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Floor_HundredLoads_Step0_001)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
