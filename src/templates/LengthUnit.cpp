// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "templates/LengthUnit.h"

#include <charconv>
#include <cmath>

namespace quorvane::templates {

std::string InwardLimitText(double limit, bool isLowest, int decimals, char separator) {
    const double scale = std::pow(10.0, decimals);
    double shown = (isLowest ? std::ceil(limit * scale) : std::floor(limit * scale)) / scale;
    // The product above may round across a whole step: read the text back
    // and step inwards once more when it falls outside.
    const std::string text = FormatFixedDecimals(shown, decimals, '.');
    double typed = shown;
    std::from_chars(text.data(), text.data() + text.size(), typed);
    if (isLowest ? typed < limit : typed > limit)
        shown += (isLowest ? 1 : -1) / scale;
    return FormatFixedDecimals(shown, decimals, separator);
}

} // namespace quorvane::templates
