// Writing the seven coordinate exports for the largest table a calculation
// makes (diameter 100, depth 10, 2000 segments: 2003 rows). Goal: all seven
// together in 3 ms (median) or less.
#include <benchmark/benchmark.h>

#include "core/InputRules.h"
#include "core/NumberText.h"
#include "export/ExportFormats.h"

using namespace quorvane;

namespace {

struct LargeTable {
    CalculateState state;
    ParabolaResults results;
    ExportSource source;

    LargeTable() {
        state.texts = {"100", "10", "2000"};
        CalculateFromTexts(state, results, '.');
        source.table = &results.table;
        source.diameterText = state.texts.diameter;
        source.depthText = state.texts.depth;
        source.focalLengthText = FormatFixed00(results.model.focalLength, '.');
        source.reportText = results.model.resultReport;
    }
};

const LargeTable& Table() {
    static const LargeTable t;
    return t;
}

void BM_AllSevenExports(benchmark::State& st) {
    const ExportSource& source = Table().source;
    st.counters["rows"] = double(source.table->size());
    for (auto _ : st) {
        size_t bytes = 0;
        for (ExportFormat f : kAllExportFormats) {
            std::string out = ExportBytes(f, source);
            bytes += out.size();
            benchmark::DoNotOptimize(out.data());
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_AllSevenExports)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void BM_OneExport(benchmark::State& st) {
    const ExportSource& source = Table().source;
    const ExportFormat f = kAllExportFormats[st.range(0)];
    for (auto _ : st) {
        std::string out = ExportBytes(f, source);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_OneExport)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
