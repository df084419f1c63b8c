// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The parabola calculation with its report, as one Calculate runs it,
// against its floor: copying the report's bytes into room already there,
// from and to buffers that are warm in the cache as the path's are (the
// report is written into room that the last calculation freed).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "FloorRatio.h"
#include "core/InputRules.h"
#include "core/Parabola.h"

using namespace quorvane;

namespace {

void BM_CalculateParabola(benchmark::State& state) {
    const int segments = static_cast<int>(state.range(0));
    ParabolaResults results;
    for (auto _ : state) {
        CalculateParabola(results, 100, InputMode::DiameterDepth, 10, segments, "100", "10", '.');
        benchmark::DoNotOptimize(results.model.resultReport.data());
    }
    state.counters["rows"] = static_cast<double>(results.table.size());
    state.counters["bytes"] = static_cast<double>(results.model.resultReport.size());
}
BENCHMARK(BM_CalculateParabola)
    ->Arg(16)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_CopyReport(benchmark::State& state) {
    ParabolaResults results;
    CalculateParabola(results, 100, InputMode::DiameterDepth, 10, static_cast<int>(state.range(0)),
                      "100", "10", '.');
    const std::string& report = results.model.resultReport;
    std::vector<char> room(report.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(report.data());
        std::memcpy(room.data(), report.data(), report.size());
        benchmark::DoNotOptimize(room.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyReport)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_CalculateFromTexts(benchmark::State& state) {
    for (auto _ : state) {
        CalculateState st;
        st.texts = {"100", "10", "2000"};
        ParabolaResults results;
        benchmark::DoNotOptimize(CalculateFromTexts(st, results, '.'));
    }
}
BENCHMARK(BM_CalculateFromTexts)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    ParabolaResults results;
    CalculateParabola(results, 100, InputMode::DiameterDepth, 10, 2000, "100", "10", '.');
    const double bytes = static_cast<double>(results.model.resultReport.size());
    return quorvane::bench::RunWithFloors(
        argc, argv,
        {{"calculation + report, 2000 segments",
          "memcpy of the report's bytes, both buffers warm as the path's",
          "BM_CalculateParabola/2000",
          "BM_CopyReport/2000",
          30,
          1,
          {},
          bytes}});
}
