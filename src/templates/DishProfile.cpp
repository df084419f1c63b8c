// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "templates/DishProfile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "templates/TemplateError.h"

namespace quorvane::templates {

namespace {

bool FinitePositive(double v) {
    return std::isfinite(v) && v > 0;
}

} // namespace

double Dish::Depth() const {
    return ProfileHeight(*this, RimRadius());
}

Dish MakeDish(double diameter, double focalLength) {
    if (!FinitePositive(diameter))
        throw TemplateError("The diameter must be a positive number.");
    if (!FinitePositive(focalLength))
        throw TemplateError("The focal length must be a positive number.");
    return Dish{diameter, focalLength};
}

double FocalLengthFromDepth(double diameter, double depth) {
    if (!FinitePositive(diameter) || !FinitePositive(depth))
        throw TemplateError("The diameter and the depth must be positive numbers.");
    return diameter * diameter / (16 * depth);
}

double ProfileHeight(const Dish& dish, double r) {
    return r * r / (4 * dish.focalLength);
}

double ProfileSlope(const Dish& dish, double r) {
    return r / (2 * dish.focalLength);
}

double ArcLength(const Dish& dish, double r) {
    const double u = ProfileSlope(dish, r);
    return r / 2 * std::sqrt(1 + u * u) + dish.focalLength * std::asinh(u);
}

double RadiusAtArcLength(const Dish& dish, double s) {
    if (s <= 0)
        return 0;
    // ArcLength is increasing and convex with ArcLength(r) >= r, so Newton's
    // method started at r = s comes down monotonically.
    double r = s;
    for (int i = 0; i < 100; ++i) {
        const double u = ProfileSlope(dish, r);
        const double step = (ArcLength(dish, r) - s) / std::sqrt(1 + u * u);
        r -= step;
        if (std::abs(step) <= 1e-14 * s)
            break;
    }
    return r;
}

Vec2 PointBelowSurface(const Dish& dish, double r, double distance) {
    const double u = ProfileSlope(dish, r);
    const double n = std::sqrt(1 + u * u);
    // The upward normal is (-u, 1) / n; below the surface is the other way.
    return {r + distance * u / n, ProfileHeight(dish, r) - distance / n};
}

double NormalDistanceToProfile(const Dish& dish, double radial, double height) {
    // The foot point r of the shortest line to the profile solves
    // (r - p) + (z(r) - q) z'(r) = 0, i.e. r^3 + P r + Q = 0 with
    // P = 8 f^2 (1 - q / 2f) and Q = -8 f^2 p.
    const double f = dish.focalLength;
    const double p = radial, q = height;
    const double P = 8 * f * f * (1 - q / (2 * f));
    const double Q = -8 * f * f * p;
    double roots[3];
    int count = 0;
    const double disc = Q * Q / 4 + P * P * P / 27;
    if (disc >= 0) {
        const double sq = std::sqrt(disc);
        roots[count++] = std::cbrt(-Q / 2 + sq) + std::cbrt(-Q / 2 - sq);
    } else {
        const double m = 2 * std::sqrt(-P / 3);
        const double theta = std::acos(std::clamp(3 * Q / (P * m), -1.0, 1.0)) / 3;
        for (int k = 0; k < 3; ++k)
            roots[count++] = m * std::cos(theta - 2 * std::numbers::pi * k / 3);
    }
    double best = std::numeric_limits<double>::infinity();
    for (int k = 0; k < count; ++k) {
        double r = roots[k];
        // One Newton step polishes the root against cancellation.
        const double g = r * r * r + P * r + Q;
        const double dg = 3 * r * r + P;
        if (dg != 0)
            r -= g / dg;
        best = std::min(best, std::hypot(r - p, ProfileHeight(dish, r) - q));
    }
    return height >= ProfileHeight(dish, radial) ? best : -best;
}

} // namespace quorvane::templates
