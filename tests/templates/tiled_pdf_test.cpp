// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The tiled PDF at the edges of its use: what each page carries as the
// part grows, the page limit, marks a home printer prints, page labels
// counted as the PDF counts them, and the viewer preference for 100 %.
// Pages are read back by poppler (pdftoppm, pdftotext, pdfinfo).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <unistd.h>

#include "export/templates/TiledPdfWriter.h"
#include "pdf_raster.h"
#include "templates/TemplateResults.h"

using namespace quorvane::templates;
using quorvane::test::Raster;
using quorvane::test::ReadPgm;
namespace fs = std::filesystem;

namespace {

fs::path WorkDir() {
    fs::path dir = fs::temp_directory_path() / ("quorvane-tiled-pdf-" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir;
}

std::string Output(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        pclose(p);
    }
    return out;
}

TemplateDrawing Petal(double diameter, int count = 12) {
    PetalOptions o;
    o.count = count;
    return CalculatePetals(MakeDish(diameter, 0.4 * diameter), o, LengthUnit::Millimetre, {}, '.')
        .drawing;
}

std::string PdfBytes(const TemplateDrawing& d, const PageTiling& t) {
    std::ostringstream out;
    EXPECT_FALSE(WriteTiledPdf(out, d, t).Refused());
    return out.str();
}

fs::path SavePdf(const std::string& name, const std::string& bytes) {
    const fs::path path = WorkDir() / (name + ".pdf");
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// The content stream of every page, in order.
std::vector<std::string> ContentStreams(const std::string& pdf) {
    std::vector<std::string> streams;
    for (size_t at = 0; (at = pdf.find("stream\n", at)) != std::string::npos;) {
        const size_t end = pdf.find("\nendstream", at);
        streams.push_back(pdf.substr(at + 7, end - at - 7));
        at = end + 10;
    }
    return streams;
}

size_t PathsIn(const std::string& stream) {
    size_t n = 0;
    for (size_t at = 0; (at = stream.find(" m\n", at)) != std::string::npos; ++at)
        ++n;
    return n;
}

// Every call on a page, with the box it covers (millimetres, y up).
struct Mark {
    enum Kind { Line, Circle, Text } kind;
    Rect box;
    bool clipped; // inside the tile's clip
    std::string text;
};

class RecordingCanvas : public TiledPageCanvas {
public:
    std::vector<Mark> marks;
    void ClipTo(const Rect&) override { clipped_ = true; }
    void EndClip() override { clipped_ = false; }
    void LineWidth(double mm) override { width_ = mm; }
    void Gray(double) override {}
    void Rgb(double, double, double) override {}
    void Dash(double, double) override {}
    void Polyline(const Path& p, bool) override {
        Rect b = BoundsOf({p});
        marks.push_back({Mark::Line, Grown(b, width_ / 2), clipped_, {}});
    }
    void Circle(Vec2 c, double r) override {
        marks.push_back({Mark::Circle, Grown({c.x, c.y, 0, 0}, r + width_ / 2), clipped_, {}});
    }
    void Text(Vec2 at, double size, const std::string& text) override {
        // Wider and taller than Helvetica ever is: capitals, m and w at
        // 0.85 of the size, other letters and digits at 0.62.
        double w = 0;
        for (char c : text)
            w += (c >= 'A' && c <= 'Z') || c == 'm' || c == 'w' ? 0.85 : 0.62;
        marks.push_back(
            {Mark::Text, {at.x, at.y - 0.25 * size, w * size, 1.05 * size}, clipped_, text});
    }
    static Rect Grown(Rect r, double by) {
        return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
    }

private:
    bool clipped_ = false;
    double width_ = 1;
};

bool Touch(const Rect& a, const Rect& b) {
    return a.x <= b.Right() && b.x <= a.Right() && a.y <= b.Top() && b.y <= a.Top();
}

struct Paging {
    const char* name;
    TilingOptions options;
};
const Paging kPagings[] = {
    {"A4, least margin, no overlap", {Paper::A4, 6, 0}},
    {"A4, 10 mm", {Paper::A4, 10, 10}},
    {"Letter, 7 mm margin, 20 mm overlap", {Paper::Letter, 7, 20}},
    {"A4, 30 mm margin", {Paper::A4, 30, 5}},
};

} // namespace

TEST(TiledPdf, PagesDrawOnlyWhatFallsOnThem) {
    // The petal grows 8 times: from 4 tiles to 192. What a tile page
    // carries stays the same, so the file grows with the pages alone.
    struct Size {
        double diameter;
        size_t pages, mostPaths;
        double bytesPerPage;
    };
    std::vector<Size> sizes;
    for (double d : {1000.0, 2000.0, 4000.0, 8000.0}) {
        SCOPED_TRACE(d);
        const TemplateDrawing drawing = Petal(d);
        const PageTiling tiling = TileDrawing(drawing, {});
        const std::string pdf = PdfBytes(drawing, tiling);
        const std::vector<std::string> streams = ContentStreams(pdf);
        ASSERT_EQ(static_cast<long long>(streams.size()), PrintedPages(tiling));
        size_t most = 0;
        for (size_t i = 1; i < streams.size(); ++i)
            most = std::max(most, PathsIn(streams[i]));
        sizes.push_back(
            {d, streams.size(), most, static_cast<double>(pdf.size()) / streams.size()});
    }
    EXPECT_EQ(sizes.back().pages, 193u);
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.diameter);
        EXPECT_LE(s.mostPaths, sizes.front().mostPaths + 10);
        EXPECT_LE(s.bytesPerPage, sizes.front().bytesPerPage);
    }
}

