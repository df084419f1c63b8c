// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "templates/DishRequest.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/NumberText.h"

namespace quorvane::templates {

namespace {

Refusal RangeRefusal(const std::string& field, const std::string& what, double lowest,
                     double highest, const std::string& unit, char sep) {
    return Refusal{field,
                   "The " + what + " must be from " + LimitText(lowest, sep, +1) + " to " +
                       LimitText(highest, sep, -1) + (unit.empty() ? "" : " " + unit) + ".",
                   lowest, highest};
}

} // namespace

namespace {

// `value` to six significant digits, read back from its text; infinite when
// the text lies beyond the double range.
double SixDigitsNearest(double value) {
    return ParseNumericText(SignificantDigitsText(value, 6, '.'), '.')
        .value_or(std::copysign(std::numeric_limits<double>::infinity(), value));
}

// `value` to six significant digits, rounded toward `direction` (+1 up,
// -1 down, 0 nearest), so that a lower limit shown is never below the true
// one and an upper limit never above it.
double SixDigits(double value, int direction) {
    double rounded = SixDigitsNearest(value);
    if ((direction > 0 && rounded < value) || (direction < 0 && rounded > value)) {
        const double step = std::pow(10.0, std::floor(std::log10(std::abs(value))) - 5);
        rounded = SixDigitsNearest(rounded + direction * step);
    }
    return rounded;
}

} // namespace

std::string LimitText(double value, char separator, int direction) {
    // Written out in full from 1e-4 to below a million, in the general form
    // with six digits beyond.
    const double rounded =
        value == 0 || !std::isfinite(value) ? value : SixDigits(value, direction);
    const bool plain = std::abs(rounded) < 1e6 && std::abs(rounded) >= 1e-4;
    if (!plain)
        return SignificantDigitsText(rounded, 6, separator);
    const int decimals =
        std::max(0, 5 - static_cast<int>(std::floor(std::log10(std::abs(rounded)))));
    return ShortDecimalsText(rounded, decimals, separator);
}

Outcome<CheckedDish> CheckDishRequest(const DishRequest& request, char sep) {
    const LengthUnit unit = request.diameter.unit;
    const std::string symbol = LengthUnitSymbol(unit);
    const double perUnit = MillimetresPer(unit);
    const double largest = kLargestLengthMillimetres / perUnit;
    const double diameter = request.diameter.value;
    if (!std::isfinite(diameter) || diameter < kSmallestDishMillimetres / perUnit ||
        diameter > largest)
        return RangeRefusal("diameter", "diameter", kSmallestDishMillimetres / perUnit, largest,
                            symbol, sep);
    double focalLength = 0;
    if (request.mode == InputMode::DiameterDepth) {
        const double depth = request.depth.In(unit);
        const double shallowest = diameter / (16 * kLargestFocalRatio);
        const double deepest = std::min(largest, diameter / (16 * kSmallestFocalRatio));
        if (!std::isfinite(depth) || depth < shallowest || depth > deepest)
            return RangeRefusal("depth",
                                "depth of a dish " + GeneralNumberText(diameter, sep) + " " +
                                    symbol + " across",
                                shallowest, deepest, symbol, sep);
        focalLength = diameter * diameter / (16 * depth);
    } else {
        const double fd = request.focalRatio;
        if (!std::isfinite(fd) || fd < kSmallestFocalRatio || fd > kLargestFocalRatio)
            return RangeRefusal("fd", "f/D", kSmallestFocalRatio, kLargestFocalRatio, "", sep);
        focalLength = fd * diameter;
    }
    return CheckedDish{Dish{diameter, focalLength}, unit};
}

std::optional<Refusal> CheckLengthLimit(const Length& length, const std::string& field,
                                        const std::string& what, char sep) {
    const double largest = kLargestLengthMillimetres / MillimetresPer(length.unit);
    if (std::isfinite(length.value) && std::abs(length.value) <= largest)
        return std::nullopt;
    return Refusal{field,
                   "The " + what + " must be at most " + LimitText(largest, sep, -1) + " " +
                       LengthUnitSymbol(length.unit) + ".",
                   -largest, largest};
}

std::vector<double> SegmentEndRadii(double diameter, int segments) {
    std::vector<double> radii;
    radii.reserve(static_cast<size_t>(std::max(segments, 0)) + 1);
    for (int i = 0; i < segments; ++i)
        radii.push_back(-diameter / 2.0 + i * (diameter / segments));
    radii.push_back(diameter / 2.0);
    return radii;
}

std::optional<double> SecondSizeSwitched(double diameter, double second) {
    const double other = diameter / (16 * second);
    if (!std::isfinite(other) || !(diameter > 0) || !(second > 0))
        return std::nullopt;
    return other;
}

Refusal NotANumber(const std::string& field, const std::string& what) {
    return Refusal{field, "Please enter a number for the " + what + ".", std::nullopt,
                   std::nullopt};
}

Outcome<int> CheckSegmentCount(double count) {
    if (std::isfinite(count) && count >= 1 && count <= kMostSegments && std::floor(count) == count)
        return static_cast<int>(count);
    return Refusal{"segments",
                   "The number of segments must be a whole number from 1 to " +
                       std::to_string(kMostSegments) + ".",
                   1.0, static_cast<double>(kMostSegments)};
}

} // namespace quorvane::templates
