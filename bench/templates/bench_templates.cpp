// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The largest tiled PDFs the templates accept, just under the page limit:
// 12 petals of a dish 8 m across with the widest overlap A4 allows (91 mm,
// 484 pages), and 4 petals of a dish 7.5 m across (496 pages). Against
// their floor: the same bytes copied into a stream. Goal: every page costs
// about the same, so the whole file takes well under a second, and the
// writer keeps one page in memory (tools/bench-templates-pdf.sh measures
// the command line's peak memory on the same cases).
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "FloorRatio.h"
#include "export/templates/TiledPdfWriter.h"
#include "templates/TemplateResults.h"

using namespace quorvane::templates;

namespace {

struct Case {
    double diameter;
    int count;
    double overlap;
};
constexpr Case kCases[] = {{8000, 12, 91}, {7500, 4, 10}};

struct Part {
    PetalResults petals;
    std::string pdf; // what the writer writes, for the floor
};

const Part& PartOf(int index) {
    static Part parts[2];
    Part& p = parts[index];
    if (p.pdf.empty()) {
        const Case& c = kCases[index];
        PetalOptions o;
        o.count = c.count;
        p.petals = CalculatePetals(MakeDish(c.diameter, 0.4 * c.diameter), o,
                                   LengthUnit::Millimetre, {Paper::A4, 10, c.overlap}, '.');
        std::ostringstream out;
        WriteTiledPdf(out, p.petals.drawing, p.petals.tiling);
        p.pdf = out.str();
    }
    return p;
}

void BM_TiledPdf(benchmark::State& st) {
    const Part& p = PartOf(static_cast<int>(st.range(0)));
    for (auto _ : st) {
        std::ostringstream out;
        benchmark::DoNotOptimize(WriteTiledPdf(out, p.petals.drawing, p.petals.tiling));
        benchmark::DoNotOptimize(out.tellp());
    }
    st.counters["pages"] = double(PrintedPages(p.petals.tiling));
    st.counters["bytes"] = double(p.pdf.size());
}
BENCHMARK(BM_TiledPdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CopyPdfBytes(benchmark::State& st) {
    const Part& p = PartOf(static_cast<int>(st.range(0)));
    for (auto _ : st) {
        std::ostringstream out;
        out.write(p.pdf.data(), static_cast<std::streamsize>(p.pdf.size()));
        benchmark::DoNotOptimize(out.tellp());
    }
}
BENCHMARK(BM_CopyPdfBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return quorvane::bench::RunWithFloors(
        argc, argv,
        {{"tiled PDF, 12 petals, 91 mm overlap, 484 pages", "BM_TiledPdf/0", "BM_CopyPdfBytes/0",
          40, static_cast<double>(PrintedPages(PartOf(0).petals.tiling)), "page"},
         {"tiled PDF, 4 petals, 496 pages", "BM_TiledPdf/1", "BM_CopyPdfBytes/1", 40,
          static_cast<double>(PrintedPages(PartOf(1).petals.tiling)), "page"}});
}
