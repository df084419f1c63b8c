// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What every template output draws: closed cut outlines, guide lines (centre
// line, station ticks, seams) and text labels, in the dish's unit with y up.
// The SVG, DXF and PDF writers and a window's preview all draw from this one
// value, so they show the same lines.
#include <string>
#include <vector>

#include "templates/FlowerPattern.h"
#include "templates/LengthUnit.h"
#include "templates/PetalPattern.h"
#include "templates/RibPattern.h"

namespace quorvane::templates {

// A line of text centred on `at`, its baseline through at.y.
struct DrawingLabel {
    std::string text; // plain ASCII
    Vec2 at;
    double height = 0; // capital height, in the drawing's unit
};

struct TemplateDrawing {
    std::string title; // names the part, e.g. "gore petal, cut 12"
    LengthUnit unit = LengthUnit::Millimetre;
    std::vector<Path> outlines; // closed cut lines (last point joins the first)
    std::vector<Path> guides;   // open polylines
    std::vector<DrawingLabel> labels;

    // The cut outlines' bounding box, in the drawing's unit.
    Rect Bounds() const { return BoundsOf(outlines); }
    double MillimetresPerUnit() const { return templates::MillimetresPerUnit(unit); }
};

// Numbers in the labels use `separator` as the decimal separator.
TemplateDrawing DrawPetal(const Dish& dish, const PetalPattern& petal, LengthUnit unit,
                          char separator);
TemplateDrawing DrawFlower(const Dish& dish, const FlowerPattern& flower, LengthUnit unit,
                           char separator);
TemplateDrawing DrawRib(const Dish& dish, const RibPattern& rib, LengthUnit unit, char separator);

} // namespace quorvane::templates
