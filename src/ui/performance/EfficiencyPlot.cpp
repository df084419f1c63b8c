// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/performance/EfficiencyPlot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "performance/PerformanceInputs.h"

namespace quorvane {

using performance::Illumination;

namespace {

// Curves told apart by their stroke as well as their colour.
struct CurveStyle {
    const char* name;
    QColor colour;
    Qt::PenStyle stroke;
    double width;
    double Illumination::*value;
};
const CurveStyle kCurves[] = {
    {"Aperture efficiency", QColor(31, 78, 156), Qt::SolidLine, 3.0, &Illumination::aperture},
    {"Spillover efficiency", QColor(46, 139, 61), Qt::DashLine, 2.0, &Illumination::spillover},
    {"Taper efficiency", QColor(217, 110, 20), Qt::DashDotLine, 2.0, &Illumination::taper},
};
const QColor kCurrentColour(200, 30, 30);
const QColor kBestColour(31, 78, 156);

QString Number(double value, int decimals, char separator) {
    return QString::fromStdString(performance::FixedNumber(value, decimals, separator));
}

// A tick step of 1, 2 or 5 times a power of ten giving about `ticks` ticks.
double NiceStep(double range, int ticks) {
    const double raw = range / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= raw)
            return m * power;
    return 10 * power;
}

int DecimalsFor(double step) {
    return step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
}

double XOf(const Illumination& i, PlotAxis axis) {
    return axis == PlotAxis::EdgeTaper ? i.edgeTaperDb : i.n;
}

bool SameFeed(const Illumination& a, const Illumination& b) {
    return std::abs(a.n - b.n) <= 1e-3 * std::max(1.0, b.n);
}

// Maps figures to the plot's pixels: x from `x0` at the left to `x1` at the
// right (the edge taper runs from 0 dB down), y from 0 to 100 %.
struct Frame {
    QRectF box;
    double x0 = 0, x1 = 1;
    QPointF At(double x, double efficiency) const {
        return {box.left() + (x - x0) / (x1 - x0) * box.width(),
                box.bottom() - std::clamp(efficiency, 0.0, 1.0) * box.height()};
    }
};

// A text box placed at the first of `candidates` that stays inside the
// plot and clear of everything already placed.
QRectF Place(const std::vector<QRectF>& candidates, const QRectF& inside,
             const std::vector<QRectF>& taken) {
    for (QRectF r : candidates) {
        r.moveLeft(std::clamp(r.left(), inside.left() + 2, inside.right() - r.width() - 2));
        if (!inside.contains(r))
            continue;
        if (std::none_of(taken.begin(), taken.end(),
                         [&](const QRectF& t) { return t.intersects(r); }))
            return r;
    }
    QRectF r = candidates.front();
    r.moveLeft(std::clamp(r.left(), inside.left() + 2, inside.right() - r.width() - 2));
    return r;
}

void DrawLabel(QPainter& p, const QRectF& box, const QString& text, const QColor& colour,
               QPointF anchor) {
    p.setPen(QPen(colour, 1));
    const QPointF edge(std::clamp(anchor.x(), box.left(), box.right()),
                       anchor.y() < box.top() ? box.top() : box.bottom());
    p.drawLine(anchor, edge);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRect(box);
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignCenter, text);
}

} // namespace

EfficiencyPlotData PlotDataFor(double fOverD, std::optional<Illumination> current, PlotAxis axis) {
    EfficiencyPlotData data;
    data.axis = axis;
    if (!std::isfinite(fOverD) || fOverD <= performance::kSmallestFeedFOverD)
        return data;
    data.fOverD = fOverD;
    data.best = performance::BestIllumination(fOverD);
    data.current = current;
    const double reach = current ? std::max(current->n, data.best.n) : data.best.n;
    data.curve =
        performance::IlluminationCurve(fOverD, performance::CurveRangeFor(fOverD, reach), 121);
    return data;
}

QString PlotSummary(const EfficiencyPlotData& d, char sep) {
    if (d.curve.empty())
        return "No plot: the efficiencies need an f/D above 0.25.";
    QString text = QString("Aperture efficiency is highest, %1 %, at n = %2 (edge taper %3 dB).")
                       .arg(Number(100 * d.best.aperture, 2, sep), Number(d.best.n, 2, sep),
                            Number(d.best.edgeTaperDb, 2, sep));
    if (d.current)
        text += QString(" The feed in use, n = %1 (edge taper %2 dB), gives %3 %.")
                    .arg(Number(d.current->n, 2, sep), Number(d.current->edgeTaperDb, 2, sep),
                         Number(100 * d.current->aperture, 2, sep));
    return text;
}

