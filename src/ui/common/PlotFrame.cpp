// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/common/PlotFrame.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {

const QColor kGrid(225, 225, 225);

// The scale's lines from `from`: every `spacing`, as values.
std::vector<double> LinesOf(const PlotScale& s, double spacing) {
    std::vector<double> values;
    if (!(spacing > 0))
        return values;
    const int count = static_cast<int>(std::lround(std::abs(s.to - s.from) / spacing));
    for (int k = 0; k <= count; ++k)
        values.push_back(s.from + (s.to > s.from ? k : -k) * spacing);
    return values;
}

// Whether `value` carries a labelled tick of the scale.
bool Labelled(const PlotScale& s, double value) {
    const double r = (value - s.from) / s.step;
    return std::abs(r - std::round(r)) < 1e-6;
}

} // namespace

PlotScale ScaleTo(double from, double reach, int ticks, QString title) {
    PlotScale s;
    const double range = std::abs(reach - from);
    s.step = NiceStep(range > 0 ? range : 1, ticks);
    s.from = from;
    const double whole = WholeStepsPast(range, s.step);
    s.to = reach >= from ? from + whole : from - whole;
    s.decimals = DecimalsFor(s.step);
    s.title = std::move(title);
    return s;
}

PlotFrame::PlotFrame(const QRectF& area, const QFontMetricsF& metrics, PlotScale x, PlotScale y,
                     NumberWriter number)
    : area_(area), metrics_(metrics), x_(std::move(x)), y_(std::move(y)),
      number_(std::move(number)) {
    double widest = 0;
    for (double v : LinesOf(y_, y_.step))
        widest = std::max(widest, metrics_.horizontalAdvance(number_(v, y_.decimals)));
    const double line = metrics_.height();
    const double left = area.left() + line + 8 + widest + 8;
    const double top = area.top() + 1.8 * line;
    const double right = area.right() - 24;
    const double bottom = area.bottom() - 2.4 * line - 6;
    box_ = QRectF(QPointF(left, top), QPointF(right, bottom));
}

QPointF PlotFrame::At(double x, double y) const {
    return {box_.left() + (x - x_.from) / (x_.to - x_.from) * box_.width(),
            YAtFraction((y - y_.from) / (y_.to - y_.from))};
}

QPointF PlotFrame::AtFree(double x, double y) const {
    return {box_.left() + (x - x_.from) / (x_.to - x_.from) * box_.width(),
            box_.bottom() - (y - y_.from) / (y_.to - y_.from) * box_.height()};
}

double PlotFrame::YAtFraction(double fraction) const {
    return box_.bottom() - std::clamp(fraction, 0.0, 1.0) * box_.height();
}

void PlotFrame::PaintGround(QPainter& p, const QString& title) const {
    p.fillRect(area_, Qt::white);
    p.setPen(Qt::black);
    const double line = metrics_.height();
    const QFont plain = p.font();
    QFont bold = plain;
    bold.setBold(true);
    p.setFont(bold);
    p.drawText(QRectF(area_.left(), area_.top() + 0.3 * line, area_.width(), line), Qt::AlignCenter,
               title);
    p.setFont(plain);
}