TEST(TiledPdf, AtMostFiveHundredPages) {
    // A strip that needs exactly n tiles across (n steps of 180 mm plus the
    // 10 mm overlap); the cover makes n + 1 pages.
    auto strip = [](int tiles) {
        TemplateDrawing d;
        d.title = "strip";
        const double w = tiles * 180.0 + 10;
        d.outlines.push_back({{0, 0}, {w, 0}, {w, 100}, {0, 100}});
        return d;
    };
    const TemplateDrawing fits = strip(499), over = strip(500);
    const PageTiling fitsTiling = TileDrawing(fits, {}), overTiling = TileDrawing(over, {});
    ASSERT_EQ(fitsTiling.TileCount(), 499);
    EXPECT_FALSE(CheckPrintedPages(fitsTiling).has_value());
    EXPECT_EQ(ContentStreams(PdfBytes(fits, fitsTiling)).size(), 500u);

    std::ostringstream out;
    const auto refused = WriteTiledPdf(out, over, overTiling);
    ASSERT_TRUE(refused.Refused());
    EXPECT_EQ(refused.Why().message,
              "The part needs 501 pages, more than the 500 a PDF or a printout may have: save it "
              "as DXF or SVG for a plotter or a print shop, or choose a smaller part.");
    EXPECT_EQ(refused.Why().highest, 500);
    EXPECT_EQ(out.str(), "");
}

