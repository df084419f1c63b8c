// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a cos^n(theta) feed at the focus lights a prime-focus paraboloid: the
// rim half-angle, the edge taper and its two parts, and the spillover, taper
// and aperture efficiencies; the feed that gives the highest aperture
// efficiency; the curve a plot of the efficiencies against the feed draws.
// Angles in degrees, tapers in dB (negative: below the centre), efficiencies
// as fractions. Valid for f/D above 0.25 (rim half-angle below 90 degrees).
#include <vector>

namespace quorvane::performance {

// The smallest f/D the feed figures accept: the rim then lies in the
// feed's own plane, where cos^n(theta) is zero.
inline constexpr double kSmallestFeedFOverD = 0.25;

double DegreesFromRadians(double radians);
double RadiansFromDegrees(double degrees);

// theta0 = 2 atan(1 / (4 f/D)), in degrees.
double RimHalfAngle(double fOverD);

// 40 log10(cos(theta0 / 2)): the rim's longer path from the focus.
double SpaceAttenuationDb(double rimHalfAngleDeg);

// 10 log10(cos^n(theta)): the feed pattern at `angleDeg` off its axis.
double FeedTaperDb(double n, double angleDeg);

// The n of a cos^n feed whose pattern is `taperDb` down at `angleDeg`
// (the sign of taperDb is ignored: 10 and -10 both mean 10 dB down).
// angleDeg lies strictly between 0 and 90.
double FeedExponentForTaper(double taperDb, double angleDeg);

// The feed's share of its power that the dish intercepts: 1 - cos^(n+1)(theta0).
double SpilloverEfficiency(double n, double rimHalfAngleDeg);

// The aperture field of a cos^n feed, sqrt(cos^n(theta)) / rho(theta) per
// unit of aperture area, written in u = 1 - cos(theta) (so that
// cos^(n/2)(theta) tan(theta/2) d(theta) = (1 - u)^(n/2) / (2 - u) du).
double ApertureField(double n, double u);

// The width in u of the feed's lobe: (1 - u)^(n/2) falls at least as fast
// as exp(-u / width), width = 1 / (n/2 + 1).
double FeedLobeWidth(double n);

// The integral of ApertureField over u from uFrom to uTo, to 1e-13. A
// narrow feed's lobe is a small part of the range: the range is broken at
// multiples of the lobe's width (LobeBreaks), so the lobe is never missed.
double ApertureFieldBetween(double n, double uFrom, double uTo);

// The integral of ApertureField over u from 0 to 1 - cos(theta0), to 1e-13.
double ApertureFieldIntegral(double n, double rimHalfAngleDeg);

// cot^2(theta0/2) |integral over [0, theta0] of sqrt(2(n+1) cos^n(theta))
// tan(theta/2) d(theta)|^2.
double ApertureEfficiency(double n, double rimHalfAngleDeg);

// All figures of one feed on one dish.
struct Illumination {
    double n = 0;
    double rimHalfAngle = 0; // degrees
    double spaceAttenuationDb = 0;
    double feedTaperDb = 0;
    double edgeTaperDb = 0; // space attenuation plus feed taper
    double spillover = 0;
    double taper = 0; // aperture / spillover
    double aperture = 0;
};
Illumination IlluminationFor(double fOverD, double n);

// The n that maximises the aperture efficiency for this f/D ("the feed
// this dish wants"), to within 1e-6 in n.
Illumination BestIllumination(double fOverD);

// The n whose total edge taper is `edgeTaperDb` on this dish (0 when the
// space attenuation alone is already that far down).
double FeedExponentForEdgeTaper(double fOverD, double edgeTaperDb);

// `count` evenly spaced values of n from 0 to nMax, for a plot of the
// efficiencies against n or against the edge taper.
std::vector<Illumination> IlluminationCurve(double fOverD, double nMax, int count);

// A plot's range of n: down to a -25 dB edge taper, and past the current
// feed and the best one by a quarter.
double CurveRangeFor(double fOverD, double currentN);

} // namespace quorvane::performance
