// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "performance/BeamLosses.h"

#include <algorithm>
#include <cmath>

#include "performance/Illumination.h"
#include "performance/NumericalMethods.h"

namespace quorvane::performance {

namespace {

constexpr double kPi = 3.14159265358979323846;
const double kDbPerNeper = 10.0 / std::log(10.0);

// The feed angle at which the aperture radius `radius` is lit: rho = 2 f tan(theta / 2).
double FeedAngleAt(double radius, double focalLength) {
    return 2.0 * std::atan(radius / (2.0 * focalLength));
}

// The integral of the field along an aperture radius, A(rho) d(rho), from
// feed angle t0 to t1, in units of f: A d(rho) = f cos^(n/2)(theta) d(theta).
double FieldAlongRadius(double n, double t0, double t1) {
    if (t1 <= t0)
        return 0;
    auto along = [n](double t) { return std::pow(std::cos(t), 0.5 * n); };
    // cos^(n/2)(t) falls as exp(-(n/2) t^2 / 2): a lobe 1 / sqrt(n/2 + 1) wide.
    return IntegrateAdaptive(along, LobeBreaks(t0, t1, std::sqrt(FeedLobeWidth(n))), 1e-12);
}

// The loss of leaving only the share `open` of the field: open^2.
Loss FromOpenShare(double open) {
    open = std::max(0.0, open);
    const double efficiency = open * open;
    return {efficiency, DbFromEfficiency(efficiency)};
}

Loss FromFieldShare(double share) {
    return FromOpenShare(1.0 - share);
}

} // namespace

double ApertureFieldShareInside(double radius, double focalLength, double n,
                                double rimHalfAngleDeg) {
    if (radius <= 0)
        return 0;
    const double rim = RadiansFromDegrees(rimHalfAngleDeg);
    const double t = std::min(FeedAngleAt(radius, focalLength), rim);
    const double u = 1.0 - std::cos(t);
    return ApertureFieldBetween(n, 0.0, u) / ApertureFieldIntegral(n, rimHalfAngleDeg);
}

Loss FieldWeightedBlockageLoss(double blockage, double diameter, double focalLength, double n) {
    if (blockage <= 0)
        return {};
    const double rim = RimHalfAngle(focalLength / diameter);
    const double inside = ApertureFieldShareInside(blockage / 2, focalLength, n, rim);
    if (inside <= 0.5)
        return FromFieldShare(inside);
    // Most of a narrow feed's field behind the disc: the share left open
    // from its own integral, not as 1 minus a share near 1.
    const double u =
        1.0 - std::cos(std::min(FeedAngleAt(blockage / 2, focalLength), RadiansFromDegrees(rim)));
    const double open = ApertureFieldBetween(n, u, 1.0 - std::cos(RadiansFromDegrees(rim))) /
                        ApertureFieldIntegral(n, rim);
    return FromOpenShare(open);
}

StrutShadow StrutBlockage(int count, double width, double diameter, double focalLength,
                          double blockage, double n) {
    StrutShadow out;
    if (count <= 0 || width <= 0)
        return out;
    const double rimDeg = RimHalfAngle(focalLength / diameter);
    const double rim = RadiansFromDegrees(rimDeg);
    // The whole aperture's field, 2 pi times the integral of A rho d(rho),
    // is 2 pi 2 f^2 times the aperture field integral in u.
    const double total = 4.0 * kPi * focalLength * focalLength * ApertureFieldIntegral(n, rimDeg);
    const double inner = FeedAngleAt(blockage / 2, focalLength);
    out.planeWaveShare = count * width * focalLength * FieldAlongRadius(n, inner, rim) / total;
    // Rays to the dish within width / 2 of a strut pass it near the rim,
    // where the strut is 2 f / (1 + cos theta0) from the feed.
    const double rimDistance = 2.0 * focalLength / (1.0 + std::cos(rim));
    const double sliver = std::min(width / (2.0 * rimDistance), rim - inner);
    out.sphericalWaveShare =
        count * width * focalLength * FieldAlongRadius(n, rim - sliver, rim) / total;
    const double central =
        blockage > 0 ? ApertureFieldShareInside(blockage / 2, focalLength, n, rimDeg) : 0.0;
    const Loss with = FromFieldShare(central + out.planeWaveShare + out.sphericalWaveShare);
    const Loss without = FromFieldShare(central);
    out.loss.efficiency = without.efficiency > 0 ? with.efficiency / without.efficiency : 0;
    out.loss.db = DbFromEfficiency(out.loss.efficiency);
    return out;
}

Loss MeshLeakageLoss(double opening, double wire, double wavelength) {
    const double pitch = opening + wire;
    // Wires closer than pi d (openings below about 2.14 d) leave the thin-wire
    // reactance at or below zero: the mesh is as good as solid.
    if (opening <= 0 || pitch <= kPi * wire)
        return {};
    const double reactance = pitch / wavelength * std::log(pitch / (kPi * wire));
    const double reflected = 1.0 / (1.0 + 4.0 * reactance * reactance);
    return {reflected, 0.0 - 10.0 * std::log10(1.0 + 4.0 * reactance * reactance)};
}

double LargestMeshOpening(double lossDb, double wire, double wavelength) {
    const double target = std::abs(lossDb);
    auto leaks = [&](double opening) { return -MeshLeakageLoss(opening, wire, wavelength).db; };
    // The leakage grows with the opening from none at a pitch of pi d:
    // bisect from there to a pitch of half a wavelength.
    double low = (kPi - 1.0) * wire, high = std::max(wavelength / 2, kPi * wire) - wire;
    if (target <= 0)
        return low;
    if (leaks(high) <= target)
        return high;
    for (int i = 0; i < 200 && high - low > 1e-15 * high; ++i) {
        const double mid = 0.5 * (low + high);
        (leaks(mid) <= target ? low : high) = mid;
    }
    return low;
}

double LargestRmsForRuzeLoss(double lossDb, double wavelength) {
    return wavelength / (4.0 * kPi) * std::sqrt(std::abs(lossDb) / kDbPerNeper);
}

} // namespace quorvane::performance
