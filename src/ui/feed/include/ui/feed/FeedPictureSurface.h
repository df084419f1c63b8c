// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture surface of the feed windows: an optional background picture
// shown at its natural size from the top-left corner, and a layer that keeps
// what is drawn on it across repaints until Clear(). Drawing uses a user
// coordinate system (left, top, width, height; a negative height makes y
// grow upwards) over the area inside the border.
#include <QColor>
#include <QFrame>
#include <QImage>

#include "ui/common/UserCoordinates.h"

namespace quorvane {

class FeedPictureSurface : public QFrame {
public:
    explicit FeedPictureSurface(QWidget* parent = nullptr);

    void SetBackgroundPicture(const QImage& picture);
    // The user coordinate system of the area inside the border.
    void SetCoordinates(double left, double top, double width, double height);

    // Removes everything drawn; the background picture stays.
    void Clear();
    // Drawing in user coordinates; pen widths in pixels.
    void DrawLine(double x1, double y1, double x2, double y2, int penWidth, const QColor& color);
    // Text with its top-left corner at (x, y), running at `angleDegrees`
    // counter-clockwise from the horizontal. A text that would run past the
    // area's right edge is drawn in a smaller font (FittingFont).
    void DrawText(double x, double y, const QString& text, const QColor& color, const QFont& font,
                  double angleDegrees);
    // `font`, or a smaller one in which `text` drawn from x ends inside the
    // area (down to a size still readable).
    QFont FittingFont(double x, const QString& text, const QFont& font, double angleDegrees) const;

    // The drawn layer alone (transparent where nothing is drawn), and the
    // surface's content as shown: background colour, picture, layer.
    const QImage& Layer() const;
    QImage Content() const;
    bool HasDrawing() const { return drawn_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF ToPixel(double x, double y) const;
    // The layer, sized to the area inside the border (also before the
    // surface is first shown).
    QImage& EnsureLayer() const;

    QImage background_;
    mutable QImage layer_;
    UserCoordinates coordinates_;
    bool drawn_ = false;
};

} // namespace quorvane
