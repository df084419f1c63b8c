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

// Usable diameters, in wavelengths: the TE11 cut-off lies below the
// frequency, the TM01 cut-off above it.
inline constexpr double kSmallestCanWavelengths = 0.586;
inline constexpr double kLargestCanWavelengths = 0.766;
// Cut-off wavelengths in diameters (Bessel zeros: pi / 1.8412 and pi / 2.4048).
inline constexpr double kTe11CutoffDiameters = 1.706;
inline constexpr double kTm01CutoffDiameters = 1.3065;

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
// not positive, or a can too narrow to carry the frequency at all.
Checked<HornFigures> CalculateHorn(const HornInputs& inputs, char separator = '.');

} // namespace quorvane::performance
