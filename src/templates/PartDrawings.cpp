// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawings of the three kinds of part, built from their patterns.
#include <algorithm>
#include <cmath>

#include "core/NumberText.h"
#include "templates/TemplateDrawing.h"

namespace quorvane::templates {

namespace {

// Labels are at most this tall on paper, and at least this readable.
constexpr double kLargestLabelMm = 8;
constexpr double kAverageCharWidth = 0.6; // of the height, for a sans serif

std::string Number(double value, char separator) {
    return FormatFixed00(value, separator);
}

std::string LengthNumber(double value, LengthUnit unit, char separator) {
    return LengthNumberText(value, unit, separator);
}

// The label height that fits `chars` characters into `width`, capped.
double FittingHeight(size_t chars, double width, LengthUnit unit) {
    const double cap = kLargestLabelMm / MillimetresPerUnit(unit);
    return std::min(cap,
                    width / (kAverageCharWidth * static_cast<double>(std::max<size_t>(chars, 1))));
}

// Two centred lines of text under each other, the first with its baseline at y.
void AddLines(TemplateDrawing& d, const std::vector<std::string>& lines, Vec2 at, double width) {
    size_t longest = 0;
    for (const auto& l : lines)
        longest = std::max(longest, l.size());
    const double h = FittingHeight(longest, width, d.unit);
    for (size_t i = 0; i < lines.size(); ++i)
        d.labels.push_back({lines[i], {at.x, at.y - 1.6 * h * static_cast<double>(i)}, h});
}

std::string DishLine(const Dish& dish, LengthUnit unit, char separator) {
    return "D " + LengthNumber(dish.diameter, unit, separator) + "  f " +
           LengthNumber(dish.focalLength, unit, separator) + " " + UnitSymbol(unit);
}

} // namespace

TemplateDrawing DrawPetal(const Dish& dish, const PetalPattern& petal, LengthUnit unit,
                          char separator) {
    TemplateDrawing d;
    d.unit = unit;
    d.title = std::string(MethodName(petal.options.method)) + " petal, cut " +
              std::to_string(petal.options.count);
    d.outlines.push_back(petal.outline);
    d.guides.push_back({{0, 0}, {0, petal.length}});
    if (!petal.leftSeam.empty()) {
        d.guides.push_back(petal.leftSeam);
        d.guides.push_back(petal.rightSeam);
    }
    const double s0 = petal.stations.front().s;
    const double tick = petal.length / 100;
    for (const PetalStation& st : petal.stations) {
        const double half = std::min(tick, st.halfWidth);
        if (half > 0)
            d.guides.push_back({{-half, st.s - s0}, {half, st.s - s0}});
    }
    // The labels sit in the wide rim end, clear of the centre line's ticks.
    const double y = petal.length * 0.6;
    const double width = 1.4 * PetalHalfWidth(dish, petal.options.method, petal.options.count,
                                              RadiusAtArcLength(dish, s0 + y));
    AddLines(d, {d.title, DishLine(dish, unit, separator)}, {0, y}, width);
    return d;
}

TemplateDrawing DrawFlower(const Dish& dish, const FlowerPattern& flower, LengthUnit unit,
                           char separator) {
    TemplateDrawing d;
    d.unit = unit;
    d.title = "one-piece pattern, " + std::to_string(flower.options.count) + " wedges";
    d.outlines.push_back(flower.outline);
    d.guides.push_back(flower.centreCircle);
    d.guides.push_back({{-flower.wedgeStart, 0}, {flower.wedgeStart, 0}});
    d.guides.push_back({{0, -flower.wedgeStart}, {0, flower.wedgeStart}});
    AddLines(d,
             {d.title, DishLine(dish, unit, separator),
              "keeps " + Number(100 * flower.rimFractionKept, separator) + " % at the rim"},
             {0, flower.radius * 0.45}, flower.radius * 0.9);
    return d;
}

TemplateDrawing DrawRib(const Dish& dish, const RibPattern& rib, LengthUnit unit, char separator) {
    TemplateDrawing d;
    d.unit = unit;
    d.title = "rib, skin " + LengthNumber(rib.options.thickness, unit, separator) + " " +
              UnitSymbol(unit);
    d.outlines.push_back(rib.outline);
    const double tick = std::min(dish.diameter / 100, (rib.topEdge.front().y - rib.baseY) / 3);
    // A mark near an end stops at the end line rather than cross it.
    const double x0 = rib.topEdge.front().x, x1 = rib.topEdge.back().x;
    for (const RibTick& t : rib.ticks) {
        double length = tick;
        if (t.inward.x > 0)
            length = std::min(length, (x1 - t.at.x) / t.inward.x);
        else if (t.inward.x < 0)
            length = std::min(length, (x0 - t.at.x) / t.inward.x);
        d.guides.push_back({t.at, {t.at.x + length * t.inward.x, t.at.y + length * t.inward.y}});
    }
    const double innerHeight = rib.topEdge.front().y - rib.baseY;
    const std::vector<std::string> lines = {d.title, DishLine(dish, unit, separator)};
    const double h =
        std::min(FittingHeight(lines[1].size(), rib.length * 0.5, unit), innerHeight / 4);
    // Centred along the rib where no ring slot runs through the text.
    const double halfText = kAverageCharWidth * h * static_cast<double>(lines[1].size()) / 2;
    double x = (x0 + x1) / 2;
    for (double share : {0.5, 0.35, 0.65, 0.25, 0.75}) {
        const double at = x0 + share * (x1 - x0);
        if (std::none_of(rib.ringSlots.begin(), rib.ringSlots.end(), [&](const RibSlot& s) {
                return s.right > at - halfText && s.left < at + halfText;
            })) {
            x = at;
            break;
        }
    }
    for (size_t i = 0; i < lines.size(); ++i)
        d.labels.push_back(
            {lines[i],
             {x, rib.baseY + innerHeight * 0.3 + 1.6 * h * static_cast<double>(1 - i)},
             h});
    return d;
}

} // namespace quorvane::templates
