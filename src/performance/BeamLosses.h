// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The losses of what stands in the beam or lets it through, weighted by the
// field of the cos^n feed that lights the aperture: the central blockage
// (the feed and its housing), the struts that hold the feed, and a wire
// mesh surface that leaks; and the two inverse questions a builder asks
// (how coarse a mesh, how rough a surface for a chosen loss). Lengths in
// any one unit; losses as in SurfaceLosses.h (efficiency and dB).
#include "performance/SurfaceLosses.h"

namespace quorvane::performance {

// The share of the aperture's on-axis field that comes from inside the
// aperture radius `radius` of a dish of focal length `focalLength` lit by a
// cos^n feed whose rim is at `rimHalfAngleDeg` (0 at the centre, 1 at the rim).
double ApertureFieldShareInside(double radius, double focalLength, double n,
                                double rimHalfAngleDeg);

// A central disc of diameter `blockage` cuts its share s of the aperture
// field out: (1 - s)^2. Against the evenly lit (1 - (blockage/diameter)^2)^2
// (BlockageLoss) it counts the strong field the feed puts at the centre.
Loss FieldWeightedBlockageLoss(double blockage, double diameter, double focalLength, double n);

// The shadow of `count` struts of width `width` running from the rim to the
// edge of the central blockage (diameter `blockage`): the plane wave leaving
// the dish is cut along each strut's length (a strip of the strut's width
// from the rim in to the blockage), and the feed's spherical wave towards
// the dish is cut where it passes the strut near the rim. Each part as its
// share of the aperture field; the loss is the strut's on top of the
// central blockage, (1 - b - p - s)^2 / (1 - b)^2.
struct StrutShadow {
    double planeWaveShare = 0;
    double sphericalWaveShare = 0;
    Loss loss;
};
StrutShadow StrutBlockage(int count, double width, double diameter, double focalLength,
                          double blockage, double n);

// The leakage of a square mesh of wires of diameter `wire` with openings
// `opening` (clear, between wires) at normal incidence: the grid is a shunt
// reactance X = (g / lambda) ln(g / (pi d)) across free space, g the wire
// pitch (opening + wire); it reflects 1 / (1 + 4 X^2) of the power, and the
// rest leaks through. Holds for g below about lambda / 2 and d well below g.
Loss MeshLeakageLoss(double opening, double wire, double wavelength);

// The largest opening whose leakage stays within `lossDb` (the sign is
// ignored) for this wire and wavelength (at most half a wavelength of pitch).
double LargestMeshOpening(double lossDb, double wire, double wavelength);

// A mesh leaking more than this (dB) earns a warning.
inline constexpr double kMeshWarningDb = 0.5;

// The largest RMS surface error whose Ruze loss stays within `lossDb` (the
// sign is ignored): lambda / (4 pi) sqrt(lossDb / (10 log10 e)).
double LargestRmsForRuzeLoss(double lossDb, double wavelength);

} // namespace quorvane::performance
