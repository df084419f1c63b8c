// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/templates/TiledPdfWriter.h"

#include <algorithm>
#include <cmath>

#include "export/templates/PdfDocument.h"
#include "export/templates/WriterNumbers.h"

namespace quorvane::templates {

namespace {

constexpr double kCapHeightShare = 0.718; // Helvetica's capitals, of the font size
constexpr double kDescentShare = 0.21;    // Helvetica's descenders, of the font size
constexpr double kOutlineWidthMm = 0.3;
constexpr double kGuideWidthMm = 0.2;
constexpr double kMarkWidthMm = 0.15;
constexpr double kCropLengthMm = 6;
constexpr double kShortestCropMm = 2; // shorter outside the tile: the marks go inside it
constexpr double kCropGapMm = 1.5;
constexpr double kEdgeClearanceMm = 0.5; // a mark's round end and a printer's slack
constexpr double kRegistrationRadiusMm = 3;
constexpr double kPageLabelSizeMm = 3.2; // font size of the page label
constexpr double kLabelInsetMm = 3;      // the label keeps this far from the crop marks
constexpr double kSmallestLabelMm = 1.5;
constexpr double kCoverInsetMm = 1;

// Helvetica's advance widths (per 1000 of the size), close enough to centre
// a label: digits 556, capitals about 667, most small letters about 556.
double TextWidth(const std::string& text, double size) {
    double units = 0;
    for (char c : text) {
        if (c == ' ' || c == '.' || c == ',' || c == 'i' || c == 'l' || c == 'j' || c == 'f' ||
            c == 't' || c == 'I')
            units += c == 'f' || c == 't' ? 278 : 250;
        else if (c == 'm' || c == 'W' || c == 'M' || c == '%')
            units += 860;
        else if (c == 'r' || c == '-' || c == '(' || c == ')')
            units += 333;
        else if (c >= 'A' && c <= 'Z')
            units += 680;
        else if (c == 'w')
            units += 722;
        else
            units += 556;
    }
    return units / 1000 * size;
}

// Content stream operators, with every length in millimetres.
class PdfCanvas : public TiledPageCanvas {
public:
    PdfCanvas() {
        ops_ = PlainNumber(kPointsPerMm, 6) + " 0 0 " + PlainNumber(kPointsPerMm, 6) +
               " 0 0 cm\n1 J 1 j\n";
    }

