// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/performance/FigureRows.h"

#include <algorithm>

#include <cmath>

#include "performance/FeedText.h"

namespace quorvane::performance {

namespace {

// The window's degree sign (UTF-8).
const std::string kDegrees = "\u00b0";

std::string WithUnit(const std::string& number, const std::string& unit) {
    return number.empty() ? number : number + " " + unit;
}

void AddWarnings(std::vector<FigureRow>& rows, const std::vector<std::string>& warnings) {
    for (const auto& w : warnings)
        rows.push_back({"Warning", w});
}

std::string SurfaceText(const DishBudget& b, char sep) {
    const std::string unit = LengthUnitSymbol(b.inputs.unit);
    std::string text = WithUnit(Shown(b.surfaceRms, LengthDecimals(3, b.inputs.unit), sep), unit);
    if (b.inputs.surface == SurfaceChoice::ChordPetals)
        text += " (" + std::to_string(b.inputs.pieceCount) + " petals";
    else if (b.inputs.surface == SurfaceChoice::StraightSegments)
        text += " (" + std::to_string(b.inputs.pieceCount) + " segments";
    if (b.inputs.surface != SurfaceChoice::Typed)
        text += ")";
    return text;
}

} // namespace

std::string Shown(double value, int decimals, char separator) {
    return std::isfinite(value) ? FixedNumber(value, decimals, separator) : std::string();
}

std::vector<FactorRow> BudgetFactorRows(const DishBudget& b, char sep) {
    auto factor = [sep](const char* figure, double efficiency, double db) {
        return FactorRow{figure, Shown(100.0 * efficiency, 2, sep), Shown(db, 2, sep)};
    };
    auto decibels = [sep](const char* figure, double db) {
        return FactorRow{figure, "", Shown(db, 2, sep)};
    };
    return {
        decibels("Space attenuation", b.feed.spaceAttenuationDb),
        decibels("Feed taper at the rim", b.feed.feedTaperDb),
        decibels("Edge taper", b.feed.edgeTaperDb),
        factor("Spillover efficiency", b.feed.spillover, DbFromEfficiency(b.feed.spillover)),
        factor("Taper efficiency", b.feed.taper, DbFromEfficiency(b.feed.taper)),
        factor("Aperture efficiency", b.feed.aperture, DbFromEfficiency(b.feed.aperture)),
        factor("Surface loss (Ruze)", b.ruze.efficiency, b.ruze.db),
        factor("Blockage loss", b.blockage.efficiency, b.blockage.db),
        factor("Defocus loss", b.defocus.efficiency, b.defocus.db),
        factor("Total efficiency", b.totalEfficiency, b.totalLossDb),
        decibels("Gain of an even, lossless aperture (dBi)", b.uniformGainDbi),
        decibels("Gain (dBi)", b.gainDbi),
    };
}

std::vector<FigureRow> BudgetFigureRows(const DishBudget& b, char sep,
                                        std::optional<double> patternBeamwidth) {
    const std::string unit = LengthUnitSymbol(b.inputs.unit);
    const double metres = MillimetresPer(b.inputs.unit) / 1000.0;
    std::vector<FigureRow> rows = {
        {"Wavelength", WithUnit(Shown(b.wavelength, LengthDecimals(2, b.inputs.unit), sep), unit)},
        {"f/D", Shown(b.fOverD, 4, sep)},
        {"Rim half-angle", Shown(b.feed.rimHalfAngle, 2, sep) + kDegrees},
        {"Feed", FeedText(b, sep, "cos^n", kDegrees)},
        {"Surface RMS error", SurfaceText(b, sep)},
        {"Surface peak error", b.buildDeviation ? WithUnit(Shown(b.buildDeviation->peak, 3, sep),
                                                           LengthUnitSymbol(b.inputs.unit))
                                                : ""},
        {"Half-power beamwidth", Shown(b.beamwidth, 2, sep) + kDegrees + " (" +
                                     ShortNumber(kBeamwidthCoefficient, 1, sep) + " \u03bb / D)"},
        {"Effective area", WithUnit(Shown(b.effectiveArea * metres * metres, 4, sep), "m\u00b2")},
        {"The feed this dish wants: n", Shown(b.best.n, 2, sep)},
        {"  its edge taper", WithUnit(Shown(b.best.edgeTaperDb, 2, sep), "dB")},
        {"  its aperture efficiency", WithUnit(Shown(100.0 * b.best.aperture, 2, sep), "%")},
    };
    if (patternBeamwidth) {
        auto row = std::find_if(rows.begin(), rows.end(), [](const FigureRow& r) {
            return r.figure == "Half-power beamwidth";
        });
        const std::string rule = row->value;
        row->value = Shown(*patternBeamwidth, 2, sep) + kDegrees + " (beam pattern)";
        rows.insert(row + 1, {"  rule of thumb", rule});
    }
    AddWarnings(rows, b.warnings);
    return rows;
}

std::vector<FigureRow> HornFigureRows(const HornFigures& h, char sep) {
    const std::string unit = LengthUnitSymbol(h.inputs.unit);
    std::vector<FigureRow> rows = {
        {"Wavelength", WithUnit(Shown(h.wavelength, LengthDecimals(2, h.inputs.unit), sep), unit)},
        {"Usable can diameters",
         Shown(h.minDiameterShown, LengthDecimals(1, h.inputs.unit), sep) + " to " +
             WithUnit(Shown(h.maxDiameterShown, LengthDecimals(1, h.inputs.unit), sep), unit)},
        {"Can diameter",
         WithUnit(Shown(h.canDiameter, LengthDecimals(2, h.inputs.unit), sep), unit) +
             (h.canDiameterChosen ? "" : " (the middle of the usable range)")},
        {"TE11 cut-off", WithUnit(Shown(h.te11CutoffMhz, 0, sep), "MHz")},
        {"TM01 cut-off", WithUnit(Shown(h.tm01CutoffMhz, 0, sep), "MHz")},
        {"Guide wavelength",
         WithUnit(Shown(h.guideWavelength, LengthDecimals(1, h.inputs.unit), sep), unit)},
        {"Probe from the closed end",
         WithUnit(Shown(h.probeDistance, LengthDecimals(1, h.inputs.unit), sep), unit)},
        {"Can length at least",
         WithUnit(Shown(h.minLength, LengthDecimals(1, h.inputs.unit), sep), unit)},
    };
    AddWarnings(rows, h.warnings);
    return rows;
}

std::vector<FigureRow> SolarFigureRows(const SolarFigures& s, const std::string& unit, char sep) {
    return {
        {"Rim angle", Shown(s.rimAngle, 2, sep) + kDegrees},
        {"Focus to rim",
         WithUnit(Shown(s.rimDistance, LengthDecimals(2, s.inputs.unit), sep), unit)},
        {"Sun's image at the vertex",
         WithUnit(Shown(s.imageVertex, LengthDecimals(2, s.inputs.unit), sep), unit)},
        {"Sun's image from the rim",
         WithUnit(Shown(s.imageRim, LengthDecimals(2, s.inputs.unit), sep), unit)},
        {"Largest concentration", WithUnit(Shown(s.maxConcentration, 0, sep), "suns")},
        {"  of a 45" + kDegrees + " rim's " + Shown(s.maxConcentration45, 0, sep),
         WithUnit(Shown(100.0 * s.concentrationShare, 1, sep), "%")},
        {"Spot with facets",
         WithUnit(Shown(s.spotWithFacets, LengthDecimals(2, s.inputs.unit), sep), unit) +
             " (facets " +
             WithUnit(ShortNumber(s.inputs.facetWidth, LengthDecimals(4, s.inputs.unit), sep),
                      unit) +
             " wide)"},
    };
}

} // namespace quorvane::performance
