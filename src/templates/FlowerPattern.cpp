// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "templates/FlowerPattern.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "templates/TemplateError.h"

namespace quorvane::templates {

namespace {

constexpr int kEdgeSteps = 120; // points along each wedge edge
constexpr int kArcSteps = 24;   // points along each petal's rim arc
constexpr int kSeamSteps = 960; // points along the edge whose length is reported
// Without a hub the wedges start at this share of the rim radius: inside it
// they are narrower than a thousandth of the petal.
constexpr double kWholeCentreShare = 0.1;

Vec2 Polar(double radius, double angle) {
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

} // namespace

double FractionKept(const Dish& dish, double r) {
    const double s = ArcLength(dish, r);
    return s > 0 ? r / s : 1.0;
}

FlowerPattern MakeFlower(const Dish& dish, const PetalOptions& options) {
    CheckPetalOptions(dish, options);
    if (options.method != PetalMethod::Flower)
        throw TemplateError("Only the one-piece pattern is a flower.");
    FlowerPattern f;
    f.options = options;
    f.stations = PetalStations(dish, options);
    const double rim = dish.RimRadius();
    f.radius = ArcLength(dish, rim);
    f.rimFractionKept = FractionKept(dish, rim);
    const double startR = std::max(options.hub, kWholeCentreShare * rim);
    f.wedgeStart = ArcLength(dish, startR);

    const int n = options.count;
    const double sector = 2 * std::numbers::pi / n;
    // Each petal, centred on angle k * sector, spans +-halfAngle(r) on the
    // flat circle of radius s(r): half of its share r/s of the circle.
    auto halfAngle = [&](double r) { return sector / 2 * FractionKept(dish, r); };
    for (int k = 0; k < n; ++k) {
        const double centre = k * sector;
        // The wedge between petal k - 1 and petal k: its tip on the bisector.
        f.outline.push_back(Polar(f.wedgeStart, centre - sector / 2));
        for (int i = 0; i <= kEdgeSteps; ++i) {
            const double r = startR + (rim - startR) * i / kEdgeSteps;
            f.outline.push_back(Polar(ArcLength(dish, r), centre - halfAngle(r)));
        }
        const double rimHalf = halfAngle(rim);
        for (int i = 1; i < kArcSteps; ++i)
            f.outline.push_back(Polar(f.radius, centre - rimHalf + 2 * rimHalf * i / kArcSteps));
        for (int i = kEdgeSteps; i >= 0; --i) {
            const double r = startR + (rim - startR) * i / kEdgeSteps;
            f.outline.push_back(Polar(ArcLength(dish, r), centre + halfAngle(r)));
        }
    }
    Path edge;
    for (int i = 0; i <= kSeamSteps; ++i) {
        const double r = startR + (rim - startR) * i / kSeamSteps;
        edge.push_back(Polar(ArcLength(dish, r), halfAngle(r)));
    }
    f.seamLength = PathLength(edge);
    f.meridianLength = f.radius - f.wedgeStart;
    for (int i = 0; i < 360; ++i)
        f.centreCircle.push_back(Polar(f.wedgeStart, 2 * std::numbers::pi * i / 360));
    return f;
}

} // namespace quorvane::templates
