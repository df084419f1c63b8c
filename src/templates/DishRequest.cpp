// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "templates/DishRequest.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace quorvane::templates {

namespace {

Refusal RangeRefusal(const std::string& field, const std::string& what, double lowest,
                     double highest, const std::string& unit, char sep) {
    return Refusal{field,
                   "The " + what + " must be from " + LimitText(lowest, sep) + " to " +
                       LimitText(highest, sep) + (unit.empty() ? "" : " " + unit) + ".",
                   lowest, highest};
}

} // namespace

std::string LimitText(double value, char separator) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    if (std::abs(value) < 1e6 && std::abs(value) >= 1e-4)
        std::snprintf(buffer, sizeof buffer, "%.*f",
                      std::max(0, 5 - static_cast<int>(std::floor(std::log10(std::abs(value))))),
                      std::stod(buffer));
    std::string text = buffer;
    if (text.find('.') != std::string::npos && text.find('e') == std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    for (char& c : text)
        if (c == '.')
            c = separator;
    return text;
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
            return RangeRefusal(
                "depth", "depth of a dish " + LimitText(diameter, sep) + " " + symbol + " across",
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
                   "The " + what + " must be at most " + LimitText(largest, sep) + " " +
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
