// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing the seven coordinate exports for the largest table a calculation
// makes (diameter 100, depth 10, 2000 segments: 2003 rows), against their
// floor: the same bytes copied in memory, as the path builds them there.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "FloorRatio.h"
#include "core/InputRules.h"
#include "core/NumberText.h"
#include "export/ExportFormats.h"

using namespace quorvane;

namespace {

// The seven files of the points and the report (the export table's rows but
// the input values file).
constexpr ExportFormat kAllExportFormats[] = {
    ExportFormat::Text, ExportFormat::ExcelText, ExportFormat::Stream, ExportFormat::Tabular,
    ExportFormat::Hpgl, ExportFormat::Plotter,   ExportFormat::Dxf};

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
    size_t bytes = 0;
    for (auto _ : st) {
        bytes = 0;
        for (ExportFormat f : kAllExportFormats) {
            std::string out = ExportBytes(f, source);
            bytes += out.size();
            benchmark::DoNotOptimize(out.data());
        }
        benchmark::DoNotOptimize(bytes);
    }
    st.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_AllSevenExports)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_OneExport(benchmark::State& st) {
    const ExportSource& source = Table().source;
    const ExportFormat f = kAllExportFormats[st.range(0)];
    for (auto _ : st) {
        std::string out = ExportBytes(f, source);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_OneExport)
    ->DenseRange(0, 6)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The floor: the finished bytes of the formats from `first` to `last`, each
// copied into a string of its own, as the path hands each file over (both
// in memory: the path builds bytes and the file is written elsewhere).
void CopyBytes(benchmark::State& st, size_t first, size_t last) {
    std::vector<std::string> files;
    for (size_t k = first; k <= last; ++k)
        files.push_back(ExportBytes(kAllExportFormats[k], Table().source));
    for (auto _ : st) {
        for (const std::string& bytes : files) {
            std::string out(bytes);
            benchmark::DoNotOptimize(out.data());
        }
    }
}
void BM_CopyAllSeven(benchmark::State& st) {
    CopyBytes(st, 0, 6);
}
void BM_CopyOne(benchmark::State& st) {
    CopyBytes(st, size_t(st.range(0)), size_t(st.range(0)));
}
BENCHMARK(BM_CopyAllSeven)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CopyOne)
    ->DenseRange(0, 6)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The costliest texts the boxes and quorvane-cli accept: each as long as a
// box takes (kMaxInputTextLength), with the report's columns as wide as the
// typed text makes them and the most segments. The Calculate action and all
// seven exports for one of them. Goal: 0.5 s (and 100 MB, checked by the
// command line tests) or less for every row.
struct LongTexts {
    const char* name;
    InputMode mode;
    InputTexts texts;
};

std::string Padded(const std::string& tail, char fill = '0') {
    return std::string(size_t(kMaxInputTextLength) - tail.size(), fill) + tail;
}

const LongTexts kLongTexts[] = {
    {"f/D of 255 digits",
     InputMode::DiameterFocalRatio,
     {"32766", "0." + std::string(size_t(kMaxInputTextLength) - 2, '4'), "1000"}},
    {"diameter of 255 characters", InputMode::DiameterDepth, {Padded("32766"), "10", "1000"}},
    {"depth of 255 characters", InputMode::DiameterDepth, {"32766", Padded("32766"), "1000"}},
    {"segments of 255 characters", InputMode::DiameterDepth, {"100", "10", Padded("1000")}},
    {"blanks around the numbers",
     InputMode::DiameterDepth,
     {Padded("32766", ' '), Padded("5", ' '), Padded("1000", ' ')}},
};

void BM_LongestAcceptedTexts(benchmark::State& st) {
    const LongTexts& row = kLongTexts[st.range(0)];
    st.SetLabel(row.name);
    for (auto _ : st) {
        CalculateState state;
        state.mode = row.mode;
        state.texts = row.texts;
        ParabolaResults results;
        CalculateFromTexts(state, results, '.');
        ExportSource source;
        source.table = &results.table;
        source.diameterText = state.texts.diameter;
        source.depthText = state.texts.depth;
        source.focalLengthText = FormatFixed00(results.model.focalLength, '.');
        source.reportText = results.model.resultReport;
        size_t bytes = 0;
        for (ExportFormat f : kAllExportFormats)
            bytes += ExportBytes(f, source).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_LongestAcceptedTexts)
    ->DenseRange(0, int(std::size(kLongTexts)) - 1)
    ->Unit(benchmark::kMillisecond);

const char* const kFormatNames[] = {"text",   "excel text", "stream", "tabular",
                                    "HPGL/2", "plotter",    "DXF"};

} // namespace

int main(int argc, char** argv) {
    const char* floorName = "the same bytes copied into a new string";
    std::vector<quorvane::bench::FloorPair> pairs;
    size_t all = 0;
    for (ExportFormat f : kAllExportFormats)
        all += ExportBytes(f, Table().source).size();
    pairs.push_back({"all seven exports, 2003 rows",
                     floorName,
                     "BM_AllSevenExports",
                     "BM_CopyAllSeven",
                     10,
                     1,
                     {},
                     double(all)});
    for (size_t k = 0; k < std::size(kAllExportFormats); ++k) {
        const std::string arg = "/" + std::to_string(k);
        pairs.push_back({std::string(kFormatNames[k]) + " export, 2003 rows",
                         floorName,
                         "BM_OneExport" + arg,
                         "BM_CopyOne" + arg,
                         k == 0 ? 3.0 : 10.0,
                         1,
                         {},
                         double(ExportBytes(kAllExportFormats[k], Table().source).size())});
    }
    return quorvane::bench::RunWithFloors(argc, argv, pairs);
}
