// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "templates/PlaneGeometry.h"

#include <algorithm>
#include <cmath>

namespace quorvane::templates {

Rect BoundsOf(const std::vector<Path>& paths) {
    bool any = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const Path& path : paths)
        for (const Vec2& p : path) {
            if (!any) {
                x0 = x1 = p.x;
                y0 = y1 = p.y;
                any = true;
            }
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    return {x0, y0, x1 - x0, y1 - y0};
}

double PathLength(const Path& path) {
    double sum = 0;
    for (size_t i = 1; i < path.size(); ++i)
        sum += std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
    return sum;
}

double TwiceSignedArea(const Path& closed) {
    double sum = 0;
    for (size_t i = 0, n = closed.size(); i < n; ++i) {
        const Vec2& a = closed[i];
        const Vec2& b = closed[(i + 1) % n];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

Path OffsetClosedPath(const Path& closed, double distance) {
    // Drop repeated points: they have no direction.
    Path pts;
    for (const Vec2& p : closed)
        if (pts.empty() || std::hypot(p.x - pts.back().x, p.y - pts.back().y) > 1e-12)
            pts.push_back(p);
    while (pts.size() > 1 &&
           std::hypot(pts.front().x - pts.back().x, pts.front().y - pts.back().y) <= 1e-12)
        pts.pop_back();
    const size_t n = pts.size();
    if (n < 3 || distance == 0)
        return pts;
    // Outward is to the right of an anticlockwise path.
    const double side = TwiceSignedArea(pts) > 0 ? distance : -distance;
    std::vector<Vec2> normals(n);
    for (size_t i = 0; i < n; ++i) {
        const Vec2& a = pts[i];
        const Vec2& b = pts[(i + 1) % n];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        normals[i] = {(b.y - a.y) / len, -(b.x - a.x) / len};
    }
    Path out(n);
    for (size_t i = 0; i < n; ++i) {
        const Vec2& n0 = normals[(i + n - 1) % n];
        const Vec2& n1 = normals[i];
        // The mitre point lies along the bisector at distance d / cos(half angle).
        Vec2 bis{n0.x + n1.x, n0.y + n1.y};
        const double cosHalf2 = (1 + n0.x * n1.x + n0.y * n1.y) / 2; // cos^2 of half the turn
        const double len = std::hypot(bis.x, bis.y);
        if (len < 1e-12 || cosHalf2 < 1e-6) {
            // A full turn back: step out along the incoming edge's normal.
            out[i] = {pts[i].x + side * n0.x, pts[i].y + side * n0.y};
            continue;
        }
        const double scale = side / std::sqrt(cosHalf2) / len;
        out[i] = {pts[i].x + bis.x * scale, pts[i].y + bis.y * scale};
    }
    return out;
}

} // namespace quorvane::templates