TEST(TiledPdf, NothingPrintsWithinSixMillimetresOfTheEdge) {
    const TemplateDrawing drawing = Petal(1000);
    const double dpi = 100;
    const int band = static_cast<int>(kLeastMarginMm / 25.4 * dpi); // whole pixels inside 6 mm
    for (const Paging& paging : kPagings) {
        SCOPED_TRACE(paging.name);
        const PageTiling tiling = TileDrawing(drawing, paging.options);
        const std::string stem =
            (WorkDir() / ("edge" + std::to_string(&paging - kPagings))).string();
        SavePdf(stem, PdfBytes(drawing, tiling));
        ASSERT_EQ(std::system(("pdftoppm -gray -r 100 '" + stem + ".pdf' '" + stem + "'").c_str()),
                  0);
        int pages = 0;
        for (const auto& e : fs::directory_iterator(WorkDir())) {
            const std::string name = e.path().string();
            if (name.rfind(stem + "-", 0) != 0 || e.path().extension() != ".pgm")
                continue;
            ++pages;
            const Raster r = ReadPgm(e.path());
            int inked = 0;
            for (int y = 0; y < r.height; ++y)
                for (int x = 0; x < r.width; ++x) {
                    const bool nearEdge =
                        x < band || y < band || x >= r.width - band || y >= r.height - band;
                    if (nearEdge && static_cast<unsigned char>(r.pixels[y * r.width + x]) < 250)
                        ++inked;
                }
            EXPECT_EQ(inked, 0) << name;
        }
        EXPECT_EQ(pages, PrintedPages(tiling));
    }
}

TEST(TiledPdf, LabelsKeepClearOfMarksAndEdges) {
    const TemplateDrawing drawing = Petal(1000);
    for (const Paging& paging : kPagings) {
        SCOPED_TRACE(paging.name);
        const PageTiling tiling = TileDrawing(drawing, paging.options);
        const TiledPages pages(drawing, tiling);
        for (long long i = 0; i < pages.Layout().pages; ++i) {
            SCOPED_TRACE(i + 1);
            RecordingCanvas c;
            pages.Paint(c, i);
            const auto label = std::find_if(c.marks.begin(), c.marks.end(), [&](const Mark& m) {
                return m.kind == Mark::Text && m.text == pages.PageLabel(i);
            });
            ASSERT_NE(label, c.marks.end());
            EXPECT_GE(label->box.y, kLeastMarginMm);
            EXPECT_GE(label->box.x, kLeastMarginMm);
            EXPECT_LE(label->box.Right(), tiling.page.width - kLeastMarginMm);
            // Below the tile, whose content the clip keeps above its edge.
            EXPECT_LT(label->box.Top(), tiling.printable.y);
            for (const Mark& m : c.marks)
                if (&m != &*label && !m.clipped) {
                    EXPECT_FALSE(Touch(m.box, label->box))
                        << m.kind << " " << m.box.x << " " << m.box.y << " " << m.box.width << " "
                        << m.box.height << " label " << label->box.x << " " << label->box.y << " "
                        << label->box.width << " " << label->box.height;
                    // Crop marks, like everything else, stay 6 mm inside.
                    EXPECT_GE(m.box.x, kLeastMarginMm);
                    EXPECT_GE(m.box.y, kLeastMarginMm);
                    EXPECT_LE(m.box.Right(), tiling.page.width - kLeastMarginMm);
                    EXPECT_LE(m.box.Top(), tiling.page.height - kLeastMarginMm);
                }
        }
    }
}

TEST(TiledPdf, NeighboursPrintTheSameRegistrationMarks) {
    // Laid over each other along their overlap, two neighbouring pages put
    // their marks on the same spot of the part.
    const TemplateDrawing drawing = Petal(1000);
    const PageTiling tiling = TileDrawing(drawing, {Paper::A4, 10, 20});
    ASSERT_EQ(tiling.across, 2);
    ASSERT_GE(tiling.down, 2);
    const TiledPages pages(drawing, tiling);
    auto centres = [&](int row, int column) {
        RecordingCanvas c;
        const Tile tile = tiling.TileAt(row, column);
        pages.Paint(c, 1 + (row - 1) * tiling.across + (column - 1));
        std::vector<std::pair<long, long>> out; // on the part, in hundredths of a millimetre
        for (const Mark& m : c.marks)
            if (m.kind == Mark::Circle)
                out.push_back(
                    {std::lround((m.box.x + m.box.width / 2 - tiling.printable.x + tile.area.x) *
                                 100),
                     std::lround((m.box.y + m.box.height / 2 - tiling.printable.y + tile.area.y) *
                                 100)});
        std::sort(out.begin(), out.end());
        return out;
    };
    auto shared = [](auto a, auto b) {
        std::vector<std::pair<long, long>> both;
        std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
        return both.size();
    };
    EXPECT_EQ(shared(centres(1, 1), centres(1, 2)), 1u); // across
    EXPECT_EQ(shared(centres(1, 1), centres(2, 1)), 1u); // down
    EXPECT_EQ(shared(centres(1, 1), centres(2, 2)), 0u); // corner to corner
}

