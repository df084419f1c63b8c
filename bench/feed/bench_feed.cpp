// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The offset-feed search: the sample dish, the longest-running dish found,
// and a search held to the full iteration limit, the last against its floor:
// a bare loop of sines and cosines over the angles that search visits.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "FloorRatio.h"
#include "core/Parabola.h"
#include "feed/CentredFeed.h"
#include "feed/OffsetFeed.h"

using namespace quorvane;
using namespace quorvane::feed;

namespace {

void SetIterations(benchmark::State& state, long n) {
    state.counters["search_iterations"] = static_cast<double>(n);
}

// 2750 MHz; 333, 222, 11 and 123 mm: 45 iterations.
void BM_OffsetSearchSampleDish(benchmark::State& state) {
    long n = 0;
    for (auto _ : state) {
        auto s = SearchOffsetParabola(333, 222, 11, 123);
        benchmark::DoNotOptimize(s);
        n = s.iterations;
    }
    SetIterations(state, n);
}
BENCHMARK(BM_OffsetSearchSampleDish);

// The longest search found in a scan of typed values: 456 iterations. No
// input reaches the limit: the step halves on every overshoot, so a search
// ends once the step falls below the tilt's last digit.
void BM_OffsetSearchLongestDish(benchmark::State& state) {
    long n = 0;
    for (auto _ : state) {
        auto s = SearchOffsetParabola(1e136, 1e119, 1e37, 1e4);
        benchmark::DoNotOptimize(s);
        n = s.iterations;
    }
    SetIterations(state, n);
}
BENCHMARK(BM_OffsetSearchLongestDish);

// The sample dish with a tolerance it never meets: the search climbs until
// the iteration limit stops it (150001 iterations of the same arithmetic).
void BM_OffsetSearchFullLimit(benchmark::State& state) {
    long n = 0;
    for (auto _ : state) {
        auto s = SearchOffsetParabola(333, 222, 11, 123, {-1e300, kSearchIterationLimit});
        benchmark::DoNotOptimize(s);
        n = s.iterations;
    }
    SetIterations(state, n);
}
BENCHMARK(BM_OffsetSearchFullLimit)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Held to the limit, the search never overshoots: its tilt climbs by the
// first step from 0.9 times arcsin(small / large), one angle per iteration.
void BM_SineCosineOfSearchAngles(benchmark::State& state) {
    const OffsetSearch s = SearchOffsetParabola(333, 222, 11, 123, {-1e300, kSearchIterationLimit});
    std::vector<double> angles;
    angles.reserve(static_cast<size_t>(s.iterations));
    double theta = kSearchStartFactor * s.theta0;
    for (long i = 0; i < s.iterations; ++i, theta += kSearchFirstStep)
        angles.push_back(theta);
    if (theta != s.theta) { // where the search stopped, one step on
        state.SkipWithError("the angles are not those of the search");
        return;
    }
    for (auto _ : state) {
        double sum = 0;
        for (double a : angles)
            sum += std::cos(a) + std::sin(a);
        benchmark::DoNotOptimize(sum);
    }
    SetIterations(state, s.iterations);
}
BENCHMARK(BM_SineCosineOfSearchAngles)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The whole offset calculation with its text, and the centred one.
void BM_OffsetFeedSampleDish(benchmark::State& state) {
    for (auto _ : state) {
        double fOverD = 0;
        auto v = CalculateOffsetFeed(2750, 333, 222, 11, 123, false, fOverD, '.');
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_OffsetFeedSampleDish);

void BM_CentredFeedExample(benchmark::State& state) {
    for (auto _ : state) {
        double depth = 0, fOverD = 0;
        auto v = CalculateCentredFeed(2450, 600, 55, InputMode::DiameterDepth,
                                      LengthUnit::Millimetre, {depth, fOverD}, '.');
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_CentredFeedExample);

} // namespace

int main(int argc, char** argv) {
    return quorvane::bench::RunWithFloors(
        argc, argv,
        {{"offset search held to 150001 iterations",
          "the same sin and cos calls over the angles the search visits",
          "BM_OffsetSearchFullLimit", "BM_SineCosineOfSearchAngles", 1.5,
          double(kSearchIterationLimit + 1), "iteration"}});
}
