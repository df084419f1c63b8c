// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "templates/PetalPattern.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "GaussLegendrePanels.h"
#include "templates/TemplateError.h"

namespace quorvane::templates {

namespace {

constexpr PetalMethod kMethods[] = {PetalMethod::Gore, PetalMethod::Chord, PetalMethod::Cone,
                                    PetalMethod::Flower};

// Points per outline edge: enough that the polygon stays within a few
// micrometres of the curve on a metre-sized petal.
constexpr int kOutlineSteps = 240;
// Points along an arc end of a petal.
constexpr int kEndArcSteps = 48;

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

double PetalHalfWidth(const Dish&, PetalMethod method, int count, double r) {
    const double half = std::numbers::pi / count;
    return method == PetalMethod::Chord ? r * std::sin(half) : half * r;
}

FlatStation FlatStationAt(const Dish& dish, PetalMethod method, int count, double r) {
    const double half = std::numbers::pi / count;
    FlatStation st;
    st.halfWidth = PetalHalfWidth(dish, method, count, r);
    switch (method) {
    case PetalMethod::Chord: {
        // The strip of straight chords between the meridians at +-pi/N is a
        // parabolic cylinder: its rulings (the chords) stay straight and
        // square to the centre line, which is the parabola through the
        // chords' middles, x = r cos(pi/N), z = r^2 / 4f. Laid flat, the
        // centre line keeps its length and every chord its length, so the
        // development is exact and each edge is as long as the meridian.
        st.centre = ChordStripCentreLength(dish, count, r);
        st.edge = {r * std::sin(half), st.centre};
        return st;
    }
    case PetalMethod::Cone: {
        // The dish's circle of radius r lies on the tangent cone there, of
        // slant height Dt = r k to its apex (k = sqrt(1 + (r/2f)^2)); developed
        // flat, the petal's share of it is an arc of radius Dt spanning
        // +-phi, phi = (pi/N) / k, keeping its length pi r / N either side.
        // The arcs are laid so that each edge is as long as the meridian:
        // the edge's height grows by sqrt(k^2 - x'^2) per unit of r, x the
        // edge's distance from the centre line.
        const double u = ProfileSlope(dish, r);
        const double k = std::sqrt(1 + u * u);
        const double slant = r * k, phi = half / k;
        double edgeY = 0;
        ForEachGaussNode(0.0, r, 16, [&](double rho, double w) {
            const double v = ProfileSlope(dish, rho);
            const double kr = std::sqrt(1 + v * v);
            const double dx = (kr + v * v / kr) * std::sin(half / kr) -
                              half * v * v / (kr * kr) * std::cos(half / kr);
            edgeY += w * std::sqrt(std::max(0.0, kr * kr - dx * dx));
        });
        st.bend = slant;
        st.edge = {slant * std::sin(phi), edgeY};
        st.centre = edgeY + slant * (1 - std::cos(phi));
        return st;
    }
    case PetalMethod::Gore:
    case PetalMethod::Flower:
        break;
    }
    // Curved gores as the one-piece pattern lays them: the dish's circle of
    // radius r becomes the arc of radius s(r) about the vertex that keeps the
    // petal's share pi r / N of its length either side of the centre line.
    const double s = ArcLength(dish, r);
    st.centre = s;
    st.bend = s;
    if (s > 0) {
        const double angle = st.halfWidth / s;
        st.edge = {s * std::sin(angle), s * std::cos(angle)};
    }
    return st;
}

double ChordStripCentreLength(const Dish& dish, int count, double r) {
    // The integral of sqrt(c^2 + (rho/2f)^2) from 0 to r, c = cos(pi/N):
    // with a = 2 f c, (1/2f) [ (r/2) sqrt(a^2 + r^2) + (a^2/2) asinh(r/a) ].
    const double f = dish.focalLength;
    const double a = 2 * f * std::cos(std::numbers::pi / count);
    return (r / 2 * std::hypot(a, r) + a * a / 2 * std::asinh(r / a)) / (2 * f);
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
        const FlatStation flat = FlatStationAt(dish, o.method, o.count, r);
        stations.push_back({r, flat.centre, flat.halfWidth});
    }
    return stations;
}

namespace {

// An end of the petal: the line across it through the centre line's point
// (0, y), an arc whose centre lies `radius` below that point, or a straight
// line square to the centre line when the radius is 0.
struct PetalEnd {
    double y = 0;
    double radius = 0;

