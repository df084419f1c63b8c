// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sun's image at the focus of a paraboloid: how wide it is at the
// vertex's and at the rim's distance, the largest geometric concentration
// the rim angle allows, and how flat facets widen the spot. The sun is a
// disc of half-angle 4.65 mrad; the dish is perfect apart from the facets.
// Lengths in the dish's unit, angles in degrees.
#include "performance/PerformanceInputs.h"

namespace quorvane::performance {

inline constexpr double kSunHalfAngle = 4.65e-3; // radians

struct SolarInputs {
    double diameter = 0;
    double focalLength = 0;
    double facetWidth = 0;                    // 0: a smooth dish
    LengthUnit unit = LengthUnit::Millimetre; // of every length here
};

struct SolarFigures {
    SolarInputs inputs;
    double rimAngle = 0;           // psi, seen from the focus
    double rimDistance = 0;        // rho = f / cos^2(psi / 2), focus to rim
    double imageVertex = 0;        // 2 f theta_s
    double imageRim = 0;           // 2 rho theta_s / cos(psi)
    double maxConcentration = 0;   // sin^2(2 psi) / (4 sin^2(theta_s))
    double maxConcentration45 = 0; // the same for a 45-degree rim angle
    double concentrationShare = 0; // maxConcentration / maxConcentration45
    double spotWithFacets = 0;     // facet width plus the rim image
};

// The figures, or a refusal for a dish that is not positive, a rim angle of
// 90 degrees or more (f/D of 0.25 or less: the rim image is then unbounded)
// or a negative facet width.
Outcome<SolarFigures> CalculateSolar(const SolarInputs& inputs, char separator = '.');

} // namespace quorvane::performance
