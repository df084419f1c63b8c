// The offset-feed search: the sample dish, the longest-running dish found,
// and a search held to the full iteration limit. Goal: the full
// 150000-iteration search in 2 ms median or less.
#include <benchmark/benchmark.h>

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
                                      CentredUnit::Millimetres, {depth, fOverD}, '.');
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_CentredFeedExample);

} // namespace

BENCHMARK_MAIN();
