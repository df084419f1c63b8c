// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "performance/PerformanceTexts.h"

#include "core/NumberText.h"
#include "templates/DishRequest.h"

namespace quorvane::performance {

Outcome<DishSize> ReadDishTexts(const DishTexts& texts, char sep) {
    const bool depth = texts.mode == InputMode::DiameterDepth;
    auto diameter = ReadNumber(texts.diameter, "diameter", field::kDiameter, sep);
    if (!diameter)
        return diameter.Why();
    auto second = depth ? ReadNumber(texts.second, "depth", field::kDepth, sep)
                        : ReadNumber(texts.second, "f/D", field::kFocalRatio, sep);
    if (!second)
        return second.Why();
    templates::DishRequest request;
    request.mode = texts.mode;
    request.diameter = {*diameter, texts.unit};
    request.depth = {*second, texts.unit};
    request.focalRatio = *second;
    auto dish = templates::CheckDishRequest(request, sep);
    if (!dish)
        return dish.Why(); // its field is "diameter", "depth" or "fd", as above
    return DishSize{dish->dish.diameter, dish->dish.focalLength, texts.unit};
}

Outcome<BudgetInputs> ReadBudgetTexts(const BudgetTexts& texts, const DishSize& dish, char sep) {
    BudgetInputs in;
    in.diameter = dish.diameter;
    in.focalLength = dish.focalLength;
    in.unit = dish.unit;
    in.feed = texts.feed;
    in.surface = texts.surface;
    in.pieceCount = texts.pieceCount;

    auto frequency = ReadNumber(texts.frequency, "frequency (MHz)", field::kFrequency, sep);
    if (!frequency)
        return frequency.Why();
    in.frequencyMhz = *frequency;

    if (texts.feed == FeedChoice::Exponent) {
        auto n = ReadNumber(texts.feedExponent, "feed exponent n", field::kFeedExponent, sep);
        if (!n)
            return n.Why();
        in.feedExponent = *n;
    } else if (texts.feed == FeedChoice::TaperAtAngle) {
        auto taper = ReadNumber(texts.feedTaper, "feed's taper (dB)", field::kEdgeTaper, sep);
        if (!taper)
            return taper.Why();
        auto angle =
            ReadNumber(texts.taperAngle, "angle of the feed's taper", field::kTaperAngle, sep);
        if (!angle)
            return angle.Why();
        in.feedTaperDb = *taper;
        in.feedTaperAngle = *angle;
    }

    if (texts.surface == SurfaceChoice::Typed) {
        auto rms = ReadNumber(texts.surfaceRms, "surface RMS error", field::kSurfaceRms, sep, 0.0);
        if (!rms)
            return rms.Why();
        in.surfaceRms = *rms;
    }
    auto blockage = ReadNumber(texts.blockage, "blockage diameter", field::kBlockage, sep, 0.0);
    if (!blockage)
        return blockage.Why();
    in.blockage = *blockage;
    auto defocus =
        ReadNumber(texts.defocus, "feed's offset from the focus", field::kDefocus, sep, 0.0);
    if (!defocus)
        return defocus.Why();
    in.defocus = *defocus;
    return in;
}

Outcome<DishBudget> BudgetFromTexts(const BudgetTexts& texts, const DishSize& dish, char sep) {
    auto inputs = ReadBudgetTexts(texts, dish, sep);
    if (!inputs)
        return inputs.Why();
    return CalculateBudget(*inputs, sep);
}

Outcome<HornFigures> HornFromTexts(const HornTexts& texts, char sep) {
    HornInputs in;
    in.unit = texts.unit;
    auto frequency = ReadNumber(texts.frequency, "frequency (MHz)", field::kFrequency, sep);
    if (!frequency)
        return frequency.Why();
    in.frequencyMhz = *frequency;
    if (!TrimBlanks(texts.canDiameter).empty()) {
        auto can = ReadNumber(texts.canDiameter, "can's diameter", field::kCanDiameter, sep);
        if (!can)
            return can.Why();
        in.canDiameter = *can;
    }
    return CalculateHorn(in, sep);
}

Outcome<SolarFigures> SolarFromTexts(const DishSize& dish, const std::string& facetWidth,
                                     char sep) {
    auto facet = ReadNumber(facetWidth, "facet width", field::kFacetWidth, sep, 0.0);
    if (!facet)
        return facet.Why();
    return CalculateSolar({dish.diameter, dish.focalLength, *facet, dish.unit}, sep);
}

} // namespace quorvane::performance