void PaintEfficiencyPlot(QPainter& p, const QRectF& area, const EfficiencyPlotData& d, char sep) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(area, Qt::white);
    p.setPen(Qt::black);
    const QFontMetricsF fm(p.font());
    const double line = fm.height();

    if (d.curve.empty()) {
        p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, PlotSummary(d, sep));
        p.restore();
        return;
    }

    // The x range: the edge taper from 0 dB down to a whole 5 dB past the
    // curve's end, or n from 0 up.
    Frame f;
    double step = 0;
    if (d.axis == PlotAxis::EdgeTaper) {
        double lowest = 0;
        for (const auto& i : d.curve)
            lowest = std::min(lowest, i.edgeTaperDb);
        step = NiceStep(-lowest, 6);
        f.x0 = 0;
        f.x1 = -std::ceil(-lowest / step - 1e-9) * step;
    } else {
        step = NiceStep(d.curve.back().n, 6);
        f.x0 = 0;
        f.x1 = std::ceil(d.curve.back().n / step - 1e-9) * step;
    }
    const int decimals = DecimalsFor(step);

    const QString title =
        QString(d.axis == PlotAxis::EdgeTaper ? "Efficiency against the edge taper, f/D %1"
                                              : "Efficiency against the feed exponent n, f/D %1")
            .arg(Number(d.fOverD, 3, sep));
    const QString xTitle = d.axis == PlotAxis::EdgeTaper
                               ? "Edge taper at the rim (dB, feed and space attenuation)"
                               : "Feed pattern exponent n (cos^n)";
    const QString yTitle = "Efficiency (%)";

    const double left = area.left() + line + 8 + fm.horizontalAdvance("100") + 8;
    const double top = area.top() + 1.8 * line;
    const double right = area.right() - 24;
    const double bottom = area.bottom() - 2.4 * line - 6;
    f.box = QRectF(QPointF(left, top), QPointF(right, bottom));

    const QFont plain = p.font();
    QFont bold = plain;
    bold.setBold(true);
    p.setFont(bold);
    p.drawText(QRectF(area.left(), area.top() + 0.3 * line, area.width(), line), Qt::AlignCenter,
               title);
    p.setFont(plain);

    // Grid, ticks and tick labels.
    const QColor grid(225, 225, 225);
    for (int pct = 0; pct <= 100; pct += 10) {
        const double y = f.At(f.x0, pct / 100.0).y();
        p.setPen(QPen(pct % 20 == 0 ? grid.darker(110) : grid, 1));
        p.drawLine(QPointF(f.box.left(), y), QPointF(f.box.right(), y));
        if (pct % 20 == 0) {
            p.setPen(Qt::black);
            p.drawLine(QPointF(f.box.left() - 5, y), QPointF(f.box.left(), y));
            p.drawText(QRectF(f.box.left() - 60 - 8, y - line / 2, 60, line),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(pct));
        }
    }
    const int tickCount = static_cast<int>(std::lround(std::abs(f.x1 - f.x0) / step));
    for (int k = 0; k <= tickCount; ++k) {
        const double x = f.x0 + (f.x1 > f.x0 ? k : -k) * step;
        const double px = f.At(x, 0).x();
        p.setPen(QPen(grid, 1));
        p.drawLine(QPointF(px, f.box.top()), QPointF(px, f.box.bottom()));
        p.setPen(Qt::black);
        p.drawLine(QPointF(px, f.box.bottom()), QPointF(px, f.box.bottom() + 5));
        p.drawText(QRectF(px - 40, f.box.bottom() + 6, 80, line), Qt::AlignCenter,
                   Number(x, decimals, sep));
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(f.box);
    p.drawText(QRectF(f.box.left(), f.box.bottom() + 6 + line, f.box.width(), line + 4),
               Qt::AlignCenter, xTitle);
    p.save();
    p.translate(area.left() + 4, f.box.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-f.box.height() / 2, 0, f.box.height(), line), Qt::AlignCenter, yTitle);
    p.restore();

    // The three curves.
    p.save();
    p.setClipRect(f.box.adjusted(-2, -2, 2, 2));
    for (const auto& c : kCurves) {
        QPainterPath path;
        for (size_t i = 0; i < d.curve.size(); ++i) {
            const QPointF pt = f.At(XOf(d.curve[i], d.axis), d.curve[i].*c.value);
            if (i == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        QPen pen(c.colour, c.width, c.stroke);
        pen.setCapStyle(Qt::FlatCap);
        p.strokePath(path, pen);
    }
    p.restore();

    // The legend, in the lower right corner where the curves seldom run.
    const QPointF bestPoint = f.At(XOf(d.best, d.axis), d.best.aperture);
    const bool bestInUse = d.current && SameFeed(*d.current, d.best);
    const bool showCurrent = d.current && !bestInUse;
    QStringList legendNames = {kCurves[0].name, kCurves[1].name, kCurves[2].name, "Best feed"};
    if (showCurrent)
        legendNames.insert(3, "Feed in use");
    double legendWidth = 0;
    for (const auto& n : legendNames)
        legendWidth = std::max(legendWidth, fm.horizontalAdvance(n));
    const double sample = 34;
    const QRectF legend(f.box.right() - (legendWidth + sample + 24) - 8,
                        f.box.bottom() - legendNames.size() * line - 12 - 8,
                        legendWidth + sample + 24, legendNames.size() * line + 12);
    std::vector<QRectF> taken = {legend};

    // The feed in use: a line across the plot, a dot on each curve.
    if (showCurrent) {
        const Illumination& c = *d.current;
        const double px = f.At(XOf(c, d.axis), 0).x();
        p.setPen(QPen(kCurrentColour, 1.5, Qt::DashLine));
        p.drawLine(QPointF(px, f.box.top()), QPointF(px, f.box.bottom()));
        p.setPen(Qt::NoPen);
        p.setBrush(kCurrentColour);
        for (const auto& curve : kCurves)
            p.drawEllipse(f.At(XOf(c, d.axis), c.*curve.value), 4.5, 4.5);
        const QString text = QString("In use: n = %1, %2 dB, %3 %")
                                 .arg(Number(c.n, 2, sep), Number(c.edgeTaperDb, 1, sep),
                                      Number(100 * c.aperture, 1, sep));
        const QPointF at = f.At(XOf(c, d.axis), c.aperture);
        const double w = fm.horizontalAdvance(text) + 12, h = line + 6;
        // Under the curves, where the plot is empty; beside the line if
        // the legend is in the way.
        std::vector<QRectF> places;
        for (double level : {0.33, 0.26, 0.40, 0.19})
            places.emplace_back(at.x() - w / 2, f.At(0, level).y(), w, h);
        for (double level : {0.33, 0.26})
            places.emplace_back(at.x() - w - 8, f.At(0, level).y(), w, h);
        const QRectF box = Place(places, f.box, taken);
        taken.push_back(box);
        DrawLabel(p, box, text, kCurrentColour, at);
    }

    // The best feed: a diamond on the aperture curve and its figures.
    p.setBrush(kBestColour);
    p.setPen(QPen(Qt::white, 1.5));
    p.drawPolygon(QPolygonF({bestPoint + QPointF(0, -7), bestPoint + QPointF(7, 0),
                             bestPoint + QPointF(0, 7), bestPoint + QPointF(-7, 0)}));
    const QString bestText = QString("%1: n = %2, %3 dB, %4 %")
                                 .arg(bestInUse ? "Best, in use" : "Best")
                                 .arg(Number(d.best.n, 2, sep), Number(d.best.edgeTaperDb, 1, sep),
                                      Number(100 * d.best.aperture, 1, sep));
    const double w = fm.horizontalAdvance(bestText) + 12, h = line + 6;
    std::vector<QRectF> places;
    for (double level : {0.47, 0.40, 0.54, 0.33, 0.26})
        places.emplace_back(bestPoint.x() - w / 2, f.At(0, level).y(), w, h);
    const QRectF bestBox = Place(places, f.box, taken);
    DrawLabel(p, bestBox, bestText, kBestColour, bestPoint + QPointF(0, 7));

    // The legend last, over the feed's line.
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRect(legend);
    for (int i = 0; i < legendNames.size(); ++i) {
        const double y = legend.top() + 6 + (i + 0.5) * line;
        const QPointF a(legend.left() + 8, y), b(legend.left() + 8 + sample, y);
        if (i < 3) {
            QPen pen(kCurves[i].colour, kCurves[i].width, kCurves[i].stroke);
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            p.drawLine(a, b);
        } else if (legendNames[i] == "Feed in use") {
            p.setPen(QPen(kCurrentColour, 1.5, Qt::DashLine));
            p.drawLine(a, b);
            p.setBrush(kCurrentColour);
            p.setPen(Qt::NoPen);
            p.drawEllipse((a + b) / 2, 4, 4);
        } else {
            p.setBrush(kBestColour);
            p.setPen(QPen(Qt::white, 1));
            const QPointF m = (a + b) / 2;
            p.drawPolygon(QPolygonF(
                {m + QPointF(0, -6), m + QPointF(6, 0), m + QPointF(0, 6), m + QPointF(-6, 0)}));
        }
        p.setPen(Qt::black);
        p.drawText(QRectF(b.x() + 8, y - line / 2, legendWidth + 4, line),
                   Qt::AlignLeft | Qt::AlignVCenter, legendNames[i]);
    }

    p.restore();
}

EfficiencyPlot::EfficiencyPlot(QWidget* parent) : QWidget(parent) {
    setObjectName("plotEfficiency");
    setAccessibleName("Efficiency plot");
    setFocusPolicy(Qt::TabFocus); // a screen reader reads its description
    setAccessibleDescription(PlotSummary(data_, separator_));
}

void EfficiencyPlot::SetData(EfficiencyPlotData data, char separator) {
    data_ = std::move(data);
    separator_ = separator;
    setAccessibleDescription(PlotSummary(data_, separator_));
    setToolTip(accessibleDescription());
    update();
}

void EfficiencyPlot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintEfficiencyPlot(p, rect(), data_, separator_);
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

} // namespace quorvane
