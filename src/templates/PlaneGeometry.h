// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Points, rectangles and polylines of a flat part, in the dish's unit.
#include <vector>

namespace quorvane::templates {

struct Vec2 {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0; // left
    double y = 0; // bottom
    double width = 0;
    double height = 0;

    double Right() const { return x + width; }
    double Top() const { return y + height; }
};

using Path = std::vector<Vec2>;

// The smallest rectangle holding every point (an empty rectangle at the
// origin for no points).
Rect BoundsOf(const std::vector<Path>& paths);

// The length of an open polyline.
double PathLength(const Path& path);

// Twice the signed area of a closed path: positive when it runs
// anticlockwise (y up).
double TwiceSignedArea(const Path& closed);

// The closed path moved outwards by `distance` (inwards when negative):
// every edge shifted along its normal, corners mitred. Meant for distances
// small against the path's features (a saw's kerf).
Path OffsetClosedPath(const Path& closed, double distance);

} // namespace quorvane::templates
