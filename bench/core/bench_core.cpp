// The parabola calculation with its report, as one Calculate runs it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "core/InputRules.h"
#include "core/Parabola.h"

using namespace quorvane;

static void BM_CalculateParabola(benchmark::State& state) {
    const int segments = static_cast<int>(state.range(0));
    ParabolaResults results;
    for (auto _ : state) {
        CalculateParabola(results, 100, InputMode::DiameterDepth, 10, segments, "100", "10", '.');
        benchmark::DoNotOptimize(results.model.resultReport.data());
    }
    state.counters["rows"] = static_cast<double>(results.table.size());
}
BENCHMARK(BM_CalculateParabola)
    ->Arg(16)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

static void BM_CalculateFromTexts(benchmark::State& state) {
    for (auto _ : state) {
        CalculateState st;
        st.texts = {"100", "10", "2000"};
        ParabolaResults results;
        benchmark::DoNotOptimize(CalculateFromTexts(st, results, '.'));
    }
}
BENCHMARK(BM_CalculateFromTexts)->Unit(benchmark::kMicrosecond);
