// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/performance/PatternPlot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "performance/PerformanceInputs.h"
#include "ui/common/FormControls.h"
#include "ui/common/PlotFrame.h"

namespace quorvane {

namespace {

constexpr double kPi = 3.14159265358979323846;
const QColor kCurveColour(31, 78, 156);
const QColor kHalfPowerColour(217, 110, 20);
const QColor kSidelobeColour(46, 139, 61);

bool HasSidelobe(const PatternPlotData& d) {
    return std::isfinite(d.firstSidelobeDb) && d.firstSidelobeDb > kPatternFloorDb;
}

std::vector<LegendEntry> Legend(const PatternPlotData& d, char sep) {
    std::vector<LegendEntry> entries = {
        {"Relative power", LegendEntry::Mark::Line, QPen(kCurveColour, 2.5), {}},
        {"Half-power, " + FixedNumberText(d.beamwidth3db, 2, sep) + "\u00b0 wide",
         LegendEntry::Mark::Line,
         QPen(kHalfPowerColour, 1.5, Qt::DashLine),
         {}},
    };
    if (HasSidelobe(d))
        entries.push_back({"First sidelobe, " + FixedNumberText(d.firstSidelobeDb, 1, sep) + " dB",
                           LegendEntry::Mark::Line,
                           QPen(kSidelobeColour, 1.5, Qt::DashDotLine),
                           {}});
    return entries;
}

void PaintLinear(QPainter& p, const QRectF& area, const PatternPlotData& d, char sep) {
    const QFontMetricsF fm(p.font());
    PlotScale x = ScaleTo(0, d.angles.back(), 8, "Angle off boresight (degrees)");
    PlotScale y{kPatternFloorDb, 0, 10, 5, 0, "Relative power (dB)"};
    const PlotFrame f(area, fm, x, y,
                      [sep](double v, int decimals) { return FixedNumberText(v, decimals, sep); });
    f.PaintGround(p, d.title);
    f.PaintScales(p);

    p.save();
    p.setClipRect(f.Box().adjusted(-2, -2, 2, 0));
    // The two levels, across the plot.
    auto level = [&](double db, const QPen& pen) {
        p.setPen(pen);
        p.drawLine(f.At(x.from, db), f.At(x.to, db));
    };
    level(-3.0103, QPen(kHalfPowerColour, 1.5, Qt::DashLine));
    if (HasSidelobe(d))
        level(d.firstSidelobeDb, QPen(kSidelobeColour, 1.5, Qt::DashDotLine));
    QPainterPath path;
    for (size_t i = 0; i < d.angles.size(); ++i) {
        // Below the floor the curve leaves the box, which clips it.
        const QPointF pt = f.AtFree(d.angles[i], std::max(d.relativeDb[i], 2 * kPatternFloorDb));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    p.strokePath(path, QPen(kCurveColour, 2.5));
    // The half-power point on the curve.
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(kHalfPowerColour);
    p.drawEllipse(f.At(d.beamwidth3db / 2, -3.0103), 4.5, 4.5);
    p.restore();

    const auto entries = Legend(d, sep);
    f.PaintLegend(p, f.LegendRect(entries, true), entries);
}

void PaintPolar(QPainter& p, const QRectF& area, const PatternPlotData& d, char sep) {
    const QFontMetricsF fm(p.font());
    const double line = fm.height();
    p.fillRect(area, Qt::white);
    {
        QFont bold = p.font();
        bold.setBold(true);
        p.save();
        p.setFont(bold);
        p.setPen(Qt::black);
        p.drawText(QRectF(area.left(), area.top() + 0.3 * line, area.width(), line),
                   Qt::AlignCenter, d.title);
        p.restore();
    }
    // Boresight up; the pattern on both sides (the dish is round).
    const double radius =
        std::max(10.0, std::min(area.width() / 2 - 3 * line, (area.height() - 4.5 * line) / 2));
    const QPointF centre(area.center().x(), area.top() + 1.8 * line + radius + line);
    auto at = [&](double angleDeg, double db) {
        const double r = radius * std::clamp(1 - db / kPatternFloorDb, 0.0, 1.0);
        const double a = angleDeg * kPi / 180;
        return QPointF(centre.x() + r * std::sin(a), centre.y() - r * std::cos(a));
    };
    const QColor grid(210, 210, 210);
    p.setBrush(Qt::NoBrush);
    for (double db = kPatternFloorDb; db <= 0; db += 10) {
        const double r = radius * (1 - db / kPatternFloorDb);
        p.setPen(QPen(db == 0 ? Qt::black : grid, 1));
        p.drawEllipse(centre, r, r);
        // The level under the 90-degree spoke, where the pattern is low.
        if (db < 0 && db > kPatternFloorDb) {
            p.setPen(Qt::darkGray);
            p.drawText(QRectF(centre.x() + r - 30, centre.y() + 2, 60, line), Qt::AlignCenter,
                       FixedNumberText(db, 0, sep));
        }
    }
    for (int a = 0; a < 360; a += 30) {
        p.setPen(QPen(grid, 1));
        p.drawLine(centre, at(a, 0));
        const QPointF label = at(a, 0) + QPointF(std::sin(a * kPi / 180) * line * 1.1,
                                                 -std::cos(a * kPi / 180) * line * 0.8);
        p.setPen(Qt::black);
        const int shown = a <= 180 ? a : 360 - a;
        p.drawText(QRectF(label.x() - 30, label.y() - line / 2, 60, line), Qt::AlignCenter,
                   QString::number(shown) + "\u00b0");
    }
    auto ring = [&](double db, const QPen& pen) {
        const double r = radius * (1 - db / kPatternFloorDb);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, r, r);
    };
    ring(-3.0103, QPen(kHalfPowerColour, 1.5, Qt::DashLine));
    if (HasSidelobe(d))
        ring(d.firstSidelobeDb, QPen(kSidelobeColour, 1.5, Qt::DashDotLine));
    QPainterPath path;
    auto add = [&path](QPointF pt) {
        if (path.elementCount() == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    };
    for (size_t i = d.angles.size(); i-- > 0;)
        add(at(-d.angles[i], d.relativeDb[i]));
    for (size_t i = 0; i < d.angles.size(); ++i)
        add(at(d.angles[i], d.relativeDb[i]));
    p.strokePath(path, QPen(kCurveColour, 2));

    // The legend in the lower right corner of the area.
    const auto entries = Legend(d, sep);
    const PlotFrame frame(area, fm, PlotScale{}, PlotScale{},
                          [](double, int) { return QString(); });
    QRectF legend = frame.LegendRect(entries);
    legend.moveBottomRight(area.bottomRight() - QPointF(6, 6));
    frame.PaintLegend(p, legend, entries);
}

} // namespace

void PaintPatternPlot(QPainter& p, const QRectF& area, const PatternPlotData& d, char sep) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (d.angles.size() < 2) {
        p.fillRect(area, Qt::white);
        p.setPen(Qt::black);
        p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, PatternSummary(d, sep));
        p.restore();
        return;
    }
    if (d.polar)
        PaintPolar(p, area, d, sep);
    else
        PaintLinear(p, area, d, sep);
    p.restore();
}

