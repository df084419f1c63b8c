// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "performance/PerformanceInputs.h"

#include <cmath>

#include "core/NumberText.h"

namespace quorvane::performance {

double FrequencyMhz(double wavelength, LengthUnit unit) {
    const double metres = wavelength * MillimetresPer(unit) / 1000.0;
    return kSpeedOfLight / metres / 1e6;
}

Outcome<double> ReadNumber(std::string_view text, const std::string& what, const Field& field,
                           char separator, std::optional<double> fallback) {
    if (fallback && TrimBlanks(text).empty())
        return *fallback;
    if (auto value = ParseNumericText(text, separator))
        return *value;
    return Refuse(field, "Please enter a number for the " + what + ".");
}

std::string FixedNumber(double value, int decimals, char separator) {
    return FixedDecimalsText(value, decimals, separator);
}

std::string ShortNumber(double value, int decimals, char separator) {
    return ShortDecimalsText(value, decimals, separator);
}

} // namespace quorvane::performance
