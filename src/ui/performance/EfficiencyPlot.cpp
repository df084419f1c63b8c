// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/performance/EfficiencyPlot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "performance/PerformanceInputs.h"
#include "ui/common/FormControls.h"
#include "ui/common/PlotFrame.h"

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

double XOf(const Illumination& i, PlotAxis axis) {
    return axis == PlotAxis::EdgeTaper ? i.edgeTaperDb : i.n;
}

bool SameFeed(const Illumination& a, const Illumination& b) {
    return std::abs(a.n - b.n) <= 1e-3 * std::max(1.0, b.n);
}

// The x scale: the edge taper from 0 dB down to a whole step past the
// curve's end, or n from 0 up.
PlotScale XScaleOf(const EfficiencyPlotData& d) {
    if (d.axis == PlotAxis::EdgeTaper) {
        double lowest = 0;
        for (const auto& i : d.curve)
            lowest = std::min(lowest, i.edgeTaperDb);
        return ScaleTo(0, lowest, 6, "Edge taper at the rim (dB, feed and space attenuation)");
    }
    return ScaleTo(0, d.curve.back().n, 6, "Feed pattern exponent n (cos^n)");
}

// The efficiency from 0 to 100 %, labelled every 20 with a line every 10.
PlotScale EfficiencyScale() {
    PlotScale s;
    s.from = 0;
    s.to = 100;
    s.step = 20;
    s.gridStep = 10;
    s.title = "Efficiency (%)";
    return s;
}

std::vector<LegendEntry> LegendOf(bool showCurrent) {
    std::vector<LegendEntry> entries;
    for (const auto& c : kCurves)
        entries.push_back({c.name, LegendEntry::Mark::Line, QPen(c.colour, c.width, c.stroke), {}});
    if (showCurrent)
        entries.push_back({"Feed in use", LegendEntry::Mark::LineAndDot,
                           QPen(kCurrentColour, 1.5, Qt::DashLine), kCurrentColour});
    entries.push_back({"Best feed", LegendEntry::Mark::Diamond, {}, kBestColour});
    return entries;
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
    const double nMax = performance::CurveRangeFor(fOverD, reach);
    // The curves run to the scale's end, a whole tick past the range.
    data.curve = performance::IlluminationCurve(fOverD, nMax, 2);
    const PlotScale x = XScaleOf(data);
    const double nEnd =
        axis == PlotAxis::Exponent ? x.to : performance::FeedExponentForEdgeTaper(fOverD, x.to);
    data.curve = performance::IlluminationCurve(fOverD, std::max(nMax, nEnd), 121);
    return data;
}

QString PlotSummary(const EfficiencyPlotData& d, char sep) {
    if (d.curve.empty())
        return "No plot: the efficiencies need an f/D above 0.25.";
    QString text =
        QString("Aperture efficiency is highest, %1 %, at n = %2 (edge taper %3 dB).")
            .arg(FixedNumberText(100 * d.best.aperture, 2, sep), FixedNumberText(d.best.n, 2, sep),
                 FixedNumberText(d.best.edgeTaperDb, 2, sep));
    if (d.current)
        text += QString(" The feed in use, n = %1 (edge taper %2 dB), gives %3 %.")
                    .arg(FixedNumberText(d.current->n, 2, sep),
                         FixedNumberText(d.current->edgeTaperDb, 2, sep),
                         FixedNumberText(100 * d.current->aperture, 2, sep));
    return text;
}

