// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The beam of a prime-focus dish: the far-field pattern of the aperture the
// cos^n feed lights (its space attenuation, the central blockage cut out,
// the defocus phase), from boresight out; the half-power and -10 dB
// beamwidths, the first null and sidelobe read from it; the gain at
// boresight from the same integral; and the losses the budget does not
// hold (struts, a leaking mesh). The feed pattern is the same in the E- and
// H-planes (cos^n), so one pattern stands for both.
#include <string>
#include <vector>

#include "beampattern/FarField.h"
#include "core/Length.h"
#include "core/Refusal.h"
#include "performance/BeamLosses.h"
#include "performance/DishBudget.h"

namespace quorvane::beampattern {

struct PatternRequest {
    performance::BudgetInputs dish; // the dish, feed, surface, blockage and defocus
    int strutCount = 0;
    Length strutWidth;  // 0: no struts
    Length meshOpening; // the clear opening of a square mesh; 0: a solid surface
    Length meshWire;    // the mesh's wire diameter
    double toAngle = 0; // degrees off boresight; 0: 30 half-power beamwidths, at most 180
    double step = 0;    // degrees; 0: a fortieth of the half-power beamwidth
    // The losses a builder allows, for the largest mesh opening (with the
    // wire given) and the largest RMS surface error: dB, the sign ignored.
    double meshLossLimit = performance::kMeshWarningDb;
    double ruzeLossLimit = 1;
};

// Points of a pattern at most, so that a step is never too fine to hold,
// and the most Bessel function values one pattern may take (a few seconds).
inline constexpr int kMostPatternPoints = 100001;
inline constexpr double kMostPatternWork = 2e8;

struct PatternMetrics {
    double beamwidth3db = 0;    // full width, degrees
    double beamwidth10db = 0;   // full width, degrees
    double firstNull = 0;       // degrees off boresight; NaN where none before 90
    double firstSidelobeDb = 0; // relative to boresight; NaN where none before 90
};

struct PatternResult {
    performance::DishBudget budget;
    std::vector<double> angles;     // degrees
    std::vector<double> relativeDb; // 20 log10 |F(angle) / F(0)|, never below -300
    PatternMetrics metrics;
    double ruleOfThumbBeamwidth = 0; // 70 lambda / D, degrees
    double directivityDbi = 0;       // at boresight, from the pattern's own integral
    performance::StrutShadow struts;
    performance::Loss mesh;
    double gainDbi = 0; // the directivity less the strut and mesh losses
    // For the losses allowed, in the dish's unit (the opening 0 without a wire).
    double largestMeshOpening = 0;
    double largestRms = 0;
    double quadratureError = 0; // bound on |error of F| / |F(0)|
    std::vector<std::string> warnings;
};

// The figures of a pattern read from its field, from boresight out to the
// widest angle its rule holds:
// the half-power and -10 dB crossings (to 1e-9 degree), the first minimum
// of the power and the highest power between it and the next minimum.
PatternMetrics MetricsOf(const FarField& field, double diameterWavelengths);

// The aperture a cos^n feed lights on this dish, for the far field.
Aperture DishAperture(double fOverD, double n, double blockageRatio, double defocusWavelengths,
                      double diameterWavelengths);

// The figures of the beam of an accepted budget's dish (the budget's own
// "Half-power beamwidth" comes from here): a probe of the field out to
// twelve rule-of-thumb beamwidths, or to 90 degrees when the first sidelobe
// lies further out.
PatternMetrics BeamMetrics(const performance::DishBudget& budget);

// The aperture of an accepted budget's dish, feed, blockage and defocus.
Aperture ApertureOf(const performance::DishBudget& budget);

// The pattern and its figures, or the refusal of the first input out of range.
Outcome<PatternResult> CalculatePattern(const PatternRequest& request, char separator = '.');

} // namespace quorvane::beampattern
