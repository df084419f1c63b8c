// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The template printed at 1:1 over as many pages as it needs. The first
// page is the cover: the part's title, a calibration square of 100 mm
// (4 in on Letter paper or for inch drawings), the page map (the grid of
// pages with their numbers and the part's outline over them) and one line
// of assembly. Each further page shows its tile of the part inside the
// margins, crop marks at the tile's corners, registration marks in the
// middle of its overlap strips (they print on both neighbouring pages, to
// lay one over the other), and a label "row R of N, column C of M - page P
// of T" in the band above the bottom edge. Page numbers count every page
// of the file, the cover first. Nothing prints nearer the paper's edge
// than kLeastMarginMm.
//
// A page draws only what falls on it, and pages are written one after
// another, so time and memory grow with the pages and the part's own size,
// never with their product. A printout has at most kMostPrintedPages pages.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "core/Refusal.h"
#include "templates/PageTiling.h"
#include "templates/TemplateDrawing.h"

namespace quorvane::templates {

// The most pages a PDF file or a printout may have.
inline constexpr long long kMostPrintedPages = 500;

struct TiledPdfLayout {
    long long pages = 0;            // in the file: the cover, then the tiles
    double calibrationSquareMm = 0; // the square's side
    Rect calibrationSquare;         // on the cover, millimetres from its bottom left corner
    Rect pageMap;                   // on the cover: where the grid of pages is drawn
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

// The pages of a printout of this tiling: the cover and the tiles.
long long PrintedPages(const PageTiling& tiling);

// Refuses a printout of more than kMostPrintedPages pages, naming its
// page count and advising DXF or SVG.
std::optional<Refusal> CheckPrintedPages(const PageTiling& tiling);

// The pages of one part, painted one at a time.
class TiledPages {
public:
    TiledPages(const TemplateDrawing& drawing, const PageTiling& tiling);

    const TiledPdfLayout& Layout() const { return layout_; }
    // Paints page `index` (0 for the cover).
    void Paint(TiledPageCanvas& canvas, long long index) const;
    // The label in the bottom band of page `index`.
    std::string PageLabel(long long index) const;

private:
    struct Piece {
        Path points; // millimetres of the part
        Rect bounds;
        bool closed;
    };
    void PaintCover(TiledPageCanvas& c) const;
    void PaintTile(TiledPageCanvas& c, const Tile& tile) const;
    void PaintLabel(TiledPageCanvas& c, long long index) const;

    const TemplateDrawing& drawing_;
    const PageTiling& tiling_;
    TiledPdfLayout layout_;
    std::vector<Piece> outlines_, guides_;
};

// The pages and the calibration square's place, without painting them.
TiledPdfLayout LayOutTiledPages(const TemplateDrawing& drawing, const PageTiling& tiling);

// Writes every page; refuses (writing nothing) as CheckPrintedPages does.
Outcome<TiledPdfLayout> WriteTiledPdf(std::ostream& out, const TemplateDrawing& drawing,
                                      const PageTiling& tiling);

} // namespace quorvane::templates
