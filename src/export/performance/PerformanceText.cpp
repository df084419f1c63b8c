// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/performance/PerformanceText.h"
#include "core/LabelledLine.h"

#include <cmath>
#include <ostream>
#include <string>

#include "performance/FeedText.h"

namespace quorvane::performance {

namespace {

// "label ........ value unit": labels padded to one column.
constexpr size_t kLabelWidth = 28;

void Line(std::ostream& out, const std::string& label, const std::string& value,
          const std::string& unit = "") {
    WriteLabelledLine(out, kLabelWidth, label, value, unit);
}

// Right-aligned in `width` characters after at least one blank, so that a
// value too wide for its column (-45504.46 dB) never runs into the one
// before it.
std::string Padded(std::string text, size_t width) {
    text.insert(0, text.size() < width ? width - text.size() : 1, ' ');
    return text;
}

// One row of the budget table: the factor in % and in dB.
void FactorRow(std::ostream& out, const std::string& label, double efficiency, double db, char sep,
               const std::string& note = "") {
    std::string text = PaddedLabel(label, kLabelWidth);
    text += Padded(FixedNumber(100.0 * efficiency, 2, sep), 7) + " %";
    text += Padded(FixedNumber(db, 2, sep), 9) + " dB";
    if (!note.empty())
        text += "   " + note;
    out << text << "\n";
}

std::string SurfaceNote(const DishBudget& b, char sep) {
    const std::string unit = LengthUnitSymbol(b.inputs.unit);
    const int decimals = LengthDecimals(3, b.inputs.unit);
    std::string note = "RMS " + FixedNumber(b.surfaceRms, decimals, sep) + " " + unit;
    if (b.inputs.surface == SurfaceChoice::ChordPetals)
        note += ", " + std::to_string(b.inputs.pieceCount) + " chord petals";
    else if (b.inputs.surface == SurfaceChoice::StraightSegments)
        note += ", " + std::to_string(b.inputs.pieceCount) + " straight segments";
    if (b.buildDeviation)
        note += ", peak " + FixedNumber(b.buildDeviation->peak, decimals, sep) + " " + unit;
    return note;
}

void Warnings(std::ostream& out, const std::vector<std::string>& warnings) {
    for (const auto& w : warnings)
        out << "Warning: " << w << "\n";
}

} // namespace

void WriteBudgetText(std::ostream& out, const DishBudget& b, char sep,
                     std::optional<double> patternBeamwidth) {
    const BudgetInputs& in = b.inputs;
    const std::string unit = LengthUnitSymbol(in.unit);
    const int fine = LengthDecimals(4, in.unit);
    Line(out, "Diameter", ShortNumber(in.diameter, fine, sep), unit);
    Line(out, "Focal length", ShortNumber(in.focalLength, fine, sep), unit);
    Line(out, "f/D", FixedNumber(b.fOverD, 4, sep));
    Line(out, "Frequency", ShortNumber(in.frequencyMhz, 4, sep), "MHz");
    Line(out, "Wavelength", FixedNumber(b.wavelength, LengthDecimals(3, in.unit), sep), unit);
    Line(out, "Feed", FeedText(b, sep, "cos^n feed", " deg"));
    out << "\n";
    Line(out, "Rim half-angle", FixedNumber(b.feed.rimHalfAngle, 2, sep), "deg");
    Line(out, "Space attenuation", FixedNumber(b.feed.spaceAttenuationDb, 2, sep), "dB");
    Line(out, "Feed taper at the rim", FixedNumber(b.feed.feedTaperDb, 2, sep), "dB");
    Line(out, "Edge taper", FixedNumber(b.feed.edgeTaperDb, 2, sep), "dB");
    out << "\n";
    FactorRow(out, "Spillover efficiency", b.feed.spillover, DbFromEfficiency(b.feed.spillover),
              sep);
    FactorRow(out, "Taper efficiency", b.feed.taper, DbFromEfficiency(b.feed.taper), sep);
    FactorRow(out, "Aperture efficiency", b.feed.aperture, DbFromEfficiency(b.feed.aperture), sep);
    FactorRow(out, "Surface loss (Ruze)", b.ruze.efficiency, b.ruze.db, sep, SurfaceNote(b, sep));
    FactorRow(out, "Blockage loss", b.blockage.efficiency, b.blockage.db, sep,
              "blockage " + ShortNumber(in.blockage, fine, sep) + " " + unit);
    FactorRow(out, "Defocus loss", b.defocus.efficiency, b.defocus.db, sep,
              "offset " + ShortNumber(in.defocus, fine, sep) + " " + unit);
    FactorRow(out, "Total efficiency", b.totalEfficiency, b.totalLossDb, sep);
    out << "\n";
    Line(out, "Gain of an even, lossless aperture", "");
    Line(out, "  (pi D / lambda)^2", FixedNumber(b.uniformGainDbi, 2, sep), "dBi");
    Line(out, "Gain", FixedNumber(b.gainDbi, 2, sep), "dBi");
    const std::string rule = "deg (" + ShortNumber(kBeamwidthCoefficient, 1, sep) + " lambda / D)";
    if (patternBeamwidth) {
        Line(out, "Half-power beamwidth", FixedNumber(*patternBeamwidth, 2, sep),
             "deg (beam pattern)");
        Line(out, "  rule of thumb", FixedNumber(b.beamwidth, 2, sep), rule);
    } else {
        Line(out, "Half-power beamwidth", FixedNumber(b.beamwidth, 2, sep), rule);
    }
    Line(out, "Effective area", ShortNumber(b.effectiveArea, 2 * fine - 4, sep), unit + "^2");
    out << "\n";
    Line(out, "The feed this dish wants", "n = " + FixedNumber(b.best.n, 2, sep));
    Line(out, "  edge taper", FixedNumber(b.best.edgeTaperDb, 2, sep), "dB");
    Line(out, "  aperture efficiency", FixedNumber(100.0 * b.best.aperture, 2, sep), "%");
    Warnings(out, b.warnings);
}

void WriteHornText(std::ostream& out, const HornFigures& h, char sep) {
    const std::string unit = LengthUnitSymbol(h.inputs.unit);
    Line(out, "Frequency", ShortNumber(h.inputs.frequencyMhz, 4, sep), "MHz");
    Line(out, "Wavelength", FixedNumber(h.wavelength, LengthDecimals(2, h.inputs.unit), sep), unit);
    Line(out, "Usable can diameters",
         FixedNumber(h.minDiameterShown, LengthDecimals(1, h.inputs.unit), sep) + " to " +
             FixedNumber(h.maxDiameterShown, LengthDecimals(1, h.inputs.unit), sep),
         unit);
    Line(out, "Can diameter", FixedNumber(h.canDiameter, LengthDecimals(2, h.inputs.unit), sep),
         unit + (h.canDiameterChosen ? "" : " (the middle of the usable range)"));
    Line(out, "TE11 cut-off", FixedNumber(h.te11CutoffMhz, 0, sep), "MHz");
    Line(out, "TM01 cut-off", FixedNumber(h.tm01CutoffMhz, 0, sep), "MHz");
    Line(out, "Guide wavelength",
         FixedNumber(h.guideWavelength, LengthDecimals(1, h.inputs.unit), sep), unit);
    Line(out, "Probe from the closed end",
         FixedNumber(h.probeDistance, LengthDecimals(1, h.inputs.unit), sep), unit);
    Line(out, "Can length at least",
         FixedNumber(h.minLength, LengthDecimals(1, h.inputs.unit), sep), unit);
    Warnings(out, h.warnings);
}

void WriteSolarText(std::ostream& out, const SolarFigures& s, const char* unit, char sep) {
    const std::string u = unit;
    const int fine = LengthDecimals(4, s.inputs.unit);
    Line(out, "Diameter", ShortNumber(s.inputs.diameter, fine, sep), u);
    Line(out, "Focal length", ShortNumber(s.inputs.focalLength, fine, sep), u);
    Line(out, "Rim angle", FixedNumber(s.rimAngle, 2, sep), "deg");
    Line(out, "Focus to rim", FixedNumber(s.rimDistance, LengthDecimals(2, s.inputs.unit), sep), u);
    Line(out, "Sun's image at the vertex",
         FixedNumber(s.imageVertex, LengthDecimals(2, s.inputs.unit), sep), u);
    Line(out, "Sun's image from the rim",
         FixedNumber(s.imageRim, LengthDecimals(2, s.inputs.unit), sep), u);
    Line(out, "Largest concentration", FixedNumber(s.maxConcentration, 0, sep),
         "suns (" + FixedNumber(100.0 * s.concentrationShare, 1, sep) + " % of a 45 deg rim's " +
             FixedNumber(s.maxConcentration45, 0, sep) + ")");
    const std::string facet =
        ShortNumber(s.inputs.facetWidth, fine, sep) + (u.empty() ? "" : " " + u);
    Line(out, "Spot with facets",
         FixedNumber(s.spotWithFacets, LengthDecimals(2, s.inputs.unit), sep),
         u + (u.empty() ? "" : " ") + "(facets " + facet + " wide)");
}

} // namespace quorvane::performance
