// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The template writers read back by independent programs: rsvg-convert
// renders the SVG at a known resolution, ezdxf reads the DXF, pdfinfo
// counts the PDF's pages and pdftoppm rasterises the calibration square.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "export/templates/DxfTemplateWriter.h"
#include "export/templates/SvgTemplateWriter.h"
#include "export/templates/TiledPdfWriter.h"
#include "pdf_raster.h"
#include "templates/TemplateResults.h"

using namespace quorvane::templates;
using quorvane::test::LongestRun;
using quorvane::test::Raster;
using quorvane::test::ReadPgm;
namespace fs = std::filesystem;

namespace {

fs::path WorkDir() {
    fs::path dir = fs::temp_directory_path() / ("quorvane-templates-" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

template <typename Write> fs::path WriteFile(const std::string& name, Write write) {
    const fs::path path = WorkDir() / name;
    std::ofstream f(path, std::ios::binary);
    write(f);
    return path;
}

int Shell(const std::string& command) {
    return std::system(command.c_str());
}

// The parts the writers are checked with: a petal in mm, the one-piece
// pattern in cm, a rib with slots in inches.
struct Part {
    const char* name;
    TemplateDrawing drawing;
    int insunits;
};

std::vector<Part> Parts() {
    const Dish dish = MakeDish(1000, 400);
    const TilingOptions a4;
    PetalOptions gore;
    PetalOptions flower;
    flower.method = PetalMethod::Flower;
    const Dish inchDish = MakeDish(40, 16);
    RibOptions rib;
    rib.thickness = 0.125;
    rib.kerf = 0.01;
    rib.ringRadii = {8, 14};
    return {
        {"gore-mm", CalculatePetals(dish, gore, LengthUnit::Millimetre, a4, '.').drawing, 4},
        {"flower-cm",
         CalculatePetals(MakeDish(100, 40), flower, LengthUnit::Centimetre, a4, '.').drawing, 5},
        {"rib-in",
         CalculateRib(inchDish, rib, {-20, -10, 0, 10, 20}, LengthUnit::Inch, a4, '.').drawing, 1},
    };
}

} // namespace

TEST(TemplateWriters, SvgRendersAtTrueSize) {
    const double dpi = 96;
    for (const Part& part : Parts()) {
        SCOPED_TRACE(part.name);
        const fs::path svg = WriteFile(std::string(part.name) + ".svg",
                                       [&](auto& f) { WriteTemplateSvg(f, part.drawing); });
        const fs::path png = WorkDir() / (std::string(part.name) + ".png");
        ASSERT_EQ(
            Shell("rsvg-convert -d 96 -p 96 -o '" + png.string() + "' '" + svg.string() + "'"), 0);
        const std::string bytes = ReadBytes(png);
        ASSERT_GT(bytes.size(), 24u);
        auto be32 = [&](size_t at) {
            return (static_cast<unsigned char>(bytes[at]) << 24) |
                   (static_cast<unsigned char>(bytes[at + 1]) << 16) |
                   (static_cast<unsigned char>(bytes[at + 2]) << 8) |
                   static_cast<unsigned char>(bytes[at + 3]);
        };
        const Rect b = part.drawing.Bounds();
        const double mm = part.drawing.MillimetresPerUnit();
        const double wantW = (b.width * mm + 2 * kSvgBorderMm) / 25.4 * dpi;
        const double wantH = (b.height * mm + 2 * kSvgBorderMm) / 25.4 * dpi;
        EXPECT_NEAR(be32(16), wantW, 1.0);
        EXPECT_NEAR(be32(20), wantH, 1.0);
    }
}

TEST(TemplateWriters, EzdxfReadsTheDxf) {
    for (const Part& part : Parts()) {
        SCOPED_TRACE(part.name);
        const fs::path dxf = WriteFile(std::string(part.name) + ".dxf",
                                       [&](auto& f) { WriteTemplateDxf(f, part.drawing); });
        const Rect b = part.drawing.Bounds();
        std::ostringstream cmd;
        cmd.precision(12);
        cmd << "/usr/bin/python3 '" << QUORVANE_TEMPLATES_TEST_DIR << "/read_template_dxf.py' '"
            << dxf.string() << "' " << part.insunits << " " << b.width << " " << b.height << " '"
            << part.drawing.labels.front().text << "'";
        EXPECT_EQ(Shell(cmd.str()), 0);
    }
}

TEST(TemplateWriters, PdfPagesAndCalibrationSquare) {
    const Dish dish = MakeDish(1000, 400);
    struct Row {
        const char* name;
        TemplateDrawing drawing;
        Paper paper;
        int tiles;
        double squareMm;
    };
    RibOptions rib;
    const Row rows[] = {
        // The petal of the worked example: 2 x 2 pages on A4, 2 x 3 on Letter.
        {"gore A4", CalculatePetals(dish, {}, LengthUnit::Millimetre, {}, '.').drawing, Paper::A4,
         4, 100},
        {"gore Letter", CalculatePetals(dish, {}, LengthUnit::Millimetre, {}, '.').drawing,
         Paper::Letter, 6, 101.6},
        {"rib A4", CalculateRib(dish, rib, {0, 250, 500}, LengthUnit::Millimetre, {}, '.').drawing,
         Paper::A4, 3, 100},
    };
    const double dpi = 100;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PageTiling tiling = TileDrawing(row.drawing, {row.paper, 10, 10});
        ASSERT_EQ(tiling.TileCount(), row.tiles);
        TiledPdfLayout layout;
        const std::string stem = (WorkDir() / std::to_string(&row - rows)).string();
        WriteFile(std::to_string(&row - rows) + ".pdf",
                  [&](auto& f) { layout = *WriteTiledPdf(f, row.drawing, tiling); });
        // The cover, with the square, then the tiles.
        EXPECT_EQ(layout.pages, row.tiles + 1);
        EXPECT_EQ(layout.calibrationSquareMm, row.squareMm);
        ASSERT_EQ(Shell("pdfinfo '" + stem + ".pdf' | grep -q '^Pages: *" +
                        std::to_string(layout.pages) + "$'"),
                  0);
        ASSERT_EQ(Shell("pdftoppm -gray -r 100 -f 1 -l 1 '" + stem + ".pdf' '" + stem + "'"), 0);
        fs::path pgm;
        for (const auto& e : fs::directory_iterator(WorkDir()))
            if (e.path().string().rfind(stem + "-", 0) == 0 && e.path().extension() == ".pgm")
                pgm = e.path();
        ASSERT_FALSE(pgm.empty());
        const Raster page = ReadPgm(pgm);
        EXPECT_NEAR(page.width, row.paper == Paper::A4 ? 210 / 25.4 * dpi : 8.5 * dpi, 1);
        // Around the square the page is clear for 3 mm: its sides are the
        // longest dark runs there, and must measure the square's size.
        const double px = dpi / 25.4, pageH = tiling.page.height;
        const Rect& sq = layout.calibrationSquare;
        const int x0 = static_cast<int>((sq.x - 2.5) * px),
                  x1 = static_cast<int>((sq.Right() + 2.5) * px);
        const int y0 = static_cast<int>((pageH - sq.Top() - 2.5) * px);
        const int y1 = static_cast<int>((pageH - sq.y + 2.5) * px);
        const double side = row.squareMm * px;
        EXPECT_NEAR(LongestRun(page, true, x0, y0, x1, y1), side, 2.5);
        EXPECT_NEAR(LongestRun(page, false, x0, y0, x1, y1), side, 2.5);
    }
}
