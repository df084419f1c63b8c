// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A circular-waveguide feed horn (a "cantenna": a can open at one end with a
// quarter-wave probe) for one frequency: the diameters that carry only the
// TE11 mode, and for a chosen diameter the cut-offs, the guide wavelength,
// where the probe goes and how long the can must be.
#include <optional>
#include <string>
#include <vector>

#include "performance/PerformanceInputs.h"

namespace quorvane::performance {

// The first zeros of the Bessel functions that set a circular guide's
// cut-offs: J1' for TE11 (1.8412) and J0 for TM01 (2.4048). A mode passes
// when the frequency lies above c x zero / (pi d).
inline constexpr double kTe11BesselZero = 1.8411837813406593;
inline constexpr double kTm01BesselZero = 2.4048255576957728;
// Usable diameters, in wavelengths: the TE11 cut-off lies below the
// frequency, the TM01 cut-off above it (zero / pi: 0.58607 and 0.76548).
inline constexpr double kSmallestCanWavelengths = kTe11BesselZero / 3.14159265358979323846;
inline constexpr double kLargestCanWavelengths = kTm01BesselZero / 3.14159265358979323846;
// Cut-off wavelengths in diameters (pi / zero).
inline constexpr double kTe11CutoffDiameters = 3.14159265358979323846 / kTe11BesselZero;
inline constexpr double kTm01CutoffDiameters = 3.14159265358979323846 / kTm01BesselZero;
// The widest can the figures take, in wavelengths: far beyond it a can
// carries dozens of modes and is no feed.
inline constexpr double kWidestCanWavelengths = 10;

struct HornInputs {
    double frequencyMhz = 0;
    std::optional<double> canDiameter; // in `unit`; the middle of the usable range when absent
    LengthUnit unit = LengthUnit::Millimetre;
};

struct HornFigures {
    HornInputs inputs;
    double wavelength = 0;  // free space, in `unit`
    double minDiameter = 0; // in `unit`
    double maxDiameter = 0;
    // The same limits rounded inward to the shown decimals (0.1 mm, 0.01 cm,
    // 0.001 in, 0.0001 m), so that every shown diameter is one the figures
    // accept.
    double minDiameterShown = 0;
    double maxDiameterShown = 0;
    double canDiameter = 0; // the one the figures below are for
    bool canDiameterChosen = false;
    double te11CutoffMhz = 0;
    double tm01CutoffMhz = 0;
    double guideWavelength = 0;
    double probeDistance = 0; // from the closed end: a quarter of the guide wavelength
    double minLength = 0;     // three quarters of the guide wavelength
    std::vector<std::string> warnings;
};

// The figures, or a refusal: a frequency out of range, a diameter that is
// not positive or wider than kWidestCanWavelengths, or a can too narrow to
// carry the frequency at all.
Outcome<HornFigures> CalculateHorn(const HornInputs& inputs, char separator = '.');

} // namespace quorvane::performance
