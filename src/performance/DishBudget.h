// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The antenna budget of a prime-focus dish: the feed's illumination
// (spillover, taper, aperture efficiency), the surface, blockage and defocus
// losses, and what they leave: total efficiency, gain, half-power beamwidth
// and effective area; beside it the feed this dish wants. One call, well
// under a millisecond, so a window can recalculate while the user types.
#include <optional>
#include <string>
#include <vector>

#include "performance/Illumination.h"
#include "performance/PerformanceInputs.h"
#include "performance/SurfaceLosses.h"
#include "templates/SurfaceAccuracy.h"

namespace quorvane::performance {

// How the feed's cos^n pattern is given.
enum class FeedChoice {
    Best,         // the n that maximises the aperture efficiency
    Exponent,     // feedExponent
    TaperAtAngle, // feedTaperDb down at feedTaperAngle degrees off the feed's axis
};

// Where the surface RMS error comes from.
enum class SurfaceChoice {
    Typed,            // surfaceRms
    ChordPetals,      // pieceCount chord petals
    StraightSegments, // the main calculation's pieceCount straight segments
};

struct BudgetInputs {
    double diameter = 0;    // in `unit`
    double focalLength = 0; // in `unit`
    LengthUnit unit = LengthUnit::Millimetre;
    double frequencyMhz = 0;
    FeedChoice feed = FeedChoice::Best;
    double feedExponent = 2;
    double feedTaperDb = -10;
    double feedTaperAngle = 60;
    SurfaceChoice surface = SurfaceChoice::Typed;
    double surfaceRms = 0; // in `unit`
    int pieceCount = 0;
    double blockage = 0; // diameter of the central shadow, in `unit`
    double defocus = 0;  // axial feed offset from the focus, in `unit`
};

struct DishBudget {
    BudgetInputs inputs;
    double fOverD = 0;
    double wavelength = 0; // in the inputs' unit
    Illumination feed;     // the feed in use
    Illumination best;     // the feed this dish wants
    double surfaceRms = 0; // the RMS error in use (typed or from the build)
    std::optional<templates::Deviation> buildDeviation;
    Loss ruze;
    Loss blockage;        // weighted by the feed's field over the blocked disc
    Loss blockageUniform; // the same disc in an evenly lit aperture, for comparison
    Loss defocus;
    double totalEfficiency = 0; // aperture x Ruze x blockage x defocus
    double totalLossDb = 0;     // the same in dB
    double uniformGainDbi = 0;  // 10 log10((pi D / lambda)^2): an evenly lit, lossless aperture
    double gainDbi = 0;
    double beamwidth = 0;     // half-power, degrees
    double effectiveArea = 0; // in the unit squared
    std::vector<std::string> warnings;
};

// The coefficient k of the half-power beamwidth k lambda / D, in degrees.
inline constexpr double kBeamwidthCoefficient = 70.0;

// 10 log10(efficiency (pi D / lambda)^2), in dBi.
double GainDbi(double efficiency, double diameter, double wavelength);

// kBeamwidthCoefficient lambda / D, in degrees.
double HalfPowerBeamwidth(double diameter, double wavelength);

// The end points of the main calculation's `segments` straight segments, as
// radii across the diameter: every diameter / segments from one rim to the
// other.
std::vector<double> StraightSegmentRadii(double diameter, int segments);

// The limits of the typed figures (messages name them).
inline constexpr double kLowestFrequencyMhz = 1;
inline constexpr double kHighestFrequencyMhz = 1e6;
inline constexpr double kLargestFeedExponent = 1e6;
inline constexpr double kLargestTaperDb = 100;
inline constexpr int kLargestPieceCount = 100000;

// The budget, or the refusal of the first input out of range.
Outcome<DishBudget> CalculateBudget(const BudgetInputs& inputs, char separator = '.');

} // namespace quorvane::performance
