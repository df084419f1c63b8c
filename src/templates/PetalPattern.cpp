// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "templates/PetalPattern.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "templates/TemplateError.h"

namespace quorvane::templates {

namespace {

constexpr PetalMethod kMethods[] = {PetalMethod::Gore, PetalMethod::Chord, PetalMethod::Cone,
                                    PetalMethod::Flower};

// Points per outline edge: enough that the polygon stays within a few
// micrometres of the curve on a metre-sized petal.
constexpr int kOutlineSteps = 240;

} // namespace

const char* MethodName(PetalMethod method) {
    switch (method) {
    case PetalMethod::Chord:
        return "chord";
    case PetalMethod::Cone:
        return "cone";
    case PetalMethod::Flower:
        return "flower";
    case PetalMethod::Gore:
        break;
    }
    return "gore";
}

std::optional<PetalMethod> MethodFromName(std::string_view name) {
    for (PetalMethod m : kMethods)
        if (name == MethodName(m))
            return m;
    return std::nullopt;
}

double PetalHalfWidth(const Dish& dish, PetalMethod method, int count, double r) {
    const double half = std::numbers::pi / count;
    switch (method) {
    case PetalMethod::Chord:
        return r * std::sin(half);
    case PetalMethod::Cone: {
        // The tangent cone at radius r has slant height Dt to its apex; the
        // petal's share of its circle, developed flat, spans 2 phi.
        const double u = ProfileSlope(dish, r);
        const double k = std::sqrt(1 + u * u);
        return r * k * std::sin(half / k);
    }
    case PetalMethod::Gore:
    case PetalMethod::Flower:
        break;
    }
    return half * r;
}

void CheckPetalOptions(const Dish& dish, const PetalOptions& o) {
    if (o.count < kFewestPetals || o.count > kMostPetals)
        throw TemplateError("The number of petals must be from " + std::to_string(kFewestPetals) +
                            " to " + std::to_string(kMostPetals) + ".");
    if (!std::isfinite(o.hub) || o.hub < 0 || o.hub >= dish.RimRadius())
        throw TemplateError("The hub radius must be at least 0 and smaller than the dish's "
                            "radius.");
    if (!std::isfinite(o.allowance) || o.allowance < 0)
        throw TemplateError("The seam allowance must be 0 or more.");
    if (o.method == PetalMethod::Flower && o.allowance > 0)
        throw TemplateError("The one-piece pattern takes no seam allowance: its wedges close "
                            "edge to edge.");
    if (o.stationIntervals < 1 || o.stationIntervals > 10000)
        throw TemplateError("The number of stations must be from 2 to 10001.");
}

std::vector<PetalStation> PetalStations(const Dish& dish, const PetalOptions& o) {
    CheckPetalOptions(dish, o);
    std::vector<PetalStation> stations;
    const double rim = dish.RimRadius();
    for (int i = 0; i <= o.stationIntervals; ++i) {
        const double r =
            i == o.stationIntervals ? rim : o.hub + (rim - o.hub) * i / o.stationIntervals;
        stations.push_back({r, ArcLength(dish, r), PetalHalfWidth(dish, o.method, o.count, r)});
    }
    return stations;
}

PetalPattern MakePetal(const Dish& dish, const PetalOptions& options) {
    CheckPetalOptions(dish, options);
    if (options.method == PetalMethod::Flower)
        throw TemplateError("The one-piece pattern is not a petal.");
    PetalPattern p;
    p.options = options;
    p.stations = PetalStations(dish, options);
    const double rim = dish.RimRadius();
    const double s0 = ArcLength(dish, options.hub);
    p.length = ArcLength(dish, rim) - s0;
    p.rimHalfWidth = PetalHalfWidth(dish, options.method, options.count, rim);

    // The true edge, densely, then the cut line moved out by the allowance
    // along the edge's normal (so the seam is the same width everywhere).
    Path right;
    for (int i = 0; i <= kOutlineSteps; ++i) {
        const double r = options.hub + (rim - options.hub) * i / kOutlineSteps;
        right.push_back(
            {PetalHalfWidth(dish, options.method, options.count, r), ArcLength(dish, r) - s0});
    }
    right.back().y = p.length;
    Path cutRight = right;
    if (options.allowance > 0) {
        for (size_t i = 0; i < right.size(); ++i) {
            const Vec2& a = right[i == 0 ? 0 : i - 1];
            const Vec2& b = right[i + 1 < right.size() ? i + 1 : i];
            const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
            cutRight[i] = {right[i].x + options.allowance * dy / len,
                           right[i].y - options.allowance * dx / len};
        }
        // The cut line runs on to the petal's end lines: extended along its
        // end segments where it falls short of them, clamped where beyond.
        auto extend = [](const Vec2& from, const Vec2& to, double y) {
            return Vec2{to.x + (to.x - from.x) * (y - to.y) / (to.y - from.y), y};
        };
        const size_t n = cutRight.size();
        if (cutRight[n - 1].y < p.length)
            cutRight.push_back(extend(cutRight[n - 2], cutRight[n - 1], p.length));
        if (cutRight[0].y > 0)
            cutRight.insert(cutRight.begin(), extend(cutRight[1], cutRight[0], 0.0));
        for (Vec2& v : cutRight)
            v.y = std::clamp(v.y, 0.0, p.length);
        p.rightSeam = right;
        for (const Vec2& v : right)
            p.leftSeam.push_back({-v.x, v.y});
    }
    // Anticlockwise: up the right edge, back down the left one.
    for (const Vec2& v : cutRight)
        p.outline.push_back(v);
    for (auto it = cutRight.rbegin(); it != cutRight.rend(); ++it)
        if (it->x != 0) // a point on the centre line is there already
            p.outline.push_back({-it->x, it->y});
    for (const Vec2& v : p.outline)
        p.widestWidth = std::max(p.widestWidth, 2 * v.x);
    return p;
}

} // namespace quorvane::templates
