#include "performance/ChordSagSurface.h"

#include <algorithm>
#include <cmath>

#include "performance/NumericalMethods.h"

namespace quorvane::performance {

namespace {

constexpr double kPi = 3.14159265358979323846;

double ParabolaHeight(double radius, double focalLength) {
    return radius * radius / (4.0 * focalLength);
}

// The height at x of the straight line through the parabola's points at x1
// and x2.
double ChordHeight(double x, double x1, double x2, double focalLength) {
    return ((x1 + x2) * x - x1 * x2) / (4.0 * focalLength);
}

} // namespace

double DistanceToParabola(double radius, double height, double focalLength) {
    // Newton's method on the derivative of half the squared distance to the
    // curve point (rho, rho^2 / 4f), starting at the point's own radius.
    const double f = focalLength;
    double rho = radius;
    for (int i = 0; i < 60; ++i) {
        const double gap = ParabolaHeight(rho, f) - height;
        const double slope = rho / (2.0 * f);
        const double gradient = (rho - radius) + gap * slope;
        const double curvature = 1.0 + slope * slope + gap / (2.0 * f);
        const double step = gradient / curvature;
        rho -= step;
        if (std::abs(step) <= 1e-15 * (std::abs(radius) + f))
            break;
    }
    return std::hypot(rho - radius, ParabolaHeight(rho, f) - height);
}

double SegmentSag(double span, double focalLength) {
    return span * span / (16.0 * focalLength);
}

SurfaceDeviation ChordPetalDeviation(double diameter, double focalLength, int count) {
    const double rim = diameter / 2.0;
    const double halfAngle = kPi / count;
    const double inset = std::cos(halfAngle);
    // A point of the petal at radius r off its centre line by the angle phi
    // lies on the chord, at the height of the circle it replaces.
    auto deviation = [&](double r, double phi) {
        return DistanceToParabola(r * inset / std::cos(phi), ParabolaHeight(r, focalLength),
                                  focalLength);
    };
    SurfaceDeviation out;
    out.peak = deviation(rim, 0.0);
    auto ring = [&](double r) {
        auto across = [&](double phi) {
            const double d = deviation(r, phi);
            return d * d;
        };
        return IntegrateAdaptive(across, 0.0, halfAngle, 1e-10) * r;
    };
    const double sum = IntegrateAdaptive(ring, 0.0, rim, 1e-9);
    out.rms = std::sqrt(sum / (halfAngle * rim * rim / 2.0));
    return out;
}

SurfaceDeviation StraightSegmentDeviation(double diameter, double focalLength, int segments) {
    const double rim = diameter / 2.0;
    const double span = diameter / segments;
    double sum = 0;
    SurfaceDeviation out;
    for (int i = 0; i < segments; ++i) {
        const double x1 = -rim + i * span;
        const double x2 = i + 1 == segments ? rim : x1 + span;
        if (x2 <= 0)
            continue;
        auto deviation = [&](double r) {
            return DistanceToParabola(r, ChordHeight(r, x1, x2, focalLength), focalLength);
        };
        const double from = std::max(x1, 0.0);
        if (out.peak == 0) {
            // The segment nearest the axis: its normal is the most upright.
            out.peak = MaximiseBrent(deviation, from, x2, 1e-9 * span).value;
            out.peak = std::max({out.peak, deviation(from), deviation(x2)});
        }
        sum += IntegrateGauss7(
            [&](double r) {
                const double d = deviation(r);
                return d * d * r;
            },
            from, x2);
    }
    out.rms = std::sqrt(sum / (rim * rim / 2.0));
    return out;
}

} // namespace quorvane::performance
