// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A user coordinate system over an area of pixels, as the drawing surfaces
// use it: the user point (left, top) sits at the area's top-left corner, and
// the area is `width` user units across and `height` down (a negative height
// makes y grow upwards).
#include <QPointF>
#include <QSizeF>

namespace quorvane {

struct UserCoordinates {
    double left = 0;
    double top = 0;
    double width = 1;
    double height = 1;

    QPointF ToPixel(double x, double y, const QSizeF& area) const {
        return {(x - left) * area.width() / width, (y - top) * area.height() / height};
    }
    QPointF ToUser(const QPointF& pixel, const QSizeF& area) const {
        return {left + pixel.x() * width / area.width(), top + pixel.y() * height / area.height()};
    }
    // A length along x in pixels.
    double PixelsAcross(double units, const QSizeF& area) const {
        return units * area.width() / width;
    }
};

} // namespace quorvane
