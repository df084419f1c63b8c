// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/templates/TiledPdfWriter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "export/templates/PdfDocument.h"
#include "export/templates/WriterNumbers.h"

namespace quorvane::templates {

namespace {

constexpr double kCapHeightShare = 0.718; // Helvetica's capitals, of the font size
constexpr double kOutlineWidthMm = 0.3;
constexpr double kGuideWidthMm = 0.2;
constexpr double kCropLengthMm = 6;
constexpr double kCropGapMm = 1.5;
constexpr double kRegistrationRadiusMm = 3;
constexpr double kPageLabelSizeMm = 3.2; // font size of the page label

struct Segment {
    Vec2 a, b;
};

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
    void Raw(const std::string& op) { ops_ += op + "\n"; }
    static std::string N(double v) { return PlainNumber(v, 3); }
    std::string ops_;
};

void Line(TiledPageCanvas& c, Vec2 a, Vec2 b) {
    c.Polyline({a, b}, false);
}

void CentredText(TiledPageCanvas& c, Vec2 at, double size, const std::string& text) {
    c.Text({at.x - TextWidth(text, size) / 2, at.y}, size, text);
}

// Maps the drawing's unit onto one page's millimetres.
struct TileFrame {
    double mm;
    Rect area;      // of the part, millimetres
    Rect printable; // on the page

