// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "templates/PageTiling.h"

#include <climits>
#include <cmath>
#include <string>

#include "templates/LengthUnit.h"
#include "templates/TemplateError.h"

namespace quorvane::templates {

const char* PaperName(Paper paper) {
    return paper == Paper::Letter ? "letter" : "a4";
}

std::optional<Paper> PaperFromName(std::string_view name) {
    if (name == "a4")
        return Paper::A4;
    if (name == "letter")
        return Paper::Letter;
    return std::nullopt;
}

PaperSize PaperSizeOf(Paper paper) {
    if (paper == Paper::Letter)
        return {215.9, 279.4};
    return {210, 297};
}

namespace {

// A largest length, in the user's unit rounded down as finely as whole
// millimetres: a limit the user can type as it stands.
std::string MostText(double mm, const TilingOptions& options) {
    const char* symbol = LengthUnitSymbol(options.unit);
    if (options.unit == LengthUnit::Millimetre)
        return std::to_string(static_cast<long long>(std::floor(mm + 1e-9))) + " " + symbol;
    return InwardLimitText(mm / MillimetresPer(options.unit) + 1e-12, false,
                           LengthDecimals(0, options.unit), options.separator) +
           " " + symbol;
}

} // namespace

std::optional<Refusal> CheckTilingOptions(const TilingOptions& options) {
    const double m = options.margin, v = options.overlap;
    if (!std::isfinite(m) || m < kLeastMarginMm)
        return Refusal{"margin",
                       "The margin must be at least 6 mm: most printers print nothing nearer the "
                       "paper's edge.",
                       kLeastMarginMm / MillimetresPer(options.unit), std::nullopt};
    if (!std::isfinite(v) || v < 0)
        return Refusal{"overlap", "The overlap must be 0 or more.", 0.0, std::nullopt};
    // Portrait pages: the width is the narrower side, so it sets the limit.
    const double width = PaperSizeOf(options.paper).width;
    const double half = (width - 2 * kLeastMarginMm) / 2;
    // New paper on each page, width - 2 margin - overlap, must be at least
    // `half`; a hair's leeway for a limit typed back in another unit.
    const double hair = 1e-9 * width;
    if (width - 2 * m - v >= half - hair)
        return std::nullopt;
    const std::string why = " leaves less than half of each page's printable width as new paper: ";
    // The widest margin with this overlap; with an overlap too wide for even
    // the least margin, the overlap is the one to narrow first.
    const bool marginAloneTooWide = width - 2 * m < half;
    const double widestMargin = (width - v - half) / 2;
    const double inUnit = 1 / MillimetresPer(options.unit);
    if (marginAloneTooWide && widestMargin >= kLeastMarginMm)
        return Refusal{"margin",
                       "The margin" + why + "make it at most " + MostText(widestMargin, options) +
                           ".",
                       kLeastMarginMm * inUnit, widestMargin * inUnit};
    const double most = width - 2 * (marginAloneTooWide ? kLeastMarginMm : m) - half;
    return Refusal{"overlap",
                   "The overlap" + why + "make it at most " + MostText(most, options) + ".", 0.0,
                   most * inUnit};
}

int PagesAlong(double length, double usable, double overlap) {
    if (!(usable > overlap))
        throw TemplateError("The margins leave no room on the page: make them or the overlap "
                            "smaller.");
    if (length <= usable)
        return 1;
    // A hair's tolerance so that a part exactly filling n pages needs n.
    const double pages = (length - overlap) / (usable - overlap);
    const double n = std::ceil(pages - 1e-9);
    return n < INT_MAX ? static_cast<int>(n) : INT_MAX;
}

Tile PageTiling::TileAt(int row, int column) const {
    const double v = options.overlap;
    const double stepX = printable.width - v, stepY = printable.height - v;
    return {row,
            column,
            {gridTopLeft.x + (column - 1) * stepX,
             gridTopLeft.y - (row - 1) * stepY - printable.height, printable.width,
             printable.height}};
}

Tile PageTiling::TileAt(long long index) const {
    return TileAt(static_cast<int>(index / across) + 1, static_cast<int>(index % across) + 1);
}

Rect PageTiling::Covered() const {
    const double v = options.overlap;
    const double w = across * (printable.width - v) + v, h = down * (printable.height - v) + v;
    return {gridTopLeft.x, gridTopLeft.y - h, w, h};
}

Outcome<PageTiling> TryTilePart(const Rect& part, const TilingOptions& options) {
    if (auto why = CheckTilingOptions(options))
        return *why;
    PageTiling t;
    t.options = options;
    t.page = PaperSizeOf(options.paper);
    const double m = options.margin, v = options.overlap;
    // The label's band lies under the tiles when the margin cannot hold it.
    const double bottom = std::max(m, kLeastMarginMm + kLabelBandMm);
    t.printable = {m, bottom, t.page.width - 2 * m, t.page.height - m - bottom};
    t.across = PagesAlong(part.width, t.printable.width, v);
    t.down = PagesAlong(part.height, t.printable.height, v);
    // The grid covers more than the part: centre the part on it.
    const Rect covered = t.Covered();
    t.gridTopLeft = {part.x - (covered.width - part.width) / 2,
                     part.Top() + (covered.height - part.height) / 2};
    return t;
}

PageTiling TilePart(const Rect& part, const TilingOptions& options) {
    Outcome<PageTiling> t = TryTilePart(part, options);
    if (t.Refused())
        throw TemplateError(t.Why().message);
    return t.Result();
}

} // namespace quorvane::templates
