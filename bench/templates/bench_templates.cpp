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
#include "core/Parabola.h"
#include "export/templates/DxfTemplateWriter.h"
#include "export/templates/SvgTemplateWriter.h"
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

// A template as the command line makes it, calculation and file: the rib
// of a dish 1000 mm across with f/D 0.4 ticked at `n` segments, or `n`
// gore petals of the same dish; written as SVG, DXF or a tiled PDF.
enum Kind { kRibs, kPetals };
enum Format { kSvg, kDxf, kPdf };
const char* const kFormatNames[] = {"SVG", "DXF", "PDF"};

std::string TemplateBytes(Kind kind, Format format, int n) {
    const Dish dish = MakeDish(1000, 400);
    TemplateDrawing drawing;
    PageTiling tiling;
    if (kind == kRibs) {
        quorvane::ParabolaResults results;
        quorvane::CalculateParabola(results, 1000, quorvane::InputMode::DiameterFocalRatio, 0.4, n,
                                    "1000", "0.4", '.');
        std::vector<double> radii;
        radii.reserve(results.table.size());
        for (const quorvane::Point& p : results.table)
            radii.push_back(p.x);
        RibResults r =
            CalculateRib(dish, RibOptions{}, radii, LengthUnit::Millimetre, TilingOptions{}, '.');
        drawing = std::move(r.drawing);
        tiling = std::move(r.tiling);
    } else {
        PetalOptions o;
        o.count = n;
        PetalResults r = CalculatePetals(dish, o, LengthUnit::Millimetre, TilingOptions{}, '.');
        drawing = std::move(r.drawing);
        tiling = std::move(r.tiling);
    }
    std::ostringstream out;
    if (format == kSvg)
        WriteTemplateSvg(out, drawing);
    else if (format == kDxf)
        WriteTemplateDxf(out, drawing);
    else
        WriteTiledPdf(out, drawing, tiling);
    return out.str();
}

void BM_Template(benchmark::State& st) {
    const auto kind = static_cast<Kind>(st.range(0));
    const auto format = static_cast<Format>(st.range(1));
    const int n = static_cast<int>(st.range(2));
    size_t bytes = 0;
    for (auto _ : st) {
        std::string out = TemplateBytes(kind, format, n);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    st.counters["bytes"] = double(bytes);
}

// The floor: the same bytes written into a stream.
void BM_WriteTemplateBytes(benchmark::State& st) {
    const std::string bytes =
        TemplateBytes(static_cast<Kind>(st.range(0)), static_cast<Format>(st.range(1)),
                      static_cast<int>(st.range(2)));
    for (auto _ : st) {
        std::ostringstream out;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        benchmark::DoNotOptimize(out.tellp());
    }
}

constexpr int kRibSegments = 2000;
constexpr int kPetalCount = 360;

void TemplateArgs(benchmark::internal::Benchmark* b) {
    for (int format = kSvg; format <= kPdf; ++format) {
        b->Args({kRibs, format, kRibSegments});
        b->Args({kRibs, format, kRibSegments / 2});
        b->Args({kPetals, format, kPetalCount});
        b->Args({kPetals, format, kPetalCount / 2});
    }
}
BENCHMARK(BM_Template)->Apply(TemplateArgs)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_WriteTemplateBytes)
    ->Apply(TemplateArgs)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

std::string Arg3(int kind, int format, int n) {
    return "/" + std::to_string(kind) + "/" + std::to_string(format) + "/" + std::to_string(n);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<quorvane::bench::FloorPair> pairs = {
        {"tiled PDF, 12 petals, 91 mm overlap, 484 pages", "the same bytes written into a stream",
         "BM_TiledPdf/0", "BM_CopyPdfBytes/0", 40,
         static_cast<double>(PrintedPages(PartOf(0).petals.tiling)), "page"},
        {"tiled PDF, 4 petals, 496 pages", "the same bytes written into a stream", "BM_TiledPdf/1",
         "BM_CopyPdfBytes/1", 40, static_cast<double>(PrintedPages(PartOf(1).petals.tiling)),
         "page"}};
    for (int format = kSvg; format <= kPdf; ++format) {
        const struct {
            int kind, n;
            std::string name;
        } rows[] = {{kRibs, kRibSegments, "rib, " + std::to_string(kRibSegments) + " segments"},
                    {kPetals, kPetalCount, std::to_string(kPetalCount) + " petals"}};
        for (const auto& r : rows) {
            const std::string name = r.name + ", " + kFormatNames[format];
            pairs.push_back({name + ", calculated and written",
                             "the same bytes written into a stream",
                             "BM_Template" + Arg3(r.kind, format, r.n),
                             "BM_WriteTemplateBytes" + Arg3(r.kind, format, r.n), 5});
            pairs.push_back({name + ", growth from half the count",
                             "the same path at half the count (linear: 2×)",
                             "BM_Template" + Arg3(r.kind, format, r.n),
                             "BM_Template" + Arg3(r.kind, format, r.n / 2), 2.2});
        }
    }
    return quorvane::bench::RunWithFloors(argc, argv, pairs);
}
