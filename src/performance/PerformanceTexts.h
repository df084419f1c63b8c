// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The typed texts of the dish-performance inputs, as a window's boxes or the
// command line's options hold them, read into the calculations' inputs.
// Every text is read with the program's rules for numeric texts and the
// given decimal separator; a text that is not a number is refused with a
// message naming the box. An empty optional text takes its default.
#include <string>

#include "core/Parabola.h"
#include "performance/DishBudget.h"
#include "performance/FeedHorn.h"
#include "performance/SolarSpot.h"

namespace quorvane::performance {

// The dish, as the main calculation leaves it (diameter and focal length in
// `unit`).
struct DishSize {
    double diameter = 0;
    double focalLength = 0;
    LengthUnit unit = LengthUnit::Millimetre;
};

// The dish as typed in a window's boxes: the diameter and the depth or the
// f/D, decimal, in `unit`.
struct DishTexts {
    InputMode mode = InputMode::DiameterDepth;
    std::string diameter;
    std::string second; // the depth, or the f/D in DiameterFocalRatio mode
    LengthUnit unit = LengthUnit::Millimetre;
};

// The dish, exactly as typed, or the refusal naming its box.
Outcome<DishSize> ReadDishTexts(const DishTexts& texts, char separator = '.');

struct BudgetTexts {
    std::string frequency; // MHz
    FeedChoice feed = FeedChoice::Best;
    std::string feedExponent; // FeedChoice::Exponent
    std::string feedTaper;    // FeedChoice::TaperAtAngle: dB ...
    std::string taperAngle;   // ... at this many degrees off the feed's axis
    SurfaceChoice surface = SurfaceChoice::Typed;
    std::string surfaceRms; // SurfaceChoice::Typed; empty: a perfect surface
    int pieceCount = 0;     // the other surface choices
    std::string blockage;   // empty: none
    std::string defocus;    // empty: the feed at the focus
};

Outcome<BudgetInputs> ReadBudgetTexts(const BudgetTexts& texts, const DishSize& dish,
                                      char separator = '.');

// Both steps in one: the budget for typed texts, or the first refusal.
Outcome<DishBudget> BudgetFromTexts(const BudgetTexts& texts, const DishSize& dish,
                                    char separator = '.');

struct HornTexts {
    std::string frequency;   // MHz
    std::string canDiameter; // empty: the middle of the usable range
    LengthUnit unit = LengthUnit::Millimetre;
};

Outcome<HornFigures> HornFromTexts(const HornTexts& texts, char separator = '.');

// The facet (or segment) width; empty: a smooth dish.
Outcome<SolarFigures> SolarFromTexts(const DishSize& dish, const std::string& facetWidth,
                                     char separator = '.');

} // namespace quorvane::performance
