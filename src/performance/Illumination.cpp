// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "performance/Illumination.h"

#include <algorithm>
#include <cmath>

#include "performance/NumericalMethods.h"

namespace quorvane::performance {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The feed taper at the rim where the search for the best feed starts
// looking for the far end of its range.
constexpr double kSearchFeedTaperDb = -40;

} // namespace

double DegreesFromRadians(double radians) {
    return radians * (180.0 / kPi);
}

double RadiansFromDegrees(double degrees) {
    return degrees * (kPi / 180.0);
}

double RimHalfAngle(double fOverD) {
    return DegreesFromRadians(2.0 * std::atan(1.0 / (4.0 * fOverD)));
}

double SpaceAttenuationDb(double rimHalfAngleDeg) {
    return 40.0 * std::log10(std::cos(RadiansFromDegrees(rimHalfAngleDeg) / 2.0));
}

double FeedTaperDb(double n, double angleDeg) {
    return 10.0 * n * std::log10(std::cos(RadiansFromDegrees(angleDeg)));
}

double FeedExponentForTaper(double taperDb, double angleDeg) {
    if (taperDb == 0)
        return 0; // no taper at any angle: an even feed (not 0 / 0 at a tiny angle)
    return -std::abs(taperDb) / (10.0 * std::log10(std::cos(RadiansFromDegrees(angleDeg))));
}

double SpilloverEfficiency(double n, double rimHalfAngleDeg) {
    return 1.0 - std::pow(std::cos(RadiansFromDegrees(rimHalfAngleDeg)), n + 1.0);
}

double ApertureField(double n, double u) {
    return std::pow(1.0 - u, 0.5 * n) / (2.0 - u);
}

double FeedLobeWidth(double n) {
    return 1.0 / (0.5 * n + 1.0);
}

double ApertureFieldBetween(double n, double uFrom, double uTo) {
    auto field = [n](double u) { return ApertureField(n, u); };
    return IntegrateAdaptive(field, LobeBreaks(uFrom, uTo, FeedLobeWidth(n)), 1e-13);
}

double ApertureFieldIntegral(double n, double rimHalfAngleDeg) {
    return ApertureFieldBetween(n, 0.0, 1.0 - std::cos(RadiansFromDegrees(rimHalfAngleDeg)));
}

double ApertureEfficiency(double n, double rimHalfAngleDeg) {
    const double theta0 = RadiansFromDegrees(rimHalfAngleDeg);
    const double cot = 1.0 / std::tan(theta0 / 2.0);
    const double integral = ApertureFieldIntegral(n, rimHalfAngleDeg);
    return cot * cot * 2.0 * (n + 1.0) * integral * integral;
}

Illumination IlluminationFor(double fOverD, double n) {
    Illumination out;
    out.n = n;
    out.rimHalfAngle = RimHalfAngle(fOverD);
    out.spaceAttenuationDb = SpaceAttenuationDb(out.rimHalfAngle);
    out.feedTaperDb = FeedTaperDb(n, out.rimHalfAngle);
    out.edgeTaperDb = out.spaceAttenuationDb + out.feedTaperDb;
    out.spillover = SpilloverEfficiency(n, out.rimHalfAngle);
    out.aperture = ApertureEfficiency(n, out.rimHalfAngle);
    out.taper = out.aperture / out.spillover;
    return out;
}

Illumination BestIllumination(double fOverD) {
    const double rim = RimHalfAngle(fOverD);
    auto efficiency = [rim](double n) { return ApertureEfficiency(n, rim); };
    // Bracket the maximum: near a 90-degree rim the best feed is far down
    // at the rim, so the range doubles while the efficiency still rises.
    double high = std::max(1.0, FeedExponentForTaper(kSearchFeedTaperDb, rim));
    for (int i = 0; i < 60 && efficiency(2 * high) > efficiency(high); ++i)
        high *= 2;
    const Maximum best = MaximiseBrent(efficiency, 0.0, 2 * high, 1e-9 * high);
    return IlluminationFor(fOverD, best.x);
}

double FeedExponentForEdgeTaper(double fOverD, double edgeTaperDb) {
    const double rim = RimHalfAngle(fOverD);
    const double feedPart = edgeTaperDb - SpaceAttenuationDb(rim);
    if (feedPart >= 0)
        return 0;
    return FeedExponentForTaper(feedPart, rim);
}

std::vector<Illumination> IlluminationCurve(double fOverD, double nMax, int count) {
    std::vector<Illumination> curve;
    if (count < 2)
        count = 2;
    curve.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        curve.push_back(IlluminationFor(fOverD, nMax * i / (count - 1)));
    return curve;
}

double CurveRangeFor(double fOverD, double currentN) {
    const double best = BestIllumination(fOverD).n;
    return std::max({FeedExponentForEdgeTaper(fOverD, -25.0), 1.25 * currentN, 1.25 * best, 1.0});
}

} // namespace quorvane::performance