    Vec2 operator()(Vec2 p) const {
        return {p.x * mm - area.x + printable.x, p.y * mm - area.y + printable.y};
    }
    Path operator()(const Path& path) const {
        Path out;
        for (const Vec2& p : path)
            out.push_back((*this)(p));
        return out;
    }
};

// The registration marks' centres, in the part's millimetres: the middle
// of every overlap strip, level with the middle of each row or column.
std::vector<Vec2> RegistrationCentres(const PageTiling& t) {
    std::vector<Vec2> centres;
    const double v = t.options.overlap;
    for (const Tile& tile : t.tiles) {
        const Vec2 mid{tile.area.x + tile.area.width / 2, tile.area.y + tile.area.height / 2};
        if (tile.column < t.across)
            centres.push_back({tile.area.Right() - v / 2, mid.y});
        if (tile.row < t.down)
            centres.push_back({mid.x, tile.area.y + v / 2});
    }
    return centres;
}

bool SegmentHitsRect(const Segment& s, const Rect& r) {
    // Liang-Barsky clipping: does any part of the segment fall inside?
    double t0 = 0, t1 = 1;
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.a.x - r.x, r.Right() - s.a.x, s.a.y - r.y, r.Top() - s.a.y};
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

bool Inside(const Path& closed, Vec2 p) {
    bool in = false;
    for (size_t i = 0, j = closed.size() - 1; i < closed.size(); j = i++) {
        const Vec2 &a = closed[i], &b = closed[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

// Where on the first page the calibration square (with a border) is clear
// of every line and label the page draws, in page millimetres: a spot
// outside the part if there is one, else one inside it.
std::optional<Rect> FreeSpot(const std::vector<Segment>& drawn, const std::vector<Path>& outlines,
                             const Rect& printable, double side) {
    const double inset = 3, room = side + 2 * inset, step = 5;
    if (printable.width < room || printable.height < room)
        return std::nullopt;
    for (bool outside : {true, false})
        for (double y = printable.Top() - room; y >= printable.y - 1e-9; y -= step)
            for (double x = printable.x; x + room <= printable.Right() + 1e-9; x += step) {
                const Rect c{x, y, room, room};
                const Vec2 centre{x + room / 2, y + room / 2};
                if (outside && std::any_of(outlines.begin(), outlines.end(),
                                           [&](const Path& o) { return Inside(o, centre); }))
                    continue;
                if (std::none_of(drawn.begin(), drawn.end(),
                                 [&](const Segment& s) { return SegmentHitsRect(s, c); }))
                    return Rect{x + inset, y + inset, side, side};
            }
    return std::nullopt;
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

void DrawCropMarks(TiledPageCanvas& c, const Rect& r, double margin) {
    const double len = std::min(kCropLengthMm, margin - kCropGapMm);
    if (len <= 0)
        return;
    c.Gray(0);
    c.Dash(0, 0);
    c.LineWidth(0.15);
    for (double x : {r.x, r.Right()})
        for (double y : {r.y, r.Top()}) {
            const double sx = x == r.x ? -1 : 1, sy = y == r.y ? -1 : 1;
            Line(c, {x + sx * kCropGapMm, y}, {x + sx * (kCropGapMm + len), y});
            Line(c, {x, y + sy * kCropGapMm}, {x, y + sy * (kCropGapMm + len)});
        }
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

namespace {

// What the first tile's page draws, as line segments, and its cut outlines,
// in page millimetres: the calibration square must stay clear of them.
struct FirstPageLines {
    std::vector<Segment> drawn;
    std::vector<Path> outlines;
};

FirstPageLines LinesOfFirstTile(const TemplateDrawing& drawing, const PageTiling& tiling) {
    FirstPageLines lines;
    const Tile& tile = tiling.tiles.front();
    const TileFrame frame{drawing.MillimetresPerUnit(), tile.area, tiling.printable};
    const Rect& pr = tiling.printable;
    for (const Vec2& m : RegistrationCentres(tiling)) {
        const Vec2 p{m.x - tile.area.x + pr.x, m.y - tile.area.y + pr.y};
        const double arm = kRegistrationRadiusMm + 2;
        lines.drawn.push_back({{p.x - arm, p.y}, {p.x + arm, p.y}});
        lines.drawn.push_back({{p.x, p.y - arm}, {p.x, p.y + arm}});
    }
    for (const Path& p : drawing.outlines)
        lines.outlines.push_back(frame(p));
    for (const Path& o : lines.outlines)
        for (size_t k = 0; k < o.size(); ++k)
            lines.drawn.push_back({o[k], o[(k + 1) % o.size()]});
    for (const Path& g : drawing.guides) {
        const Path p = frame(g);
        for (size_t k = 1; k < p.size(); ++k)
            lines.drawn.push_back({p[k - 1], p[k]});
    }
    for (const DrawingLabel& l : drawing.labels) {
        const Vec2 at = frame(l.at);
        const double size = l.height * frame.mm / kCapHeightShare;
        const double half = TextWidth(l.text, size) / 2;
        const Vec2 a{at.x - half, at.y}, b{at.x + half, at.y}, c{at.x + half, at.y + size},
            d{at.x - half, at.y + size};
        lines.drawn.insert(lines.drawn.end(), {{a, b}, {b, c}, {c, d}, {d, a}});
    }
    return lines;
}

void PaintTile(TiledPageCanvas& c, const TemplateDrawing& drawing, const PageTiling& tiling,
               size_t index) {
    const Tile& tile = tiling.tiles[index];
    const TileFrame frame{drawing.MillimetresPerUnit(), tile.area, tiling.printable};
    const Rect& pr = tiling.printable;
    c.ClipTo(pr);
    c.Gray(0);
    c.LineWidth(kOutlineWidthMm);
    for (const Path& p : drawing.outlines)
        c.Polyline(frame(p), true);
    c.Rgb(0.12, 0.37, 0.75);
    c.LineWidth(kGuideWidthMm);
    c.Dash(3, 1.5);
    for (const Path& p : drawing.guides)
        c.Polyline(frame(p), false);
    c.Dash(0, 0);
    c.Gray(0);
    for (const DrawingLabel& l : drawing.labels)
        CentredText(c, frame(l.at), l.height * frame.mm / kCapHeightShare, l.text);
    // Registration marks are in the part's millimetres, like the part.
    c.LineWidth(0.15);
    for (const Vec2& m : RegistrationCentres(tiling)) {
        const Vec2 p{m.x - tile.area.x + pr.x, m.y - tile.area.y + pr.y};
        const double r = kRegistrationRadiusMm, arm = r + 2;
        c.Circle(p, r);
        Line(c, {p.x - arm, p.y}, {p.x + arm, p.y});
        Line(c, {p.x, p.y - arm}, {p.x, p.y + arm});
    }
    c.EndClip();
    DrawCropMarks(c, pr, tiling.options.margin);
    const std::string label = TileLabel(tiling, tile) + "  -  page " + std::to_string(index + 1) +
                              " of " + std::to_string(tiling.tiles.size()) + "  -  " +
                              drawing.title;
    c.Text({pr.x, std::max(1.0, tiling.options.margin / 2 - 1)}, kPageLabelSizeMm, label);
}

} // namespace

TiledPdfLayout LayOutTiledPages(const TemplateDrawing& drawing, const PageTiling& tiling) {
    TiledPdfLayout layout;
    layout.calibrationSquareMm = CalibrationSquareMm(drawing, tiling);
    const Rect& pr = tiling.printable;
    std::optional<Rect> square;
    if (!tiling.tiles.empty()) {
        const FirstPageLines lines = LinesOfFirstTile(drawing, tiling);
        square = FreeSpot(lines.drawn, lines.outlines, pr, layout.calibrationSquareMm);
    }
    if (!square) {
        // No free corner: the square gets a page of its own, first.
        const double side = layout.calibrationSquareMm;
        square = Rect{pr.x + (pr.width - side) / 2, pr.y + (pr.height - side) / 2, side, side};
        layout.calibrationPageAdded = true;
    }
    layout.calibrationSquare = *square;
    layout.pages = static_cast<int>(tiling.tiles.size()) + (layout.calibrationPageAdded ? 1 : 0);
    return layout;
}

void PaintTiledPage(TiledPageCanvas& c, const TemplateDrawing& drawing, const PageTiling& tiling,
                    const TiledPdfLayout& layout, int index) {
    const bool inches = layout.calibrationSquareMm != 100.0;
    if (layout.calibrationPageAdded && index == 0) {
        const Rect& pr = tiling.printable;
        DrawCalibrationSquare(c, layout.calibrationSquare, inches);
        c.Text({pr.x, pr.Top() - 8}, 5, drawing.title);
        c.Text({pr.x, pr.Top() - 15}, 3.5,
               "The part follows on " + std::to_string(tiling.tiles.size()) + " pages: " +
                   std::to_string(tiling.down) + " rows of " + std::to_string(tiling.across) + ".");
        return;
    }
    const size_t tile = static_cast<size_t>(index - (layout.calibrationPageAdded ? 1 : 0));
    PaintTile(c, drawing, tiling, tile);
    if (tile == 0 && !layout.calibrationPageAdded)
        DrawCalibrationSquare(c, layout.calibrationSquare, inches);
}

TiledPdfLayout WriteTiledPdf(std::ostream& out, const TemplateDrawing& drawing,
                             const PageTiling& tiling) {
    const TiledPdfLayout layout = LayOutTiledPages(drawing, tiling);
    PdfDocument pdf(drawing.title);
    for (int i = 0; i < layout.pages; ++i) {
        PdfCanvas c;
        PaintTiledPage(c, drawing, tiling, layout, i);
        pdf.AddPage(tiling.page.width * kPointsPerMm, tiling.page.height * kPointsPerMm, c.Ops());
    }
    pdf.Write(out);
    return layout;
}

} // namespace quorvane::templates
