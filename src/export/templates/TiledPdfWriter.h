// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The template printed at 1:1 over as many pages as it needs: each page
// shows its tile of the part inside the margins, with crop marks at the
// tile's corners, registration marks in the middle of every overlap strip
// (they print on both neighbouring pages, to lay one over the other), and a
// label "row R of N, column C of M" in the bottom margin. The first page
// carries a calibration square of 100 mm (4 in on Letter paper or for
// inch drawings) where no line of the page crosses it, outside the part if
// it can be; when there is no such spot, a page of its own comes first.
#include <iosfwd>
#include <string>

#include "templates/PageTiling.h"
#include "templates/TemplateDrawing.h"

namespace quorvane::templates {

struct TiledPdfLayout {
    int pages = 0;                     // in the file
    bool calibrationPageAdded = false; // the square has a page of its own
    double calibrationSquareMm = 0;    // the square's side
    Rect calibrationSquare;            // on the first page, millimetres from its bottom left corner
};

// Where the tiled pages are painted: lengths in millimetres from the page's
// bottom left corner, y up. The PDF writer turns the calls into PDF
// operators; a printer canvas paints the same calls on paper.
class TiledPageCanvas {
public:
    virtual ~TiledPageCanvas() = default;
    virtual void ClipTo(const Rect& area) = 0; // until EndClip
    virtual void EndClip() = 0;
    virtual void LineWidth(double mm) = 0;
    virtual void Gray(double level) = 0;                // lines and text; 0 is black
    virtual void Rgb(double r, double g, double b) = 0; // lines only
    virtual void Dash(double on, double off) = 0;       // on = 0: solid
    virtual void Polyline(const Path& path, bool closed) = 0;
    virtual void Circle(Vec2 centre, double radius) = 0;
    // Helvetica of font size `size` (mm), its baseline starting at `at`.
    virtual void Text(Vec2 at, double size, const std::string& text) = 0;
};

// 100 mm, or 101.6 mm (4 in) on Letter paper or for a drawing in inches.
double CalibrationSquareMm(const TemplateDrawing& drawing, const PageTiling& tiling);

// "row 1 of 2, column 2 of 2".
std::string TileLabel(const PageTiling& tiling, const Tile& tile);

// The pages and the calibration square's place, without painting them.
TiledPdfLayout LayOutTiledPages(const TemplateDrawing& drawing, const PageTiling& tiling);

// Paints page `index` (0 for the first) of that layout.
void PaintTiledPage(TiledPageCanvas& canvas, const TemplateDrawing& drawing,
                    const PageTiling& tiling, const TiledPdfLayout& layout, int index);

TiledPdfLayout WriteTiledPdf(std::ostream& out, const TemplateDrawing& drawing,
                             const PageTiling& tiling);

} // namespace quorvane::templates
