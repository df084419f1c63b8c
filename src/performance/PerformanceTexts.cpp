// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "performance/PerformanceTexts.h"

#include "core/NumberText.h"
#include "templates/DishRequest.h"

namespace quorvane::performance {

namespace {

template <typename T> Checked<T> Pass(const Refusal& refusal) {
    return {std::nullopt, refusal};
}

} // namespace

Checked<DishSize> ReadDishTexts(const DishTexts& texts, char sep) {
    const bool depth = texts.mode == InputMode::DiameterDepth;
    auto diameter = ReadNumber(texts.diameter, "diameter", Field::Diameter, sep);
    if (!diameter)
        return Pass<DishSize>(*diameter.refusal);
    auto second = depth ? ReadNumber(texts.second, "depth", Field::Depth, sep)
                        : ReadNumber(texts.second, "f/D", Field::FocalRatio, sep);
    if (!second)
        return Pass<DishSize>(*second.refusal);
    templates::DishRequest request;
    request.mode = texts.mode;
    request.diameter = {*diameter.value, texts.unit};
    request.depth = {*second.value, texts.unit};
    request.focalRatio = *second.value;
    auto dish = templates::CheckDishRequest(request, sep);
    if (!dish) {
        const std::string& field = dish.Why().field;
        return Checked<DishSize>::Refuse(dish.Why().message, field == "diameter" ? Field::Diameter
                                                             : field == "depth"
                                                                 ? Field::Depth
                                                                 : Field::FocalRatio);
    }
    return {DishSize{dish->dish.diameter, dish->dish.focalLength, texts.unit}, std::nullopt};
}

Checked<BudgetInputs> ReadBudgetTexts(const BudgetTexts& texts, const DishSize& dish, char sep) {
    BudgetInputs in;
    in.diameter = dish.diameter;
    in.focalLength = dish.focalLength;
    in.unit = dish.unit;
    in.feed = texts.feed;
    in.surface = texts.surface;
    in.pieceCount = texts.pieceCount;

    auto frequency = ReadNumber(texts.frequency, "frequency (MHz)", Field::Frequency, sep);
    if (!frequency)
        return Pass<BudgetInputs>(*frequency.refusal);
    in.frequencyMhz = *frequency.value;

    if (texts.feed == FeedChoice::Exponent) {
        auto n = ReadNumber(texts.feedExponent, "feed exponent n", Field::FeedExponent, sep);
        if (!n)
            return Pass<BudgetInputs>(*n.refusal);
        in.feedExponent = *n.value;
    } else if (texts.feed == FeedChoice::TaperAtAngle) {
        auto taper = ReadNumber(texts.feedTaper, "feed's taper (dB)", Field::EdgeTaper, sep);
        if (!taper)
            return Pass<BudgetInputs>(*taper.refusal);
        auto angle =
            ReadNumber(texts.taperAngle, "angle of the feed's taper", Field::TaperAngle, sep);
        if (!angle)
            return Pass<BudgetInputs>(*angle.refusal);
        in.feedTaperDb = *taper.value;
        in.feedTaperAngle = *angle.value;
    }

    if (texts.surface == SurfaceChoice::Typed) {
        auto rms = ReadNumber(texts.surfaceRms, "surface RMS error", Field::SurfaceRms, sep, 0.0);
        if (!rms)
            return Pass<BudgetInputs>(*rms.refusal);
        in.surfaceRms = *rms.value;
    }
    auto blockage = ReadNumber(texts.blockage, "blockage diameter", Field::Blockage, sep, 0.0);
    if (!blockage)
        return Pass<BudgetInputs>(*blockage.refusal);
    in.blockage = *blockage.value;
    auto defocus =
        ReadNumber(texts.defocus, "feed's offset from the focus", Field::Defocus, sep, 0.0);
    if (!defocus)
        return Pass<BudgetInputs>(*defocus.refusal);
    in.defocus = *defocus.value;
    return {in, std::nullopt};
}

Checked<DishBudget> BudgetFromTexts(const BudgetTexts& texts, const DishSize& dish, char sep) {
    auto inputs = ReadBudgetTexts(texts, dish, sep);
    if (!inputs)
        return Pass<DishBudget>(*inputs.refusal);
    return CalculateBudget(*inputs.value, sep);
}

Checked<HornFigures> HornFromTexts(const HornTexts& texts, char sep) {
    HornInputs in;
    in.unit = texts.unit;
    auto frequency = ReadNumber(texts.frequency, "frequency (MHz)", Field::Frequency, sep);
    if (!frequency)
        return Pass<HornFigures>(*frequency.refusal);
    in.frequencyMhz = *frequency.value;
    if (!TrimBlanks(texts.canDiameter).empty()) {
        auto can = ReadNumber(texts.canDiameter, "can's diameter", Field::CanDiameter, sep);
        if (!can)
            return Pass<HornFigures>(*can.refusal);
        in.canDiameter = *can.value;
    }
    return CalculateHorn(in, sep);
}

Checked<SolarFigures> SolarFromTexts(const DishSize& dish, const std::string& facetWidth,
                                     char sep) {
    auto facet = ReadNumber(facetWidth, "facet width", Field::FacetWidth, sep, 0.0);
    if (!facet)
        return Pass<SolarFigures>(*facet.refusal);
    return CalculateSolar({dish.diameter, dish.focalLength, *facet.value, dish.unit}, sep);
}

} // namespace quorvane::performance
