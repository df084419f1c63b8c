// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Petals (gores): N identical flat pieces that together cover the dish. The
// half-width w of a petal is given at each station as a function of the arc
// length s along its centre line, by one of three developments; the
// one-piece pattern ("flower") uses the curved gore's widths on one disc.
#include <optional>
#include <string_view>
#include <vector>

#include "templates/DishProfile.h"

namespace quorvane::templates {

enum class PetalMethod {
    Gore,   // curved gore: w = pi r / N
    Chord,  // flat strip between edge points on the dish: w = r sin(pi / N)
    Cone,   // tangent-cone development: w = Dt sin(phi)
    Flower, // one disc with wedges cut out
};

// "gore", "chord", "cone", "flower".
const char* MethodName(PetalMethod method);
std::optional<PetalMethod> MethodFromName(std::string_view name);

inline constexpr int kFewestPetals = 3;
inline constexpr int kMostPetals = 360;

struct PetalOptions {
    PetalMethod method = PetalMethod::Gore;
    int count = 12;
    double hub = 0;       // the petals start at this radius
    double allowance = 0; // seam allowance added along both long edges
    int stationIntervals = 20;
};

// One station along the petal: the dish radius, the arc length from the
// vertex, and the petal's half-width there.
struct PetalStation {
    double r = 0;
    double s = 0;
    double halfWidth = 0;
};

// The half-width at radius r by one of the three petal developments (the
// one-piece pattern's petals are curved gores).
double PetalHalfWidth(const Dish& dish, PetalMethod method, int count, double r);

// Refuses a count outside 3..360, a hub outside 0..rim, a negative or
// non-finite allowance, and an allowance for the one-piece pattern.
void CheckPetalOptions(const Dish& dish, const PetalOptions& options);

// The stations from the hub to the rim in equal steps of radius.
std::vector<PetalStation> PetalStations(const Dish& dish, const PetalOptions& options);

// One petal laid flat: the centre line along y from the hub end (y = 0) to
// the rim end (y = length), the half-widths along x either side of it.
struct PetalPattern {
    PetalOptions options;
    double length = 0;       // s(rim) - s(hub)
    double rimHalfWidth = 0; // without the allowance
    double widestWidth = 0;  // across the cut outline, allowance included
    std::vector<PetalStation> stations;
    Path outline;             // closed cut line, anticlockwise
    Path leftSeam, rightSeam; // the petal's true edges (the sewing or glue lines)
};

PetalPattern MakePetal(const Dish& dish, const PetalOptions& options);

} // namespace quorvane::templates
