// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "performance/FeedHorn.h"

#include <cmath>

#include "performance/DishBudget.h"

namespace quorvane::performance {

Checked<HornFigures> CalculateHorn(const HornInputs& in, char sep) {
    if (!std::isfinite(in.frequencyMhz) || in.frequencyMhz < kLowestFrequencyMhz ||
        in.frequencyMhz > kHighestFrequencyMhz)
        return Checked<HornFigures>::Refuse("The frequency must be from " +
                                                ShortNumber(kLowestFrequencyMhz, 0, sep) + " to " +
                                                ShortNumber(kHighestFrequencyMhz, 0, sep) + " MHz.",
                                            Field::Frequency);
    HornFigures out;
    out.inputs = in;
    const std::string unit = LengthUnitSymbol(in.unit);
    const double lambda = Wavelength(in.frequencyMhz, in.unit);
    out.wavelength = lambda;
    out.minDiameter = kSmallestCanWavelengths * lambda;
    out.maxDiameter = kLargestCanWavelengths * lambda;
    out.canDiameterChosen = in.canDiameter.has_value();
    out.canDiameter = in.canDiameter.value_or((out.minDiameter + out.maxDiameter) / 2.0);
    if (!std::isfinite(out.canDiameter) || out.canDiameter <= 0)
        return Checked<HornFigures>::Refuse("The can's diameter must be greater than 0.",
                                            Field::CanDiameter);

    const double te11Cutoff = kTe11CutoffDiameters * out.canDiameter; // a wavelength
    out.te11CutoffMhz = FrequencyMhz(te11Cutoff, in.unit);
    out.tm01CutoffMhz = FrequencyMhz(kTm01CutoffDiameters * out.canDiameter, in.unit);
    if (out.te11CutoffMhz >= in.frequencyMhz)
        return Checked<HornFigures>::Refuse(
            "A can of " + ShortNumber(out.canDiameter, 2, sep) + " " + unit + " does not carry " +
                ShortNumber(in.frequencyMhz, 3, sep) + " MHz: its TE11 cut-off is " +
                ShortNumber(out.te11CutoffMhz, 0, sep) + " MHz. Use a diameter from " +
                FixedNumber(out.minDiameter, 1, sep) + " to " +
                FixedNumber(out.maxDiameter, 1, sep) + " " + unit + ".",
            Field::CanDiameter);

    const double ratio = lambda / te11Cutoff;
    out.guideWavelength = lambda / std::sqrt(1.0 - ratio * ratio);
    out.probeDistance = out.guideWavelength / 4.0;
    out.minLength = 0.75 * out.guideWavelength;

    if (out.tm01CutoffMhz < in.frequencyMhz)
        out.warnings.push_back(
            "The TM01 mode's cut-off, " + ShortNumber(out.tm01CutoffMhz, 0, sep) +
            " MHz, lies below " + ShortNumber(in.frequencyMhz, 3, sep) +
            " MHz: the can also carries TM01, which spoils the feed's "
            "pattern. Use a diameter below " +
            ShortNumber(lambda / kTm01CutoffDiameters, 2, sep) + " " + unit + ".");
    else if (out.canDiameter < out.minDiameter)
        out.warnings.push_back("The TE11 cut-off, " + ShortNumber(out.te11CutoffMhz, 0, sep) +
                               " MHz, lies close below the frequency: the guide wavelength is "
                               "long and sensitive to the can's exact size.");
    return {out, std::nullopt};
}

} // namespace quorvane::performance