TEST(TiledPdf, PageNumbersCountAsThePdfDoes) {
    const TemplateDrawing drawing = Petal(1000);
    const PageTiling tiling = TileDrawing(drawing, {});
    const fs::path pdf = SavePdf("labels", PdfBytes(drawing, tiling));
    auto page = [&](int p) {
        return Output("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" +
                      pdf.string() + "' - 2>&1");
    };
    const std::string cover = page(1);
    for (const char* text :
         {"page 1 of 5 - gore petal, cut 12", "calibration square", "100 mm x 100 mm",
          "Assembly: tape along the overlap, match the marks, cut on the line.",
          "The part follows on pages 2 to 5: 2 rows of 2 pages, as the map shows."}) {
        SCOPED_TRACE(text);
        EXPECT_NE(cover.find(text), std::string::npos) << cover;
    }
    // The page map numbers the pages as their labels do.
    for (const char* number : {"\n2\n", "\n3\n", "\n4\n", "\n5\n"})
        EXPECT_NE(cover.find(number), std::string::npos) << number;
    const char* labels[] = {
        "row 1 of 2, column 1 of 2 - page 2 of 5 - gore petal, cut 12",
        "row 1 of 2, column 2 of 2 - page 3 of 5 - gore petal, cut 12",
        "row 2 of 2, column 1 of 2 - page 4 of 5 - gore petal, cut 12",
        "row 2 of 2, column 2 of 2 - page 5 of 5 - gore petal, cut 12",
    };
    for (int p = 2; p <= 5; ++p) {
        SCOPED_TRACE(p);
        EXPECT_NE(page(p).find(labels[p - 2]), std::string::npos) << page(p);
    }
}

TEST(TiledPdf, AsksViewersToPrintAtActualSize) {
    const TemplateDrawing drawing = Petal(1000);
    const std::string pdf = PdfBytes(drawing, TileDrawing(drawing, {}));
    // The catalog, found as a reader finds it: trailer, then cross-reference.
    std::smatch root;
    ASSERT_TRUE(std::regex_search(pdf, root, std::regex("/Root (\\d+) 0 R")));
    std::smatch xref;
    ASSERT_TRUE(std::regex_search(pdf, xref, std::regex("startxref\n(\\d+)\n%%EOF\n$")));
    const size_t table = std::stoul(xref[1]);
    ASSERT_EQ(pdf.compare(table, 5, "xref\n"), 0);
    const int number = std::stoi(root[1]);
    // After "xref\n0 N\n", one 20-byte entry an object, object 0 first.
    const size_t entries = pdf.find('\n', table + 5) + 1;
    const size_t offset = std::stoul(pdf.substr(entries + 20 * number, 10));
    const std::string head = std::to_string(number) + " 0 obj\n";
    ASSERT_EQ(pdf.compare(offset, head.size(), head), 0);
    const std::string catalog = pdf.substr(offset, pdf.find("endobj", offset) - offset);
    EXPECT_NE(catalog.find("/ViewerPreferences << /PrintScaling /None >>"), std::string::npos)
        << catalog;
    // And poppler reads the file without a complaint.
    const fs::path path = SavePdf("catalog", pdf);
    const std::string info = Output("pdfinfo '" + path.string() + "' 2>&1");
    EXPECT_EQ(info.find("Error"), std::string::npos) << info;
    EXPECT_NE(info.find("PDF version:     1.6"), std::string::npos) << info;
}
