// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The centred-feed calculation: frequency, diameter and depth (or f/D) of a
// symmetrical dish to f/D, focal length, illumination angle, space
// attenuation, edge taper, feed-horn size and beamwidth, and gain.
#include <optional>
#include <string>

#include "core/Length.h"
#include "core/Parabola.h"
#include "feed/FeedInputCheck.h"

namespace quorvane::feed {

// The three typed boxes, in the order of their checks.
enum CentredBox { kCentredFrequency = 0, kCentredDiameter = 1, kCentredDepth = 2 };

struct CentredTexts {
    std::string frequency;
    std::string diameter;
    std::string depth; // the f/D in DiameterFocalRatio mode
};

// The centred feed works in millimetres or inches: "mm." / "in." and
// 1.0 / 25.4 (any other unit counts as millimetres).
const char* CentredUnitLabel(LengthUnit unit);
double CentredUnitFactor(LengthUnit unit);

// The three numeric checks, in order; nullopt when all pass.
std::optional<FeedMessage> CheckCentredTexts(const CentredTexts& texts, InputMode mode,
                                             char separator);
// The message for a calculation started with neither unit selected.
FeedMessage NoUnitsSelectedMessage();

// Appended to the description of an arithmetic failure.
inline constexpr const char* kCentredVerifySuffix = "\r\n\r\nPlease Verify the the Dimensions";

// The calculation's values, in millimetres and radians unless named otherwise.
struct CentredFeedValues {
    double frequency = 0;
    double wavelength = 0;
    std::string unitLabel = "mm.";
    std::string resultText;
    double unitFactor = 1.0;
    double diameter = 0;
    double focalLength = 0;
    double illuminationAngle = 0;
    double illuminationAngleDegrees = 0;
    double rimDistance = 0;
    double spaceAttenuation = 0;
    double desiredTaper = 0;
    double beamwidth = 0;
    double hornDiameter = 0; // wavelengths
    double efficiency = 0;
    double apertureRadius = 0;
    double apertureArea = 0;
    double gain = 0; // dBi
};

// The values every other part of the program reads from a feed calculation.
// They are written as the calculation goes, so a failure leaves whatever was
// assigned before it.
struct FeedSharedValues {
    double& depth; // ParabolaModel::Depth, in input units
    double& feedFOverD;
};

// Runs the computation on the converted inputs (frequency in MHz, diameter
// and depth in the unit's lengths, or the f/D). Returns the values with the
// seven-line result text. An arithmetic failure raises RuntimeError whose
// description ends with kCentredVerifySuffix.
CentredFeedValues CalculateCentredFeed(double frequency, double diameter, double third,
                                       InputMode mode, LengthUnit unit, FeedSharedValues shared,
                                       char separator);

// The checks and the conversion of the three texts, then the computation.
// `unit` must be selected. Returns the refusal when a check fails.
struct CentredFeedOutcome {
    std::optional<FeedMessage> refusal;
    CentredFeedValues values;
};
CentredFeedOutcome RunCentredFeed(const CentredTexts& texts, InputMode mode, LengthUnit unit,
                                  FeedSharedValues shared, char separator);

} // namespace quorvane::feed