void PlotFrame::PaintScales(QPainter& p) const {
    const double line = metrics_.height();
    // The y grid: labelled lines darker where lighter ones run between them.
    const bool yMinor = y_.gridStep > 0;
    for (double v : LinesOf(y_, yMinor ? y_.gridStep : y_.step)) {
        const double y = At(x_.from, v).y();
        const bool labelled = Labelled(y_, v);
        p.setPen(QPen(labelled && yMinor ? kGrid.darker(110) : kGrid, 1));
        p.drawLine(QPointF(box_.left(), y), QPointF(box_.right(), y));
        if (labelled) {
            p.setPen(Qt::black);
            p.drawLine(QPointF(box_.left() - 5, y), QPointF(box_.left(), y));
            p.drawText(QRectF(box_.left() - 60 - 8, y - line / 2, 60, line),
                       Qt::AlignRight | Qt::AlignVCenter, number_(v, y_.decimals));
        }
    }
    for (double v : LinesOf(x_, x_.gridStep)) {
        const double px = At(v, y_.from).x();
        p.setPen(QPen(kGrid, 1));
        p.drawLine(QPointF(px, box_.top()), QPointF(px, box_.bottom()));
    }
    for (double v : LinesOf(x_, x_.step)) {
        const double px = At(v, y_.from).x();
        p.setPen(QPen(kGrid, 1));
        p.drawLine(QPointF(px, box_.top()), QPointF(px, box_.bottom()));
        p.setPen(Qt::black);
        p.drawLine(QPointF(px, box_.bottom()), QPointF(px, box_.bottom() + 5));
        p.drawText(QRectF(px - 40, box_.bottom() + 6, 80, line), Qt::AlignCenter,
                   number_(v, x_.decimals));
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box_);
    p.drawText(QRectF(box_.left(), box_.bottom() + 6 + line, box_.width(), line + 4),
               Qt::AlignCenter, x_.title);
    p.save();
    p.translate(area_.left() + 4, box_.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-box_.height() / 2, 0, box_.height(), line), Qt::AlignCenter, y_.title);
    p.restore();
}

namespace {
constexpr double kSample = 34; // the length of a legend's curve sample

double LegendTextWidth(const QFontMetricsF& fm, const std::vector<LegendEntry>& entries) {
    double width = 0;
    for (const auto& e : entries)
        width = std::max(width, fm.horizontalAdvance(e.name));
    return width;
}
} // namespace

QRectF PlotFrame::LegendRect(const std::vector<LegendEntry>& entries, bool upper) const {
    const double line = metrics_.height();
    const double width = LegendTextWidth(metrics_, entries) + kSample + 24;
    const double height = static_cast<double>(entries.size()) * line + 12;
    const double top = upper ? box_.top() + 8 : box_.bottom() - height - 8;
    return {box_.right() - width - 8, top, width, height};
}

void PlotFrame::PaintLegend(QPainter& p, const QRectF& legend,
                            const std::vector<LegendEntry>& entries) const {
    const double line = metrics_.height();
    const double textWidth = LegendTextWidth(metrics_, entries);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRect(legend);
    for (size_t i = 0; i < entries.size(); ++i) {
        const LegendEntry& e = entries[i];
        const double y = legend.top() + 6 + (static_cast<double>(i) + 0.5) * line;
        const QPointF a(legend.left() + 8, y), b(legend.left() + 8 + kSample, y);
        switch (e.mark) {
        case LegendEntry::Mark::Line: {
            QPen pen = e.pen;
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            p.drawLine(a, b);
            break;
        }
        case LegendEntry::Mark::LineAndDot:
            p.setPen(e.pen);
            p.drawLine(a, b);
            p.setBrush(e.colour);
            p.setPen(Qt::NoPen);
            p.drawEllipse((a + b) / 2, 4, 4);
            break;
        case LegendEntry::Mark::Diamond:
            p.setBrush(e.colour);
            p.setPen(QPen(Qt::white, 1));
            PaintDiamond(p, (a + b) / 2, 6);
            break;
        }
        p.setPen(Qt::black);
        p.drawText(QRectF(b.x() + 8, y - line / 2, textWidth + 4, line),
                   Qt::AlignLeft | Qt::AlignVCenter, e.name);
    }
}

void PaintDiamond(QPainter& p, QPointF m, double size) {
    p.drawPolygon(QPolygonF({m + QPointF(0, -size), m + QPointF(size, 0), m + QPointF(0, size),
                             m + QPointF(-size, 0)}));
}

QRectF PlaceLabel(const std::vector<QRectF>& candidates, const QRectF& inside,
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

void PaintLabel(QPainter& p, const QRectF& box, const QString& text, const QColor& colour,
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

} // namespace quorvane