namespace {

// Where the efficiency of feed `i` lies in the plot.
QPointF PointOf(const PlotFrame& f, const EfficiencyPlotData& d, const Illumination& i,
                double efficiency) {
    return f.At(XOf(i, d.axis), 100 * efficiency);
}

// The three curves, clipped to the plot's box.
void PaintCurves(QPainter& p, const PlotFrame& f, const EfficiencyPlotData& d) {
    p.save();
    p.setClipRect(f.Box().adjusted(-2, -2, 2, 2));
    for (const auto& c : kCurves) {
        QPainterPath path;
        for (size_t i = 0; i < d.curve.size(); ++i) {
            const QPointF pt = PointOf(f, d, d.curve[i], d.curve[i].*c.value);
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
}

// The feed in use: a line across the plot, a dot on each curve, and its
// figures in a label placed clear of the boxes `taken` (the label joins them).
void PaintCurrentFeed(QPainter& p, const PlotFrame& f, const EfficiencyPlotData& d,
                      const QFontMetricsF& fm, std::vector<QRectF>& taken, char sep) {
    const Illumination& c = *d.current;
    const double px = PointOf(f, d, c, 0).x();
    p.setPen(QPen(kCurrentColour, 1.5, Qt::DashLine));
    p.drawLine(QPointF(px, f.Box().top()), QPointF(px, f.Box().bottom()));
    p.setPen(Qt::NoPen);
    p.setBrush(kCurrentColour);
    for (const auto& curve : kCurves)
        p.drawEllipse(PointOf(f, d, c, c.*curve.value), 4.5, 4.5);
    const QString text =
        QString("In use: n = %1, %2 dB, %3 %")
            .arg(FixedNumberText(c.n, 2, sep), FixedNumberText(c.edgeTaperDb, 1, sep),
                 FixedNumberText(100 * c.aperture, 1, sep));
    const QPointF anchor = PointOf(f, d, c, c.aperture);
    const double w = fm.horizontalAdvance(text) + 12, h = fm.height() + 6;
    // Under the curves, where the plot is empty; beside the line if the
    // legend is in the way.
    std::vector<QRectF> places;
    for (double y : {0.33, 0.26, 0.40, 0.19})
        places.emplace_back(anchor.x() - w / 2, f.YAtFraction(y), w, h);
    for (double y : {0.33, 0.26})
        places.emplace_back(anchor.x() - w - 8, f.YAtFraction(y), w, h);
    const QRectF box = PlaceLabel(places, f.Box(), taken);
    taken.push_back(box);
    PaintLabel(p, box, text, kCurrentColour, anchor);
}

// The best feed: a diamond on the aperture curve and its figures in a label
// clear of the boxes `taken`.
void PaintBestFeed(QPainter& p, const PlotFrame& f, const EfficiencyPlotData& d, bool bestInUse,
                   const QFontMetricsF& fm, const std::vector<QRectF>& taken, char sep) {
    const QPointF bestPoint = PointOf(f, d, d.best, d.best.aperture);
    p.setBrush(kBestColour);
    p.setPen(QPen(Qt::white, 1.5));
    PaintDiamond(p, bestPoint, 7);
    const QString bestText =
        QString("%1: n = %2, %3 dB, %4 %")
            .arg(bestInUse ? "Best, in use" : "Best")
            .arg(FixedNumberText(d.best.n, 2, sep), FixedNumberText(d.best.edgeTaperDb, 1, sep),
                 FixedNumberText(100 * d.best.aperture, 1, sep));
    const double w = fm.horizontalAdvance(bestText) + 12, h = fm.height() + 6;
    std::vector<QRectF> places;
    for (double y : {0.47, 0.40, 0.54, 0.33, 0.26})
        places.emplace_back(bestPoint.x() - w / 2, f.YAtFraction(y), w, h);
    const QRectF bestBox = PlaceLabel(places, f.Box(), taken);
    PaintLabel(p, bestBox, bestText, kBestColour, bestPoint + QPointF(0, 7));
}

} // namespace

void PaintEfficiencyPlot(QPainter& p, const QRectF& area, const EfficiencyPlotData& d, char sep) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (d.curve.empty()) {
        p.fillRect(area, Qt::white);
        p.setPen(Qt::black);
        p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, PlotSummary(d, sep));
        p.restore();
        return;
    }
    const QFontMetricsF fm(p.font());
    const PlotFrame f(area, fm, XScaleOf(d), EfficiencyScale(),
                      [sep](double v, int decimals) { return FixedNumberText(v, decimals, sep); });
    f.PaintGround(p, QString(d.axis == PlotAxis::EdgeTaper
                                 ? "Efficiency against the edge taper, f/D %1"
                                 : "Efficiency against the feed exponent n, f/D %1")
                         .arg(FixedNumberText(d.fOverD, 3, sep)));
    f.PaintScales(p);
    PaintCurves(p, f, d);

    // The legend, in the lower right corner where the curves seldom run;
    // the labels keep clear of it.
    const bool bestInUse = d.current && SameFeed(*d.current, d.best);
    const bool showCurrent = d.current && !bestInUse;
    const std::vector<LegendEntry> legendEntries = LegendOf(showCurrent);
    const QRectF legend = f.LegendRect(legendEntries);
    std::vector<QRectF> taken = {legend};
    if (showCurrent)
        PaintCurrentFeed(p, f, d, fm, taken, sep);
    PaintBestFeed(p, f, d, bestInUse, fm, taken, sep);

    // The legend last, over the feed's line.
    f.PaintLegend(p, legend, legendEntries);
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
