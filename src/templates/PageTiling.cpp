// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "templates/PageTiling.h"

#include <cmath>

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

int PagesAlong(double length, double usable, double overlap) {
    if (!(usable > overlap))
        throw TemplateError("The margins leave no room on the page: make them or the overlap "
                            "smaller.");
    if (length <= usable)
        return 1;
    // A hair's tolerance so that a part exactly filling n pages needs n.
    const double pages = (length - overlap) / (usable - overlap);
    const double n = std::ceil(pages - 1e-9);
    if (!(n < 10000))
        throw TemplateError("The part needs too many pages to print.");
    return static_cast<int>(n);
}

PageTiling TilePart(const Rect& part, const TilingOptions& options) {
    if (!std::isfinite(options.margin) || options.margin < 0)
        throw TemplateError("The margin must be 0 or more.");
    if (!std::isfinite(options.overlap) || options.overlap < 0)
        throw TemplateError("The overlap must be 0 or more.");
    PageTiling t;
    t.options = options;
    t.page = PaperSizeOf(options.paper);
    const double m = options.margin, v = options.overlap;
    t.printable = {m, m, t.page.width - 2 * m, t.page.height - 2 * m};
    if (t.printable.width <= 0 || t.printable.height <= 0)
        throw TemplateError("The margins leave no room on the page: make them smaller.");
    t.across = PagesAlong(part.width, t.printable.width, v);
    t.down = PagesAlong(part.height, t.printable.height, v);
    if (static_cast<long>(t.across) * t.down > 10000)
        throw TemplateError("The part needs too many pages to print.");
    const double stepX = t.printable.width - v, stepY = t.printable.height - v;
    // The grid covers more than the part: centre the part on it.
    const double coveredW = t.across * stepX + v, coveredH = t.down * stepY + v;
    const double left = part.x - (coveredW - part.width) / 2;
    const double top = part.Top() + (coveredH - part.height) / 2;
    for (int row = 0; row < t.down; ++row)
        for (int col = 0; col < t.across; ++col)
            t.tiles.push_back({row + 1,
                               col + 1,
                               {left + col * stepX, top - row * stepY - t.printable.height,
                                t.printable.width, t.printable.height}});
    return t;
}

} // namespace quorvane::templates
