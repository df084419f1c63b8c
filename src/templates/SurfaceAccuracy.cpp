// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "templates/SurfaceAccuracy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "GaussLegendrePanels.h"
#include "templates/TemplateError.h"

namespace quorvane::templates {

namespace {

struct Accumulator {
    double peak = 0;
    double sumSquares = 0;
    double area = 0;

    void Add(double distance, double weight) {
        peak = std::max(peak, std::abs(distance));
        sumSquares += weight * distance * distance;
        area += weight;
    }
    Deviation Result() const { return {peak, area > 0 ? std::sqrt(sumSquares / area) : 0.0}; }
};

// Distance from the point of a straight piece at signed radius x, height z.
double DistanceAt(const Dish& dish, double x, double z) {
    return NormalDistanceToProfile(dish, std::abs(x), z);
}

// The largest |gap| between the ends of a straight piece. The vertical gap
// (x - x1)(x2 - x) / 4f is a parabola with its peak at the middle; measured
// along the normal it only tilts a little. So a parabola through three
// points about the middle puts the peak within a hair of its place, and one
// more, much narrower, puts it in place: the gap is flat there, so what is
// left in x costs nothing in the gap.
template <typename Gap> double PeakGap(const Gap& gap, double a, double b) {
    double x = (a + b) / 2;
    double h = (b - a) / 4;
    double best = 0;
    for (int round = 0; round < 2; ++round) {
        const double left = std::abs(gap(x - h)), mid = std::abs(gap(x)),
                     right = std::abs(gap(x + h));
        best = std::max({best, left, mid, right});
        const double curvature = left - 2 * mid + right;
        if (!(curvature < 0))
            return best;
        x = std::clamp(x + h * (left - right) / (2 * curvature), a, b);
        h /= 64;
    }
    return std::max(best, std::abs(gap(x)));
}

} // namespace

Deviation ChordPetalDeviation(const Dish& dish, int count, double hub) {
    if (count < 3)
        throw TemplateError("A dish needs at least 3 petals.");
    const double rim = dish.RimRadius();
    hub = std::max(hub, 0.0);
    if (hub >= rim)
        return {};
    const double half = std::numbers::pi / count;
    const double cosHalf = std::cos(half);
    // A point of the strip: chord of the edge radius r at angle theta from the
    // petal's centre line, plan distance r cos(half) / cos(theta), height z(r).
    // Its plan area element is r cos^2(half) / cos^2(theta) dr dtheta.
    Accumulator acc;
    ForEachGaussNode(hub, rim, 48, [&](double r, double wr) {
        const double z = ProfileHeight(dish, r);
        ForEachGaussNode(0.0, half, 6, [&](double theta, double wt) {
            const double c = std::cos(theta);
            const double plan = r * cosHalf / c;
            acc.Add(DistanceAt(dish, plan, z), wr * wt * r * cosHalf * cosHalf / (c * c));
        });
    });
    // The gap grows towards the rim and the centre line: the peak is there.
    acc.peak = std::max(acc.peak, std::abs(DistanceAt(dish, rim * cosHalf, dish.Depth())));
    return acc.Result();
}

Deviation SegmentDeviation(const Dish& dish, const std::vector<double>& radii) {
    Accumulator acc;
    for (size_t k = 1; k < radii.size(); ++k) {
        const double x1 = radii[k - 1], x2 = radii[k];
        if (x1 == x2)
            continue;
        const double z1 = ProfileHeight(dish, x1), z2 = ProfileHeight(dish, x2);
        auto distance = [&](double x) {
            const double u = (x - x1) / (x2 - x1);
            return DistanceAt(dish, x, z1 + u * (z2 - z1));
        };
        // A surface of revolution: the plan area element is |x| dx. The squared
        // gap times |x| is a polynomial of low degree on either side of the
        // axis, which one Gauss panel integrates exactly.
        const double lo = std::min(x1, x2), hi = std::max(x1, x2);
        auto add = [&](double x, double w) { acc.Add(distance(x), w * std::abs(x)); };
        if (lo < 0 && hi > 0) {
            ForEachGaussNode(lo, 0.0, 1, add);
            ForEachGaussNode(0.0, hi, 1, add);
        } else {
            ForEachGaussNode(lo, hi, 1, add);
        }
        acc.peak = std::max(acc.peak, PeakGap(distance, lo, hi));
    }
    return acc.Result();
}

double SegmentSag(double span, double focalLength) {
    if (!(focalLength > 0))
        throw TemplateError("The focal length must be a positive number.");
    return span * span / (16 * focalLength);
}

} // namespace quorvane::templates
