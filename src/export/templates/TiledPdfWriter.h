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

// 100 mm, or 101.6 mm (4 in) on Letter paper or for a drawing in inches.
double CalibrationSquareMm(const TemplateDrawing& drawing, const PageTiling& tiling);

// "row 1 of 2, column 2 of 2".
std::string TileLabel(const PageTiling& tiling, const Tile& tile);

TiledPdfLayout WriteTiledPdf(std::ostream& out, const TemplateDrawing& drawing,
                             const PageTiling& tiling);

} // namespace quorvane::templates
