// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "performance/FeedHorn.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "performance/DishBudget.h"

namespace quorvane::performance {

namespace {

// To `decimals` decimals upward and downward, past the rounding error of
// the product.
double RoundedUp(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::ceil(value * scale - 1e-9) / scale;
}
double RoundedDown(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::floor(value * scale + 1e-9) / scale;
}

// A cut-off beside the frequency it is weighed against: whole MHz, or as
// many decimals as the frequency is shown with (up to 3) where whole MHz
// would show the two alike; nullopt when they are alike even then.
std::optional<std::string> CutoffBeside(double cutoffMhz, double frequencyMhz, char sep) {
    for (int decimals = 0; decimals <= 3; ++decimals) {
        std::string cutoff = ShortNumber(cutoffMhz, decimals, sep);
        if (cutoff != ShortNumber(frequencyMhz, std::max(decimals, 3), sep) &&
            cutoff != ShortNumber(frequencyMhz, decimals, sep))
            return cutoff;
    }
    return std::nullopt;
}

} // namespace

Outcome<HornFigures> CalculateHorn(const HornInputs& in, char sep) {
    if (!std::isfinite(in.frequencyMhz) || in.frequencyMhz < kLowestFrequencyMhz ||
        in.frequencyMhz > kHighestFrequencyMhz)
        return Refuse(field::kFrequency,
                      "The frequency must be from " + ShortNumber(kLowestFrequencyMhz, 0, sep) +
                          " to " + ShortNumber(kHighestFrequencyMhz, 0, sep) + " MHz.",
                      kLowestFrequencyMhz, kHighestFrequencyMhz);
    HornFigures out;
    out.inputs = in;
    const std::string unit = LengthUnitSymbol(in.unit);
    const double lambda = Wavelength(in.frequencyMhz, in.unit).value;
    out.wavelength = lambda;
    out.minDiameter = kSmallestCanWavelengths * lambda;
    out.maxDiameter = kLargestCanWavelengths * lambda;
    const int decimals = LengthDecimals(1, in.unit);
    out.minDiameterShown = RoundedUp(out.minDiameter, decimals);
    out.maxDiameterShown = RoundedDown(out.maxDiameter, decimals);
    out.canDiameterChosen = in.canDiameter.has_value();
    out.canDiameter = in.canDiameter.value_or((out.minDiameter + out.maxDiameter) / 2.0);
    if (!std::isfinite(out.canDiameter) || out.canDiameter <= 0)
        return Refuse(field::kCanDiameter, "The can's diameter must be greater than 0.");
    if (out.canDiameter > kWidestCanWavelengths * lambda)
        return Refuse(
            field::kCanDiameter,
            "The can's diameter must be at most " + ShortNumber(kWidestCanWavelengths, 0, sep) +
                " wavelengths (" +
                FixedNumber(RoundedDown(kWidestCanWavelengths * lambda, decimals), decimals, sep) +
                " " + unit + ") at " + ShortNumber(in.frequencyMhz, 3, sep) + " MHz.",
            0.0, kWidestCanWavelengths * lambda);

    const double te11Cutoff = kTe11CutoffDiameters * out.canDiameter; // a wavelength
    out.te11CutoffMhz = FrequencyMhz(te11Cutoff, in.unit);
    out.tm01CutoffMhz = FrequencyMhz(kTm01CutoffDiameters * out.canDiameter, in.unit);
    if (!(out.te11CutoffMhz < in.frequencyMhz)) {
        // A can far too narrow has a cut-off beyond any number worth showing.
        const bool showable = out.te11CutoffMhz < 1e9 &&
                              out.canDiameter >= std::pow(10.0, -LengthDecimals(2, in.unit));
        const std::string frequency = ShortNumber(in.frequencyMhz, 3, sep);
        const auto cutoff = CutoffBeside(out.te11CutoffMhz, in.frequencyMhz, sep);
        return Refuse(
            field::kCanDiameter,
            (showable
                 ? "A can of " + ShortNumber(out.canDiameter, LengthDecimals(2, in.unit), sep) +
                       " " + unit + " does not carry " + frequency +
                       (cutoff ? " MHz: its TE11 cut-off is " + *cutoff + " MHz."
                               : " MHz: that is its TE11 cut-off.")
                 : "That can is far too narrow to carry " + frequency + " MHz.") +
                " Use a diameter from " + FixedNumber(out.minDiameterShown, decimals, sep) +
                " to " + FixedNumber(out.maxDiameterShown, decimals, sep) + " " + unit + ".");
    }

    const double ratio = lambda / te11Cutoff;
    out.guideWavelength = lambda / std::sqrt(1.0 - ratio * ratio);
    out.probeDistance = out.guideWavelength / 4.0;
    out.minLength = 0.75 * out.guideWavelength;
    if (!std::isfinite(out.guideWavelength) || !(out.guideWavelength > 0))
        return Refuse(field::kCanDiameter,
                      "A can of " + ShortNumber(out.canDiameter, LengthDecimals(2, in.unit), sep) +
                          " " + unit +
                          " lies too close to its TE11 cut-off to give a guide wavelength.");

    if (out.tm01CutoffMhz < in.frequencyMhz) {
        const auto cutoff = CutoffBeside(out.tm01CutoffMhz, in.frequencyMhz, sep);
        out.warnings.push_back(
            "The TM01 mode's cut-off" +
            (cutoff ? ", " + *cutoff + " MHz, lies below " : " lies at ") +
            ShortNumber(in.frequencyMhz, 3, sep) +
            " MHz: the can also carries TM01, which spoils the feed's pattern. Use a diameter "
            "of at most " +
            FixedNumber(out.maxDiameterShown, decimals, sep) + " " + unit + ".");
    } else if (out.canDiameter < out.minDiameter)
        out.warnings.push_back("The TE11 cut-off, " + ShortNumber(out.te11CutoffMhz, 0, sep) +
                               " MHz, lies close below the frequency: the guide wavelength is "
                               "long and sensitive to the can's exact size.");
    return out;
}

} // namespace quorvane::performance
