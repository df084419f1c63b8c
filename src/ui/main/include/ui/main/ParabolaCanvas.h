// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The drawing area of the main window (object name Picture1). It has a user
// coordinate system (left, top, width, height; height negative when y grows
// upwards),
// a persistent layer (an image that survives repaints and that printing and
// the bitmap take) and an overlay for the pointer readout that a clear
// removes alone. While persistent drawing is on, everything goes to the
// layer; afterwards it goes to the overlay. Before the first calculation the
// layer holds the explanatory diagram. It draws a calculation's results and
// the pointer readout itself.
#include <QColor>
#include <QImage>
#include <QWidget>

#include "core/Parabola.h"
#include "ui/common/UserCoordinates.h"

namespace quorvane {

class ParabolaCanvas : public QWidget {
    Q_OBJECT

public:
    explicit ParabolaCanvas(QWidget* parent = nullptr);

    // Removes the explanatory diagram for good, switches persistent drawing
    // on and clears the area to the background colour.
    void Prepare(const QColor& background);
    // Switches persistent drawing off: later drawing goes to the overlay.
    void Finish();
    bool PersistentDrawingOn() const { return persistent_; }
    bool ShowsDiagram() const { return diagram_; }

    void SetCoordinates(double left, double top, double width, double height);
    // The coordinate window of a calculation with this plot extent.
    void SetPlotExtent(float extent);
    double Left() const { return coordinates_.left; }
    double Top() const { return coordinates_.top; }
    double ScaleW() const { return coordinates_.width; }
    double ScaleH() const { return coordinates_.height; }

    // What a calculation produced, as far as it got: the coordinate window
    // once the plot extent is known, the focal length text once the volume
    // is, and the focal point, the anchor points and the segments once the
    // table is being filled. Drawn in the foreground colour where no colour
    // of its own is given.
    void DrawResults(const ParabolaResults& results, CalculateStage reached,
                     const QColor& foreground, char separator);
    // The pointer readout for the table row nearest `pointerX`: a circle on
    // the point, a cross hair through it and its coordinates, on the overlay.
    // Drawn again only when its text changes. The table must have rows.
    void DrawReadout(const ParabolaResults& results, double pointerX, const QColor& foreground,
                     char separator);

    // Drawing in user coordinates; pen widths in pixels.
    void DrawPoint(double x, double y, int penWidth, const QColor& color);
    void DrawLine(double x1, double y1, double x2, double y2, int penWidth, const QColor& color);
    void DrawPolyline(const QPolygonF& userPoints, int penWidth, const QColor& color);
    // A circle whose radius is given in x units.
    void DrawCircle(double cx, double cy, double radiusX, const QColor& color);
    // Text whose top-left corner is at (x, y).
    void DrawText(double x, double y, const QString& text, const QColor& color, qreal pointSize);

    void ClearOverlay();
    bool OverlayEmpty() const { return overlayEmpty_; }

    // The persistent layer at the area's size in pixels, without the overlay.
    QImage PersistentImage() const;
    // The user coordinates of a pixel position.
    QPointF ToUser(const QPointF& pixel) const;
    QPointF ToPixel(double x, double y) const;

signals:
    void PointerMoved(double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage& Target();
    QImage NewImage(const QColor& fill) const;
    void RenderDiagram();

    QImage layer_;
    QImage overlay_;
    QColor background_ = Qt::white;
    bool persistent_ = false;
    bool diagram_ = true;
    bool overlayEmpty_ = true;
    UserCoordinates coordinates_;
    QString lastReadout_; // the pointer readout last drawn
};

} // namespace quorvane
