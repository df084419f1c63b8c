// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/performance/SolarTracePlot.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "core/PlotTicks.h"
#include "export/solartrace/FluxMapPicture.h"
#include "performance/PerformanceInputs.h"
#include "ui/common/FormControls.h"
#include "ui/common/PlotFrame.h"

namespace quorvane {

namespace {

QColor ColourOf(double share) {
    const png::Rgb c = solartrace::FluxColour(share);
    return QColor(c.r, c.g, c.b);
}

} // namespace

void PaintFluxMap(QPainter& p, const QRectF& area, const solartrace::TraceResult& r, char sep) {
    const solartrace::FluxMap& map = r.fluxMap;
    const double half = map.side / 2;
    // The map's edges lie on whole steps (the trace rounds its side so).
    const double step = NiceStep(half, 4);
    // Room at the right for the colour bar.
    const QRectF mapArea = area.adjusted(0, 0, -90, 0);
    const QFontMetricsF fm(p.font());
    const PlotScale x{-half, half, step, 0, DecimalsFor(step), "x (mm)"};
    const PlotScale y{-half, half, step, 0, DecimalsFor(step), "y (mm)"};
    auto number = [sep](double v, int decimals) { return FixedNumberText(v, decimals, sep); };
    // A square box: the area narrowed (or lowered) by what the box has too
    // much of one way.
    QRectF square = mapArea;
    {
        const PlotFrame trial(mapArea, fm, x, y, number);
        const double excess = trial.Box().width() - trial.Box().height();
        if (excess > 0)
            square.setWidth(square.width() - excess);
        else
            square.setHeight(square.height() + excess);
    }
    const PlotFrame f(square, fm, x, y, number);
    f.PaintGround(p, "Flux at the receiver's plane");
    f.PaintScales(p);
    // The cells, as a picture over the box (and over the grid lines).
    QImage cells(map.cells, map.cells, QImage::Format_RGB32);
    for (int row = 0; row < map.cells; ++row)
        for (int column = 0; column < map.cells; ++column)
            cells.setPixelColor(
                column, row,
                ColourOf(r.peakConcentration > 0 ? map.At(row, column) / r.peakConcentration : 0));
    p.save();
    p.setClipRect(f.Box());
    p.drawImage(QRectF(f.AtFree(-half, half), f.AtFree(half, -half)), cells);
    // The receiver's outline.
    const double radius = r.receiverDiameter / 2;
    const QPointF centre = f.At(0, 0);
    const double rx = f.AtFree(radius, 0).x() - centre.x();
    const double ry = centre.y() - f.AtFree(0, radius).y();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, rx, ry);
    p.restore();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(f.Box());

    // The colour bar in suns.
    const QRectF box = f.Box();
    const QRectF bar(box.right() + 24, box.top(), 16, box.height());
    for (int i = 0; i < static_cast<int>(bar.height()); ++i) {
        p.setPen(ColourOf(1.0 - (i + 0.5) / bar.height()));
        p.drawLine(QPointF(bar.left(), bar.top() + i), QPointF(bar.right(), bar.top() + i));
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(bar);
    if (r.peakConcentration > 0) {
        const double sunStep = solartrace::RoundStep(r.peakConcentration);
        for (double v = 0; v <= r.peakConcentration * (1 + 1e-9); v += sunStep) {
            const double at = bar.bottom() - v / r.peakConcentration * bar.height();
            p.drawLine(QPointF(bar.right(), at), QPointF(bar.right() + 4, at));
            p.drawText(QPointF(bar.right() + 6, at + fm.ascent() / 2 - 1),
                       FixedNumberText(v, DecimalsFor(sunStep), sep));
        }
    }
    p.drawText(QPointF(bar.left(), bar.top() - 6), "suns");
}

void PaintInterceptCurve(QPainter& p, const QRectF& area, const solartrace::TraceResult& r,
                         char sep) {
    const QFontMetricsF fm(p.font());
    const double reach = r.interceptCurve.empty() ? 1 : r.interceptCurve.back().diameter;
    PlotScale x = ScaleTo(0, reach, 6, "Receiver diameter (mm)");
    PlotScale y{0, 100, 20, 10, 0, "Intercept (%)"};
    auto number = [sep](double v, int decimals) { return FixedNumberText(v, decimals, sep); };
    const PlotFrame f(area, fm, x, y, number);
    f.PaintGround(p, "Intercept against receiver diameter");
    f.PaintScales(p);
    p.save();
    p.setClipRect(f.Box().adjusted(-2, -2, 2, 2));
    p.setRenderHint(QPainter::Antialiasing);
    // The receiver traced.
    p.setPen(QPen(QColor(120, 120, 120), 1.2, Qt::DashLine));
    p.drawLine(f.At(r.receiverDiameter, 0), f.At(r.receiverDiameter, 100));
    QPainterPath path;
    for (std::size_t i = 0; i < r.interceptCurve.size(); ++i) {
        const QPointF pt = f.At(r.interceptCurve[i].diameter, 100 * r.interceptCurve[i].fraction);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    p.setPen(QPen(QColor(200, 40, 90), 2));
    p.drawPath(path);
    p.setBrush(QColor(200, 40, 90));
    PaintDiamond(p, f.At(r.receiverDiameter, 100 * r.intercept), 4);
    p.restore();
    const std::vector<LegendEntry> legend = {
        {"Reflected light within the diameter",
         LegendEntry::Mark::Line,
         QPen(QColor(200, 40, 90), 2),
         {}},
        {"The receiver: " + FixedNumberText(100 * r.intercept, 1, sep) + " %",
         LegendEntry::Mark::Diamond,
         {},
         QColor(200, 40, 90)}};
    f.PaintLegend(p, f.LegendRect(legend), legend);
}

SolarTracePlots::SolarTracePlots(QWidget* parent) : QWidget(parent) {
    setObjectName("picSolarTrace");
    setAccessibleName("Flux map and intercept curve");
}

void SolarTracePlots::SetResult(std::shared_ptr<const solartrace::TraceResult> result,
                                char separator) {
    result_ = std::move(result);
    separator_ = separator;
    setAccessibleDescription(
        result_
            ? "Intercept " + FixedNumberText(100 * result_->intercept, 1, separator_) +
                  " %, peak " + FixedNumberText(result_->peakConcentration, 0, separator_) + " suns"
            : QString());
    update();
}

void SolarTracePlots::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!result_)
        return;
    const QRectF all = rect();
    const double split = all.width() * 0.5;
    PaintFluxMap(p, QRectF(all.left(), all.top(), split, all.height()), *result_, separator_);
    PaintInterceptCurve(p, QRectF(all.left() + split, all.top(), all.width() - split, all.height()),
                        *result_, separator_);
}

} // namespace quorvane
