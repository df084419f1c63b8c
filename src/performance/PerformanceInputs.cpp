// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "performance/PerformanceInputs.h"

#include <charconv>
#include <cmath>
#include <system_error>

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
    char buffer[400];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ec == std::errc() ? result.ptr : buffer);
    // No "-0.00": a negative value that rounds to zero shows without a sign.
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    for (char& c : text)
        if (c == '.')
            c = separator;
    return text;
}

std::string ShortNumber(double value, int decimals, char separator) {
    std::string text = FixedNumber(value, decimals, separator);
    if (text.find(separator) != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == separator)
            text.pop_back();
    }
    return text;
}

} // namespace quorvane::performance
