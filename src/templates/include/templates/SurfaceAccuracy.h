// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How far a dish built from flat pieces strays from the paraboloid, measured
// along the surface normal: the peak and the RMS weighted by aperture
// (plan) area, the area that collects or radiates.
#include <vector>

#include "templates/DishProfile.h"

namespace quorvane::templates {

struct Deviation {
    double peak = 0; // largest distance from the surface
    double rms = 0;  // root mean square over the aperture area
};

// Flat strips between edge points on the dish: each petal's cross-section at
// radius r is the chord between the two edge points at angles +-pi/N, so it
// lies behind the surface except at its edges. The area inside the hub
// radius is not part of the petals.
Deviation ChordPetalDeviation(const Dish& dish, int count, double hub = 0);

// The straight segments of a profile through the given radii (in any order,
// either side of the axis; each consecutive pair is one segment), turned
// about the axis.
Deviation SegmentDeviation(const Dish& dish, const std::vector<double>& radii);

// The vertical gap at the middle of a straight segment spanning `span` in
// radius across the parabola: span^2 / (16 f), wherever it sits.
double SegmentSag(double span, double focalLength);

} // namespace quorvane::templates
