// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The frame every plot of the program draws its curves in: a white ground,
// a bold title, a box with a grid, ticks and tick labels on both scales, the
// scale titles, and a legend of curve samples; plus the labels that point
// at a spot of the plot without covering another. Drawn with QPainter, so a
// plot reads the same on screen, in print and in a picture.
#include <QColor>
#include <QFontMetricsF>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/PlotTicks.h"

class QPainter;

namespace quorvane {

// One scale of a plot: from `from` (left or bottom) to `to` (right or top),
// in either direction, with a labelled tick every `step` from `from` and,
// when `gridStep` is set, lighter grid lines between them.
struct PlotScale {
    double from = 0;
    double to = 1;
    double step = 1;
    double gridStep = 0;
    int decimals = 0; // of the tick labels
    QString title;
};

// A scale from `from` to the first whole step at or past `reach` (either
// side of `from`), about `ticks` ticks.
PlotScale ScaleTo(double from, double reach, int ticks, QString title);

// One line of a legend: a sample of the curve's stroke, with a dot on it,
// or a diamond alone.
struct LegendEntry {
    enum class Mark { Line, LineAndDot, Diamond };
    QString name;
    Mark mark = Mark::Line;
    QPen pen;      // the stroke of Line and LineAndDot
    QColor colour; // the fill of the dot or the diamond
};

class PlotFrame {
public:
    // How a tick label writes its number (value, decimals).
    using NumberWriter = std::function<QString(double, int)>;

    // Lays the box out in `area`: room for the title above, the y tick labels
    // and title at the left, the x tick labels and title below.
    PlotFrame(const QRectF& area, const QFontMetricsF& metrics, PlotScale x, PlotScale y,
              NumberWriter number);

    const QRectF& Box() const { return box_; }
    const PlotScale& X() const { return x_; }
    const PlotScale& Y() const { return y_; }
    // The pixel of (x, y); y is held inside its scale.
    QPointF At(double x, double y) const;
    // The same pixel with y free to leave the box (for curves clipped to it).
    QPointF AtFree(double x, double y) const;
    // The pixel of a height of the plot given as a fraction of the y scale.
    double YAtFraction(double fraction) const;

    // The white ground and the title (bold, centred above the box).
    void PaintGround(QPainter& painter, const QString& title) const;
    // The grid, the ticks and their labels, the box and the scale titles.
    void PaintScales(QPainter& painter) const;

    // Where a legend of these names stands: in the box's lower right corner,
    // or its upper right corner.
    QRectF LegendRect(const std::vector<LegendEntry>& entries, bool upper = false) const;
    void PaintLegend(QPainter& p, const QRectF& legend,
                     const std::vector<LegendEntry>& entries) const;

private:
    QRectF area_;
    QRectF box_;
    QFontMetricsF metrics_;
    PlotScale x_, y_;
    NumberWriter number_;
};

// A diamond of half-width `size` around the point `m`.
void PaintDiamond(QPainter& p, QPointF m, double size);

// A text box placed at the first of `candidates` that stays inside `inside`
// and clear of everything in `taken` (held inside horizontally; the first
// candidate when none fits).
QRectF PlaceLabel(const std::vector<QRectF>& candidates, const QRectF& inside,
                  const std::vector<QRectF>& taken);
// A boxed text with a leader line from `anchor` to the box's nearer edge.
void PaintLabel(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour,
                QPointF anchor);

} // namespace quorvane