    void ClipTo(const Rect& r) override {
        Raw("q " + N(r.x) + " " + N(r.y) + " " + N(r.width) + " " + N(r.height) + " re W n");
    }
    void EndClip() override { Raw("Q"); }
    void LineWidth(double mm) override { Raw(N(mm) + " w"); }
    void Gray(double level) override { Raw(N(level) + " G " + N(level) + " g"); }
    void Rgb(double r, double g, double b) override { Raw(N(r) + " " + N(g) + " " + N(b) + " RG"); }
    void Dash(double on, double off) override {
        Raw(on > 0 ? "[" + N(on) + " " + N(off) + "] 0 d" : "[] 0 d");
    }
    void Polyline(const Path& p, bool closed) override {
        for (size_t i = 0; i < p.size(); ++i)
            Raw(N(p[i].x) + " " + N(p[i].y) + (i == 0 ? " m" : " l"));
        Raw(closed ? "s" : "S");
    }
    void Circle(Vec2 c, double r) override {
        // Four Bezier quarters.
        const double k = 0.5523 * r;
        Raw(N(c.x + r) + " " + N(c.y) + " m");
        Raw(N(c.x + r) + " " + N(c.y + k) + " " + N(c.x + k) + " " + N(c.y + r) + " " + N(c.x) +
            " " + N(c.y + r) + " c");
        Raw(N(c.x - k) + " " + N(c.y + r) + " " + N(c.x - r) + " " + N(c.y + k) + " " + N(c.x - r) +
            " " + N(c.y) + " c");
        Raw(N(c.x - r) + " " + N(c.y - k) + " " + N(c.x - k) + " " + N(c.y - r) + " " + N(c.x) +
            " " + N(c.y - r) + " c");
        Raw(N(c.x + k) + " " + N(c.y - r) + " " + N(c.x + r) + " " + N(c.y - k) + " " + N(c.x + r) +
            " " + N(c.y) + " c S");
    }
    void Text(Vec2 at, double size, const std::string& text) override {
        Raw("BT /F1 " + N(size) + " Tf " + N(at.x) + " " + N(at.y) + " Td " +
            PdfDocument::LiteralString(text) + " Tj ET");
    }
    const std::string& Ops() const { return ops_; }

private:
    void Raw(const std::string& op) {
        ops_ += op;
        ops_ += '\n';
    }
    static std::string N(double v) { return PlainNumber(v, 3); }
    std::string ops_;
};

void Line(TiledPageCanvas& c, Vec2 a, Vec2 b) {
    c.Polyline({a, b}, false);
}

void CentredText(TiledPageCanvas& c, Vec2 at, double size, const std::string& text) {
    c.Text({at.x - TextWidth(text, size) / 2, at.y}, size, text);
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.Right() && b.x <= a.Right() && a.y <= b.Top() && b.y <= a.Top();
}

Rect Grown(const Rect& r, double by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// The part of segment ab inside r (Liang-Barsky), as the parameters t0 <= t1.
bool ClipSegment(Vec2 a, Vec2 b, const Rect& r, double& t0, double& t1) {
    t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - r.x, r.Right() - a.x, a.y - r.y, r.Top() - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
        } else {
            const double t = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
    }
    return t0 <= t1;
}

// The runs of a polyline that fall inside r; a closed path wholly inside
// stays one closed path.
std::vector<Path> PiecesInside(const Path& path, bool closed, const Rect& r, bool& wholeClosed) {
    std::vector<Path> pieces;
    wholeClosed = false;
    const size_t n = path.size();
    if (n < 2)
        return pieces;
    const size_t segments = closed ? n : n - 1;
    bool open = false; // the last piece ends where the next segment begins
    size_t clippedSegments = 0;
    for (size_t k = 0; k < segments; ++k) {
        const Vec2 a = path[k], b = path[(k + 1) % n];
        double t0, t1;
        if (!ClipSegment(a, b, r, t0, t1)) {
            open = false;
            ++clippedSegments;
            continue;
        }
        const Vec2 from{a.x + t0 * (b.x - a.x), a.y + t0 * (b.y - a.y)};
        const Vec2 to{a.x + t1 * (b.x - a.x), a.y + t1 * (b.y - a.y)};
        if (t0 > 0 || t1 < 1)
            ++clippedSegments;
        if (open && t0 == 0)
            pieces.back().push_back(to);
        else
            pieces.push_back({from, to});
        open = t1 == 1;
    }
    if (closed && clippedSegments == 0) {
        wholeClosed = true;
        return {path};
    }
    // A closed path's last run may continue into its first.
    if (closed && pieces.size() > 1 && open && pieces.front().front().x == path[0].x &&
        pieces.front().front().y == path[0].y) {
        Path& last = pieces.back();
        last.insert(last.end(), pieces.front().begin() + 1, pieces.front().end());
        pieces.erase(pieces.begin());
    }
    return pieces;
}

void DrawCalibrationSquare(TiledPageCanvas& c, const Rect& sq, bool inches) {
    c.Gray(0);
    c.Dash(0, 0);
    c.LineWidth(0.4);
    c.Polyline({{sq.x, sq.y}, {sq.Right(), sq.y}, {sq.Right(), sq.Top()}, {sq.x, sq.Top()}}, true);
    const double size = 4;
    const Vec2 mid{sq.x + sq.width / 2, sq.y + sq.height / 2};
    CentredText(c, {mid.x, mid.y + 6}, size, "calibration square");
    CentredText(c, {mid.x, mid.y}, size, inches ? "4 in x 4 in" : "100 mm x 100 mm");
    CentredText(c, {mid.x, mid.y - 6}, size, "if not, print at actual size (100 %)");
}

// Corner marks of the tile: outside it, in the margin, when the margin
// has room for them clear of the paper's unprintable edge; else inside it,
// along its edges from each corner.
void DrawCropMarks(TiledPageCanvas& c, const PageTiling& t) {
    const Rect& r = t.printable;
    const double room = std::min(r.x, r.y) - kLeastMarginMm - kCropGapMm - kEdgeClearanceMm;
    c.Gray(0);
    c.Dash(0, 0);
    c.LineWidth(kMarkWidthMm);
    const bool outside = room >= kShortestCropMm;
    const double len = outside ? std::min(kCropLengthMm, room) : kCropLengthMm;
    for (double x : {r.x, r.Right()})
        for (double y : {r.y, r.Top()}) {
            const double sx = x == r.x ? -1 : 1, sy = y == r.y ? -1 : 1;
            if (outside) {
                Line(c, {x + sx * kCropGapMm, y}, {x + sx * (kCropGapMm + len), y});
                Line(c, {x, y + sy * kCropGapMm}, {x, y + sy * (kCropGapMm + len)});
            } else {
                // The ink's outer edge on the tile's edge, not beyond it.
                const double in = kMarkWidthMm / 2 + 0.1;
                const double cx = x - sx * in, cy = y - sy * in;
                c.Polyline({{cx - sx * len, cy}, {cx, cy}, {cx, cy - sy * len}}, false);
            }
        }
}

// The registration marks of one tile, in the part's millimetres: the middle
// of each of its overlap strips, level with the middle of its row or column.
// The neighbour across the strip prints the same mark at the same place.
std::vector<Vec2> RegistrationCentres(const PageTiling& t, const Tile& tile) {
    std::vector<Vec2> centres;
    const double v = t.options.overlap;
    const Vec2 mid{tile.area.x + tile.area.width / 2, tile.area.y + tile.area.height / 2};
    if (tile.column < t.across)
        centres.push_back({tile.area.Right() - v / 2, mid.y});
    if (tile.column > 1)
        centres.push_back({tile.area.x + v / 2, mid.y});
    if (tile.row < t.down)
        centres.push_back({mid.x, tile.area.y + v / 2});
    if (tile.row > 1)
        centres.push_back({mid.x, tile.area.Top() - v / 2});
    return centres;
}

// One closing line of text that fits `width`: the size shrinks down to
// kSmallestLabelMm, then the text is cut.
std::string Fitted(std::string text, double width, double& size) {
    size = std::max(kSmallestLabelMm, std::min(size, size * width / TextWidth(text, size)));
    while (text.size() > 1 && TextWidth(text, size) > width)
        text.pop_back();
    return text;
}

} // namespace

double CalibrationSquareMm(const TemplateDrawing& drawing, const PageTiling& tiling) {
    const bool inches = drawing.unit == LengthUnit::Inch || tiling.options.paper == Paper::Letter;
    return inches ? 101.6 : 100.0;
}

std::string TileLabel(const PageTiling& t, const Tile& tile) {
    return "row " + std::to_string(tile.row) + " of " + std::to_string(t.down) + ", column " +
           std::to_string(tile.column) + " of " + std::to_string(t.across);
}

long long PrintedPages(const PageTiling& tiling) {
    return tiling.TileCount() + 1;
}

std::optional<Refusal> CheckPrintedPages(const PageTiling& tiling) {
    const long long pages = PrintedPages(tiling);
    if (pages <= kMostPrintedPages)
        return std::nullopt;
    return Refusal{"pages",
                   "The part needs " + std::to_string(pages) + " pages, more than the " +
                       std::to_string(kMostPrintedPages) +
                       " a PDF or a printout may have: save it as DXF or SVG for a plotter or a "
                       "print shop, or choose a smaller part.",
                   1.0, static_cast<double>(kMostPrintedPages)};
}

TiledPdfLayout LayOutTiledPages(const TemplateDrawing& drawing, const PageTiling& tiling) {
    TiledPdfLayout layout;
    layout.pages = PrintedPages(tiling);
    const double side = CalibrationSquareMm(drawing, tiling);
    layout.calibrationSquareMm = side;
    const Rect pr = Grown(tiling.printable, -kCoverInsetMm);
    // The cover: title and text lines at the top, the square at the bottom
    // left, the page map between them.
    layout.calibrationSquare = {pr.x, pr.y, side, side};
    const double mapBottom = pr.y + side + 8, mapTop = pr.Top() - 26;
    layout.pageMap = {pr.x, mapBottom, pr.width, std::max(0.0, mapTop - mapBottom)};
    return layout;
}

TiledPages::TiledPages(const TemplateDrawing& drawing, const PageTiling& tiling)
    : drawing_(drawing), tiling_(tiling), layout_(LayOutTiledPages(drawing, tiling)) {
    const double mm = drawing.MillimetresPerUnit();
    auto pieces = [mm](const std::vector<Path>& paths, bool closed, std::vector<Piece>& out) {
        for (const Path& p : paths) {
            Piece piece{{}, {}, closed};
            for (const Vec2& v : p)
                piece.points.push_back({v.x * mm, v.y * mm});
            piece.bounds = BoundsOf({piece.points});
            out.push_back(std::move(piece));
        }
    };
    pieces(drawing.outlines, true, outlines_);
    pieces(drawing.guides, false, guides_);
}

std::string TiledPages::PageLabel(long long index) const {
    std::string label;
    if (index > 0)
        label = TileLabel(tiling_, tiling_.TileAt(index - 1)) + "  -  ";
    return label + "page " + std::to_string(index + 1) + " of " + std::to_string(layout_.pages) +
           "  -  " + drawing_.title;
}

void TiledPages::PaintLabel(TiledPageCanvas& c, long long index) const {
    // In the band above the least margin, clear of the crop marks at the
    // tile's corners and of the tile's bottom edge.
    const Rect& pr = tiling_.printable;
    double size = kPageLabelSizeMm;
    const double width = pr.width - 2 * kLabelInsetMm;
    const std::string text = Fitted(PageLabel(index), width, size);
    c.Gray(0);
    c.Text({pr.x + kLabelInsetMm, kLeastMarginMm + kDescentShare * size + 0.3}, size, text);
}

void TiledPages::PaintCover(TiledPageCanvas& c) const {
    // The cover's lines have no clip: they keep a little inside the tiles' edge.
    const Rect pr = Grown(tiling_.printable, -kCoverInsetMm);
    c.Gray(0);
    double size = 5;
    c.Text({pr.x, pr.Top() - 6}, size, Fitted(drawing_.title, pr.width, size));
    const long long tiles = tiling_.TileCount();
    size = 3.5;
    c.Text({pr.x, pr.Top() - 13}, size,
           Fitted("The part follows on pages 2 to " + std::to_string(tiles + 1) + ": " +
                      std::to_string(tiling_.down) + " rows of " + std::to_string(tiling_.across) +
                      " pages, as the map shows.",
                  pr.width, size));
    size = 3.5;
    c.Text({pr.x, pr.Top() - 19}, size,
           Fitted("Assembly: tape along the overlap, match the marks, cut on the line.", pr.width,
                  size));
    DrawCalibrationSquare(c, layout_.calibrationSquare, layout_.calibrationSquareMm != 100.0);

    // The page map: each page's new paper as a cell with its page number,
    // the part's outline over the grid.
    const Rect& map = layout_.pageMap;
    const Rect covered = tiling_.Covered();
    if (map.width <= 0 || map.height <= 0 || covered.width <= 0 || covered.height <= 0)
        return;
    const double s = std::min(map.width / covered.width, map.height / covered.height);
    const Vec2 origin{map.x + (map.width - covered.width * s) / 2,
                      map.y + (map.height - covered.height * s) / 2};
    auto toMap = [&](Vec2 p) {
        return Vec2{origin.x + (p.x - covered.x) * s, origin.y + (p.y - covered.y) * s};
    };
    const double v = tiling_.options.overlap;
    const double stepX = tiling_.printable.width - v, stepY = tiling_.printable.height - v;
    std::vector<double> xs, ys; // the cells' edges, left to right and top to bottom
    for (int k = 0; k < tiling_.across; ++k)
        xs.push_back(covered.x + k * stepX);
    xs.push_back(covered.Right());
    for (int k = 0; k < tiling_.down; ++k)
        ys.push_back(covered.Top() - k * stepY);
    ys.push_back(covered.y);
    c.Dash(0, 0);
    c.LineWidth(0.2);
    c.Gray(0.55);
    for (double x : xs)
        Line(c, toMap({x, covered.y}), toMap({x, covered.Top()}));
    for (double y : ys)
        Line(c, toMap({covered.x, y}), toMap({covered.Right(), y}));
    const double cellW = stepX * s, cellH = stepY * s;
    const std::string widest = std::to_string(tiles + 1);
    double numberSize = std::min({3.5, cellH * 0.5, cellW * 0.8 / TextWidth(widest, 1)});
    if (numberSize >= kSmallestLabelMm && tiles <= kMostPrintedPages)
        for (int row = 1; row <= tiling_.down; ++row)
            for (int col = 1; col <= tiling_.across; ++col) {
                const Vec2 mid{(xs[col - 1] + xs[col]) / 2, (ys[row - 1] + ys[row]) / 2};
                const Vec2 at = toMap(mid);
                const long long page = 1 + static_cast<long long>(row - 1) * tiling_.across + col;
                CentredText(c, {at.x, at.y - numberSize * kCapHeightShare / 2}, numberSize,
                            std::to_string(page));
            }
    c.Gray(0);
    c.LineWidth(0.35);
    for (const Piece& o : outlines_) {
        Path p;
        for (const Vec2& q : o.points)
            p.push_back(toMap(q));
        c.Polyline(p, true);
    }
}

void TiledPages::PaintTile(TiledPageCanvas& c, const Tile& tile) const {
    const double mm = drawing_.MillimetresPerUnit();
    const Rect& pr = tiling_.printable;
    const Vec2 shift{pr.x - tile.area.x, pr.y - tile.area.y};
    auto onPage = [&](Path p) {
        for (Vec2& q : p)
            q = {q.x + shift.x, q.y + shift.y};
        return p;
    };
    // A little beyond the tile, so that cut ends fall under the clip.
    const Rect near = Grown(tile.area, 1);
    auto paint = [&](const std::vector<Piece>& pieces) {
        for (const Piece& piece : pieces) {
            if (!Overlaps(piece.bounds, near))
                continue;
            bool whole = false;
            for (const Path& run : PiecesInside(piece.points, piece.closed, near, whole))
                c.Polyline(onPage(run), whole);
        }
    };
    c.ClipTo(pr);
    c.Gray(0);
    c.LineWidth(kOutlineWidthMm);
    paint(outlines_);
    c.Rgb(0.12, 0.37, 0.75);
    c.LineWidth(kGuideWidthMm);
    c.Dash(3, 1.5);
    paint(guides_);
    c.Dash(0, 0);
    c.Gray(0);
    for (const DrawingLabel& l : drawing_.labels) {
        const double size = l.height * mm / kCapHeightShare;
        const double half = TextWidth(l.text, size) / 2;
        const Vec2 at{l.at.x * mm, l.at.y * mm};
        if (Overlaps({at.x - half, at.y - size, 2 * half, 2 * size}, near))
            CentredText(c, {at.x + shift.x, at.y + shift.y}, size, l.text);
    }
    c.LineWidth(kMarkWidthMm);
    for (const Vec2& m : RegistrationCentres(tiling_, tile)) {
        const Vec2 p{m.x + shift.x, m.y + shift.y};
        const double r = kRegistrationRadiusMm, arm = r + 2;
        c.Circle(p, r);
        Line(c, {p.x - arm, p.y}, {p.x + arm, p.y});
        Line(c, {p.x, p.y - arm}, {p.x, p.y + arm});
    }
    c.EndClip();
    DrawCropMarks(c, tiling_);
}

void TiledPages::Paint(TiledPageCanvas& c, long long index) const {
    if (index == 0)
        PaintCover(c);
    else
        PaintTile(c, tiling_.TileAt(index - 1));
    PaintLabel(c, index);
}

Outcome<TiledPdfLayout> WriteTiledPdf(std::ostream& out, const TemplateDrawing& drawing,
                                      const PageTiling& tiling) {
    if (auto why = CheckPrintedPages(tiling))
        return *why;
    const TiledPages pages(drawing, tiling);
    PdfDocument pdf(out, drawing.title);
    for (long long i = 0; i < pages.Layout().pages; ++i) {
        PdfCanvas c;
        pages.Paint(c, i);
        pdf.AddPage(tiling.page.width * kPointsPerMm, tiling.page.height * kPointsPerMm, c.Ops());
    }
    pdf.Finish();
    return pages.Layout();
}

} // namespace quorvane::templates