    Vec2 Centre() const { return {0, y - radius}; }
    // Whether p lies past this end, seen from the rest of the petal.
    bool Beyond(Vec2 p, bool rimEnd) const {
        if (radius == 0)
            return rimEnd ? p.y > y : p.y < y;
        const double d = std::hypot(p.x, p.y - Centre().y);
        return rimEnd ? d > radius : d < radius;
    }
    // The step t >= 0 at which a + t d reaches the end line.
    std::optional<double> Reach(Vec2 a, Vec2 d, bool rimEnd) const {
        if (radius == 0)
            return d.y != 0 ? std::optional<double>((y - a.y) / d.y) : std::nullopt;
        const Vec2 c = Centre();
        const double qa = d.x * d.x + d.y * d.y;
        const double qb = 2 * (d.x * (a.x - c.x) + d.y * (a.y - c.y));
        const double qc = (a.x - c.x) * (a.x - c.x) + (a.y - c.y) * (a.y - c.y) - radius * radius;
        const double disc = qb * qb - 4 * qa * qc;
        if (qa == 0 || disc < 0)
            return std::nullopt;
        // From inside the rim's arc outwards, or from outside the hub's arc
        // towards it.
        return (-qb + (rimEnd ? 1 : -1) * std::sqrt(disc)) / (2 * qa);
    }
};

// Ends the polyline, which runs towards `end`, on the end line: cut where it
// crosses it, or run on along its last step where it falls short.
void RunOnToEnd(Path& path, const PetalEnd& end, bool rimEnd) {
    size_t beyond = 0;
    while (beyond < path.size() && !end.Beyond(path[beyond], rimEnd))
        ++beyond;
    if (beyond == 0 || path.size() < 2)
        return;
    const size_t from = beyond == path.size() ? path.size() - 2 : beyond - 1;
    const Vec2 a = path[from];
    const Vec2 d{path[from + 1].x - a.x, path[from + 1].y - a.y};
    const auto t = end.Reach(a, d, rimEnd);
    path.resize(std::min(path.size(), beyond));
    if (t && *t >= 0)
        path.push_back({a.x + *t * d.x, a.y + *t * d.y});
}

// The points of the end's arc strictly between (-x, y) and (x, y) of the
// corner `corner`, from `fromRight` side to the other.
void AddEndArc(Path& outline, const PetalEnd& end, Vec2 corner, bool fromRight) {
    if (end.radius == 0 || corner.x == 0)
        return;
    const Vec2 c = end.Centre();
    const double radius = std::hypot(corner.x, corner.y - c.y);
    const double angle = std::atan2(corner.x, corner.y - c.y);
    for (int i = 1; i < kEndArcSteps; ++i) {
        const double t = (fromRight ? 1 : -1) * angle * (1 - 2.0 * i / kEndArcSteps);
        outline.push_back({radius * std::sin(t), c.y + radius * std::cos(t)});
    }
}

} // namespace

PetalPattern MakePetal(const Dish& dish, const PetalOptions& options) {
    CheckPetalOptions(dish, options);
    if (options.method == PetalMethod::Flower)
        throw TemplateError("The one-piece pattern is not a petal.");
    PetalPattern p;
    p.options = options;
    p.stations = PetalStations(dish, options);
    const double rim = dish.RimRadius();
    const FlatStation hubEnd = FlatStationAt(dish, options.method, options.count, options.hub);
    const FlatStation rimEnd = FlatStationAt(dish, options.method, options.count, rim);
    const double y0 = hubEnd.centre;
    p.length = rimEnd.centre - y0;
    p.meridianLength = ArcLength(dish, rim) - ArcLength(dish, options.hub);
    p.rimHalfWidth = rimEnd.halfWidth;
    const PetalEnd hubLine{0, hubEnd.bend}, rimLine{p.length, rimEnd.bend};

    // The true edge, densely, then the cut line moved out by the allowance
    // along the edge's normal (so the seam is the same width everywhere).
    Path right;
    for (int i = 0; i <= kOutlineSteps; ++i) {
        const double r =
            i == kOutlineSteps ? rim : options.hub + (rim - options.hub) * i / kOutlineSteps;
        const Vec2 e = FlatStationAt(dish, options.method, options.count, r).edge;
        right.push_back({e.x, e.y - y0});
    }
    p.seamLength = PathLength(right);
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
        // end steps where it falls short of them, cut where it crosses them.
        RunOnToEnd(cutRight, rimLine, true);
        std::reverse(cutRight.begin(), cutRight.end());
        RunOnToEnd(cutRight, hubLine, false);
        std::reverse(cutRight.begin(), cutRight.end());
        p.rightSeam = right;
        for (const Vec2& v : right)
            p.leftSeam.push_back({-v.x, v.y});
    }
    // Anticlockwise: up the right edge, across the rim end, back down the
    // left edge, across the hub end.
    for (const Vec2& v : cutRight)
        p.outline.push_back(v);
    AddEndArc(p.outline, rimLine, cutRight.back(), true);
    for (auto it = cutRight.rbegin(); it != cutRight.rend(); ++it)
        if (it->x != 0) // a point on the centre line is there already
            p.outline.push_back({-it->x, it->y});
    AddEndArc(p.outline, hubLine, cutRight.front(), false);
    for (const Vec2& v : p.outline)
        p.widestWidth = std::max(p.widestWidth, 2 * v.x);
    return p;
}

} // namespace quorvane::templates
