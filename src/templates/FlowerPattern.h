// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one-piece pattern: a flat disc of radius s(rim) from which N wedges
// are cut, so that the circle of radius s keeps the fraction r/s of its
// length and closes up onto the dish's circle of radius r.
#include <vector>

#include "templates/PetalPattern.h"

namespace quorvane::templates {

struct FlowerPattern {
    PetalOptions options;
    double radius = 0;          // s(rim), the flat disc's radius
    double rimFractionKept = 0; // rim / s(rim)
    // The wedges start at this flat radius; inside it the disc stays whole
    // (the hub, or a centre whose gaps would be narrower than a cut).
    double wedgeStart = 0;
    // Each wedge's edge, from its tip to the rim, and the meridian it closes
    // onto: s(rim) - s(wedge start).
    double seamLength = 0;
    double meridianLength = 0;
    std::vector<PetalStation> stations; // half-widths measured along the circles
    Path outline;                       // closed, centred on the origin, anticlockwise
    Path centreCircle;                  // the circle of radius wedgeStart (a guide)
};

// The fraction of its length the flat circle of radius s(r) keeps: r / s(r)
// (1 at the vertex).
double FractionKept(const Dish& dish, double r);

FlowerPattern MakeFlower(const Dish& dish, const PetalOptions& options);

} // namespace quorvane::templates