QString PatternSummary(const PatternPlotData& d, char sep) {
    if (d.angles.size() < 2)
        return "No pattern: the budget's inputs are refused.";
    QString text =
        QString("Half-power beamwidth %1 degrees").arg(FixedNumberText(d.beamwidth3db, 2, sep));
    if (std::isfinite(d.firstNull))
        text += QString(", first null at %1 degrees").arg(FixedNumberText(d.firstNull, 2, sep));
    if (std::isfinite(d.firstSidelobeDb))
        text += QString(", first sidelobe %1 dB").arg(FixedNumberText(d.firstSidelobeDb, 1, sep));
    return text + ".";
}

PatternPlot::PatternPlot(QWidget* parent) : QWidget(parent) {
    setObjectName("plotPattern");
    setAccessibleName("Beam pattern plot");
    setFocusPolicy(Qt::TabFocus);
    setAccessibleDescription(PatternSummary(data_, separator_));
}

void PatternPlot::SetData(PatternPlotData data, char separator) {
    data_ = std::move(data);
    separator_ = separator;
    setAccessibleDescription(PatternSummary(data_, separator_));
    setToolTip(accessibleDescription());
    update();
}

void PatternPlot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintPatternPlot(p, rect(), data_, separator_);
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

} // namespace quorvane
