// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Printing a part at 1:1 over ordinary pages. Each page prints inside its
// margins; neighbouring pages repeat a strip `overlap` wide so they can be
// laid over each other and taped. A part of length L needs n pages along
// that side, the least n with n * U - (n - 1) * V >= L, where U is the page
// less both margins and V the overlap.
#include <optional>
#include <string_view>
#include <vector>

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

struct TilingOptions {
    Paper paper = Paper::A4;
    double margin = 10;  // millimetres on every side
    double overlap = 10; // millimetres repeated on neighbouring pages
};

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
    std::vector<Tile> tiles; // row by row from the top left
};

// Tiles a part whose bounding box (millimetres) is `part`, centred on the
// grid of pages, portrait pages. Refuses negative or non-finite margins and
// overlaps, and margins that leave no room larger than the overlap.
PageTiling TilePart(const Rect& part, const TilingOptions& options);

} // namespace quorvane::templates
