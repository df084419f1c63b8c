// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Petals (gores): N identical flat pieces that together cover the dish. Each
// is laid flat by one of three developments, so that its edges are as long
// as the meridian they are joined along and its widths, measured across the
// part as it will be bent, add up round the dish; the one-piece pattern
// ("flower") lays the curved gores side by side on one disc.
#include <optional>
#include <string_view>
#include <vector>

#include "templates/DishProfile.h"

namespace quorvane::templates {

enum class PetalMethod {
    Gore,   // curved gore: widths pi r / N on arcs about the vertex
    Chord,  // flat strip between edge points on the dish (a parabolic cylinder): exact
    Cone,   // widths pi r / N on the arcs of the developed tangent cones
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

// One station along the petal: the dish radius, the length of the flat
// centre line from the vertex, and the petal's half-width there, measured
// across the part as it will be bent.
struct PetalStation {
    double r = 0;
    double s = 0;
    double halfWidth = 0;
};

// The half-width at radius r, measured across the part as it will be bent:
// pi r / N along the arc for gores, cones and the one-piece pattern (the
// petal's share of the dish's circle), r sin(pi / N) for chord strips.
double PetalHalfWidth(const Dish& dish, PetalMethod method, int count, double r);

// Where the dish's circle of radius r lies on the flat petal, in a frame
// whose centre line runs up the y axis from the vertex (y = 0).
struct FlatStation {
    double centre = 0;    // y of the centre line
    double halfWidth = 0; // as PetalHalfWidth
    // The radius of the line across the petal: an arc whose centre lies on
    // the centre line `bend` below it; 0 for a straight line.
    double bend = 0;
    Vec2 edge; // the right edge's point
};

FlatStation FlatStationAt(const Dish& dish, PetalMethod method, int count, double r);

// The length of a chord strip's flat centre line from the vertex to radius
// r: the integral of sqrt(cos^2(pi/N) + (rho/2f)^2) from 0 to r.
double ChordStripCentreLength(const Dish& dish, int count, double r);

// Refuses a count outside 3..360, a hub outside 0..rim, a negative or
// non-finite allowance, and an allowance for the one-piece pattern.
void CheckPetalOptions(const Dish& dish, const PetalOptions& options);

// The stations from the hub to the rim in equal steps of radius.
std::vector<PetalStation> PetalStations(const Dish& dish, const PetalOptions& options);

// One petal laid flat: the centre line along y from the hub end (y = 0) to
// the rim end (y = length), the edges either side of it. The rim end (and
// the hub end) of gores and cones is an arc, so their corners lie a little
// lower than the centre line's ends.
struct PetalPattern {
    PetalOptions options;
    double length = 0;         // of the flat centre line, hub to rim
    double meridianLength = 0; // s(rim) - s(hub), along the dish
    double seamLength = 0;     // of each flat edge (the seam), hub to rim
    double rimHalfWidth = 0;   // without the allowance
    double widestWidth = 0;    // across the cut outline, allowance included
    std::vector<PetalStation> stations;
    Path outline;             // closed cut line, anticlockwise
    Path leftSeam, rightSeam; // the petal's true edges (the sewing or glue lines)
};

PetalPattern MakePetal(const Dish& dish, const PetalOptions& options);

} // namespace quorvane::templates
