// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "feed/CentredFeed.h"

#include <cmath>

#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "feed/FeedMath.h"

namespace quorvane::feed {

using namespace quorvane::checked;

const char* CentredUnitLabel(LengthUnit unit) {
    return unit == LengthUnit::Inch ? "in." : "mm.";
}

double CentredUnitFactor(LengthUnit unit) {
    return unit == LengthUnit::Inch ? 25.4 : 1.0;
}

std::optional<FeedMessage> CheckCentredTexts(const CentredTexts& texts, InputMode mode,
                                             char separator) {
    const std::string caption = "Please enter ONLY numeric values";
    if (!IsNumericText(texts.frequency, separator))
        return FeedRefusal("freq", "Non-numeric input for Frequency", caption, kCentredFrequency,
                           true);
    if (!IsNumericText(texts.diameter, separator))
        return FeedRefusal("diameter", "Non-numeric input for Diameter", caption, kCentredDiameter,
                           true);
    if (!IsNumericText(texts.depth, separator)) {
        const char* text = mode == InputMode::DiameterDepth ? "Non-numeric input for Depth"
                                                            : "Non-numeric input for f/D";
        return FeedRefusal(mode == InputMode::DiameterDepth ? "depth" : "fd", text, caption,
                           kCentredDepth, true);
    }
    return std::nullopt;
}

FeedMessage NoUnitsSelectedMessage() {
    return FeedRefusal(
        "unit", "You did not select Units: Inches or Millimeters\r\nMillimeters will be selected",
        "No Units Selected", -1, false);
}

CentredFeedValues CalculateCentredFeed(double frequency, double diameter, double third,
                                       InputMode mode, LengthUnit unit, FeedSharedValues shared,
                                       char separator) {
    CentredFeedValues v;
    v.unitLabel = CentredUnitLabel(unit);
    v.unitFactor = CentredUnitFactor(unit);
    const double u = v.unitFactor;
    try {
        v.frequency = frequency;
        v.wavelength = WavelengthMm(frequency);
        v.diameter = Mul(diameter, u);
        const double D = v.diameter;
        if (mode == InputMode::DiameterDepth) {
            shared.depth = third;
            v.focalLength = Div(Mul(D, D), Mul(Mul(16.0, third), u));
            shared.feedFOverD = Div(v.focalLength, D);
        } else {
            shared.feedFOverD = third;
            v.focalLength = Mul(third, D);
            shared.depth = Div(Mul(D, D), Mul(Mul(16.0, v.focalLength), u));
        }
        const double F = v.focalLength;
        std::string text = "f/D = " + FormatFixed00(shared.feedFOverD, separator) + "\r\n";
        text +=
            "Focal Length = " + FormatFixed00(Div(F, u), separator) + " " + v.unitLabel + "\r\n";

        const double c = shared.feedFOverD;
        const double x = Sub(Mul(2.0, c), Div(1.0, Mul(8.0, c)));
        v.illuminationAngle = Mul(2.0, Atan2(1.0, x));
        v.illuminationAngleDegrees = Degrees(v.illuminationAngle);
        v.rimDistance = Div(Mul(2.0, F), Add(1.0, std::cos(v.illuminationAngle / 2)));
        v.spaceAttenuation = Mul(20.0, Log10(Div(v.rimDistance, F)));
        v.desiredTaper = Sub(10.0, v.spaceAttenuation);
        v.beamwidth = Mul(v.illuminationAngle, Sqrt(Div(3.0, v.desiredTaper)));
        v.hornDiameter = Div(66.0, Mul(v.beamwidth, kDegreesPerRadian));

        text +=
            "Illumination angle for feed = " + FormatFixed0(v.illuminationAngleDegrees, separator) +
            " degrees\r\n";
        text += "Space attenuation = " + FormatFixed00(v.spaceAttenuation, separator) + " dB \r\n";
        text += "Desired taper = " + FormatFixed00(v.desiredTaper, separator) +
                " db for 10 dB edge illumination\r\n";
        text += "A simple feed horn would have a diameter of " +
                FormatFixed00(v.hornDiameter, separator) + " wavelengths for a 3 dB beamwidth of " +
                FormatFixed00(Mul(v.beamwidth, kDegreesPerRadian), separator) + " degrees\r\n";

        v.efficiency = 0.5;
        v.apertureRadius = Mul(0.5, D);
        v.apertureArea = Mul(Mul(kPi, v.apertureRadius), v.apertureRadius);
        v.gain = Div(Mul(Mul(Mul(v.efficiency, v.apertureArea), 4.0), kPi),
                     Mul(v.wavelength, v.wavelength));
        v.gain = Mul(10.0, Log10(v.gain));
        text += "Gain at 50% efficiency = " + FormatFixed00(v.gain, separator) + " dBi";
        v.resultText = std::move(text);
    } catch (const RuntimeError& e) {
        throw RuntimeError(e.Number(), e.Description() + kCentredVerifySuffix, "btnCalc_Click");
    }
    return v;
}

CentredFeedOutcome RunCentredFeed(const CentredTexts& texts, InputMode mode, LengthUnit unit,
                                  FeedSharedValues shared, char separator) {
    CentredFeedOutcome out;
    out.refusal = CheckCentredTexts(texts, mode, separator);
    if (out.refusal)
        return out;
    out.values = CalculateCentredFeed(
        *ParseNumericText(texts.frequency, separator), *ParseNumericText(texts.diameter, separator),
        *ParseNumericText(texts.depth, separator), mode, unit, shared, separator);
    return out;
}

} // namespace quorvane::feed
