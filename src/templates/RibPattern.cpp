// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "templates/RibPattern.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Length.h"
#include "core/NumberText.h"
#include "templates/LengthUnit.h"
#include "templates/TemplateError.h"

namespace quorvane::templates {

namespace {

constexpr int kEdgeSteps = 240;

bool FiniteNonNegative(double v) {
    return std::isfinite(v) && v >= 0;
}

// Height of the top edge at x, from its dense points.
double TopEdgeHeightAt(const Path& edge, double x) {
    for (size_t i = 1; i < edge.size(); ++i)
        if (x <= edge[i].x) {
            const Vec2& a = edge[i - 1];
            const Vec2& b = edge[i];
            return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        }
    return edge.back().y;
}

void CheckOptions(const Dish& dish, const RibOptions& o) {
    if (!FiniteNonNegative(o.thickness))
        throw TemplateError("The skin thickness must be 0 or more.");
    if (!FiniteNonNegative(o.kerf))
        throw TemplateError("The kerf must be 0 or more.");
    if (!std::isfinite(o.hub) || o.hub < 0 || o.hub >= dish.RimRadius())
        throw TemplateError("The hub radius must be at least 0 and smaller than the dish's "
                            "radius.");
    if (o.base && !std::isfinite(*o.base))
        throw TemplateError("The base height must be a number.");
    if (!o.ringRadii.empty() && o.kerf >= o.thickness)
        throw TemplateError("For ring slots the kerf must be smaller than the thickness.");
}

} // namespace

double DefaultRibBase(const Dish& dish, double thickness) {
    return dish.Depth() + thickness + dish.diameter / 20;
}

RibPattern MakeRib(const Dish& dish, const RibOptions& options, LengthUnit unit, char separator) {
    CheckOptions(dish, options);
    RibPattern p;
    p.options = options;
    const double t = options.thickness;
    const double rim = dish.RimRadius();
    p.base = options.base ? *options.base : DefaultRibBase(dish, t);
    p.baseY = dish.Depth() - p.base;
    for (int i = 0; i <= kEdgeSteps; ++i)
        p.topEdge.push_back(
            PointBelowSurface(dish, options.hub + (rim - options.hub) * i / kEdgeSteps, t));
    const Vec2 inner = p.topEdge.front(), outer = p.topEdge.back();
    if (p.baseY >= inner.y)
        throw TemplateError("The base line must lie below the rib's top edge: the base height "
                            "must be more than " +
                            FormatFixed00(dish.Depth() - inner.y, separator) + ".");

    // The part: along the base (with its slots), up the rim end, back along
    // the top edge, down the inner end.
    std::vector<double> rings = options.ringRadii;
    std::sort(rings.begin(), rings.end());
    p.partOutline.push_back({inner.x, p.baseY});
    double lastRight = inner.x;
    for (double ring : rings) {
        const double left = ring - t / 2, right = ring + t / 2;
        if (!std::isfinite(ring) || left <= lastRight || right >= outer.x)
            throw TemplateError("Each ring slot must lie inside the rib, clear of its ends and of "
                                "the other slots.");
        // A thinner wall between a slot and the rib's end breaks off when the
        // ring goes in: the part would be scrap, so the ring is moved instead.
        const double lowest = inner.x + 1.5 * t, highest = outer.x - 1.5 * t;
        // A hair's leeway: 1.5 t in metres or inches is not exact (0.0045
        // m comes out as 0.0045000000000000005).
        const double hair = 1e-9 * rim;
        if (ring < lowest - hair || ring > highest + hair)
            throw TemplateError(Refusal{
                "rings",
                "Each ring slot must leave a wall as thick as the skin before the rib's ends: "
                "ring radii from " +
                    InwardLimitText(lowest - hair, true, LengthDecimals(2, unit), separator) +
                    " to " +
                    InwardLimitText(highest + hair, false, LengthDecimals(2, unit), separator) +
                    ".",
                lowest, highest});
        const double top = (p.baseY + TopEdgeHeightAt(p.topEdge, ring)) / 2;
        p.partOutline.insert(p.partOutline.end(),
                             {{left, p.baseY}, {left, top}, {right, top}, {right, p.baseY}});
        p.ringSlots.push_back(
            {ring, left + options.kerf / 2, right - options.kerf / 2, top - options.kerf / 2});
        lastRight = right;
    }
    p.partOutline.push_back({outer.x, p.baseY});
    for (auto it = p.topEdge.rbegin(); it != p.topEdge.rend(); ++it)
        p.partOutline.push_back(*it);
    p.outline = OffsetClosedPath(p.partOutline, options.kerf / 2);
    const Rect box = BoundsOf({p.outline});
    p.length = box.width;
    p.height = box.height;

    for (double r : options.tickRadii) {
        if (!std::isfinite(r) || r < options.hub || r > rim)
            continue;
        const Vec2 at = PointBelowSurface(dish, r, t);
        // Square to the top edge, into the rib; at the rib's ends, where the
        // square leaves the rib through its end line (at the rim) or runs
        // along it (at the vertex), along the bisector of the corner.
        const double u = ProfileSlope(dish, r), k = std::sqrt(1 + u * u);
        Vec2 inward{u / k, -1 / k};
        // (The table's radii are single precision.)
        const bool atRim = r >= rim * (1 - 1e-6), atHub = r <= options.hub + rim * 1e-6;
        if (atRim || atHub) {
            const double along = atRim ? -1 : 1; // the top edge's way into the rib
            inward = {along / k, along * u / k - 1};
            const double len = std::hypot(inward.x, inward.y);
            inward = {inward.x / len, inward.y / len};
        }
        p.ticks.push_back({r, at, inward});
    }
    return p;
}

std::vector<std::string> ListWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text + ' ') {
        if (c != ' ' && c != ';') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

} // namespace quorvane::templates
