// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Printing a part at 1:1 over ordinary pages. Each page prints inside its
// margins; neighbouring pages repeat a strip `overlap` wide so they can be
// laid over each other and taped. A part of length L needs n pages along
// that side, the least n with n * U - (n - 1) * V >= L, where U is the page
// less both margins and V the overlap.
//
// Many printers print nothing within about 6 mm of the paper's edge, so no
// margin is smaller than that, and the page's label has a band of its own
// above that edge: a margin too small to hold it moves the tiles' bottom
// edge up. The tiles are computed when asked for, never stored, so a part
// of any size tiles in constant memory.
#include <optional>
#include <string_view>

#include "core/Length.h"
#include "core/Refusal.h"
#include "templates/PlaneGeometry.h"

namespace quorvane::templates {

enum class Paper { A4, Letter };

// "a4", "letter".
const char* PaperName(Paper paper);
std::optional<Paper> PaperFromName(std::string_view name);

struct PaperSize {
    double width = 0; // portrait, millimetres
    double height = 0;
};
PaperSize PaperSizeOf(Paper paper);

// Nothing is printed nearer the paper's edge than this (millimetres).
inline constexpr double kLeastMarginMm = 6;
// The page label's band, above the least margin (millimetres).
inline constexpr double kLabelBandMm = 4;

struct TilingOptions {
    Paper paper = Paper::A4;
    double margin = 10;  // millimetres on every side
    double overlap = 10; // millimetres repeated on neighbouring pages
    // The unit the user typed the margin and overlap in, and the decimal
    // separator: a refusal states its limit in them.
    LengthUnit unit = LengthUnit::Millimetre;
    char separator = '.';
};

// Refuses a margin under kLeastMarginMm, a negative overlap, and a margin
// or an overlap that leaves less than half of the page's printable width
// (the paper less kLeastMarginMm on both sides) as new paper on each page.
// The largest margin or overlap is stated in `unit`, rounded down as finely
// as whole millimetres (a tenth of a cm, a hundredth of an inch, a
// thousandth of a metre); the refusal's range is in `unit` too.
std::optional<Refusal> CheckTilingOptions(const TilingOptions& options);

// Pages along one side of the part (at least 1). Refuses a usable width
// that is not larger than the overlap.
int PagesAlong(double length, double usable, double overlap);

// One page: its place in the grid (row 1 at the top, column 1 at the left)
// and the part's area it prints, in the part's millimetres (y up).
struct Tile {
    int row = 0;
    int column = 0;
    Rect area;
};

struct PageTiling {
    TilingOptions options;
    PaperSize page;
    Rect printable; // on the page, millimetres from its bottom left corner
    int across = 0;
    int down = 0;
    // The grid's top left corner, in the part's millimetres.
    Vec2 gridTopLeft;

    long long TileCount() const { return static_cast<long long>(across) * down; }
    // Row `row`, column `column`, both from 1.
    Tile TileAt(int row, int column) const;
    // Tile `index` of the grid read row by row from the top left, from 0.
    Tile TileAt(long long index) const;
    // The rectangle the whole grid covers, in the part's millimetres.
    Rect Covered() const;
};

// Tiles a part whose bounding box (millimetres) is `part`, centred on the
// grid of pages, portrait pages; the refusal of CheckTilingOptions for
// options it refuses. Never refuses for the number of pages.
Outcome<PageTiling> TryTilePart(const Rect& part, const TilingOptions& options);

// The same; raises TemplateError with the refusal's message.
PageTiling TilePart(const Rect& part, const TilingOptions& options);

} // namespace quorvane::templates
