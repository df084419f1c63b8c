// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The paraboloid every template is cut for: z(r) = r^2 / (4 f), measured from
// the vertex, and the figures along its profile that the petals, the
// one-piece pattern and the ribs are built on.
#include "templates/PlaneGeometry.h"

namespace quorvane::templates {

struct Dish {
    double diameter = 0;
    double focalLength = 0;

    double RimRadius() const { return diameter / 2; }
    double Depth() const;
};

// A dish from its diameter and focal length; refuses values that are not
// finite and positive.
Dish MakeDish(double diameter, double focalLength);

// The focal length of a dish of this diameter and depth: D^2 / (16 d).
double FocalLengthFromDepth(double diameter, double depth);

// Height of the profile above the vertex at radius r.
double ProfileHeight(const Dish& dish, double r);

// Slope dz/dr = r / (2 f).
double ProfileSlope(const Dish& dish, double r);

// Arc length along the profile from the vertex to radius r:
// (r/2) sqrt(1 + (r/2f)^2) + f asinh(r/2f).
double ArcLength(const Dish& dish, double r);

// The radius whose arc length from the vertex is s (the inverse of ArcLength).
double RadiusAtArcLength(const Dish& dish, double s);

// The point `distance` below the profile point at radius r, along the
// surface normal (away from the focus).
Vec2 PointBelowSurface(const Dish& dish, double r, double distance);

// Distance from the point (radial, height) of a meridian plane to the
// profile, measured along the profile's normal: positive above the surface
// (towards the focus), negative below.
double NormalDistanceToProfile(const Dish& dish, double radial, double height);

} // namespace quorvane::templates
