// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dish-performance figures a window recalculates on every keystroke.
// Goal: the whole antenna budget, integrals and best-feed search included,
// well under 1 ms (the window then recalculates while the user types), and
// within 1.5 times the maths library calls it makes.
#include <benchmark/benchmark.h>

#include <string>

#include "FloorRatio.h"
#include "LibmCalls.h"
#include "performance/DishBudget.h"
#include "performance/FeedHorn.h"
#include "performance/Illumination.h"
#include "performance/PerformanceTexts.h"
#include "performance/SolarSpot.h"

using namespace quorvane::performance;

namespace {

BudgetTexts Texts() {
    BudgetTexts t;
    t.frequency = "2442";
    t.feed = FeedChoice::TaperAtAngle;
    t.feedTaper = "-10";
    t.taperAngle = "60";
    t.surfaceRms = "3.97";
    t.blockage = "100";
    t.defocus = "10";
    return t;
}

// Everything from the typed texts: best feed, aperture and defocus integrals.
void BM_BudgetFromTexts(benchmark::State& state) {
    const BudgetTexts texts = Texts();
    const DishSize dish{1000, 400, LengthUnit::Millimetre};
    for (auto _ : state)
        benchmark::DoNotOptimize(BudgetFromTexts(texts, dish));
}
BENCHMARK(BM_BudgetFromTexts)->Unit(benchmark::kMicrosecond)->Repetitions(9);

// The floor: the maths library calls one budget from the same texts makes,
// with the same arguments, in the same order.
void BM_BudgetLibmCalls(benchmark::State& state) {
    quorvane::bench::ClearLibmCalls();
    quorvane::bench::Recording() = true;
    benchmark::DoNotOptimize(BudgetFromTexts(Texts(), {1000, 400, LengthUnit::Millimetre}));
    quorvane::bench::Recording() = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(quorvane::bench::ReplayLibmCalls());
    state.counters["calls"] = static_cast<double>(quorvane::bench::LibmCallCount());
}
BENCHMARK(BM_BudgetLibmCalls)->Unit(benchmark::kMicrosecond)->Repetitions(9);

// The surface error from the build: 12 chord petals, or the main
// calculation's largest segment count (2000).
void BM_BudgetWithBuildSurface(benchmark::State& state) {
    BudgetInputs in;
    in.diameter = 1000;
    in.focalLength = 400;
    in.frequencyMhz = 2442;
    in.surface = state.range(0) == 0 ? SurfaceChoice::ChordPetals : SurfaceChoice::StraightSegments;
    in.pieceCount = state.range(0) == 0 ? 12 : 2000;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateBudget(in));
}
BENCHMARK(BM_BudgetWithBuildSurface)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A deep dish near its limit and a very shallow one: the hardest searches.
void BM_BestFeed(benchmark::State& state) {
    const double fOverD = state.range(0) / 1000.0;
    for (auto _ : state)
        benchmark::DoNotOptimize(BestIllumination(fOverD));
}
BENCHMARK(BM_BestFeed)->Arg(251)->Arg(400)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The plot's 100 points.
void BM_PlotCurve(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(IlluminationCurve(0.4, CurveRangeFor(0.4, 2), 100));
}
BENCHMARK(BM_PlotCurve)->Unit(benchmark::kMicrosecond);

void BM_HornAndSolar(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalculateHorn({2442, 90.0, LengthUnit::Millimetre}));
        benchmark::DoNotOptimize(CalculateSolar({1000, 400, 50}));
    }
}
BENCHMARK(BM_HornAndSolar);

} // namespace

int main(int argc, char** argv) {
    return quorvane::bench::RunWithFloors(
        argc, argv,
        {{"dish budget from the typed texts", "the same maths library calls, same arguments",
          "BM_BudgetFromTexts", "BM_BudgetLibmCalls", 1.5}});
}
