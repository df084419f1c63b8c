// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "offsetdish/OffsetDishTexts.h"

#include <cmath>

#include "performance/PerformanceInputs.h"

namespace quorvane::offsetdish {

namespace {

using performance::FixedNumber;

int LengthDecimals(LengthUnit unit) {
    switch (unit) {
    case LengthUnit::Centimetre:
        return 2;
    case LengthUnit::Metre:
        return 4;
    case LengthUnit::Inch:
        return 3;
    case LengthUnit::Millimetre:
        break;
    }
    return 1;
}

std::string FeedText(const OffsetDishResult& r, char sep) {
    const performance::DishBudget& b = r.gain->chosen;
    std::string n = "n = " + FixedNumber(b.feed.n, 2, sep);
    switch (r.request.feed) {
    case performance::FeedChoice::Best:
        return n + " (the best)";
    case performance::FeedChoice::Exponent:
        return n;
    case performance::FeedChoice::TaperAtAngle:
        return n + " (" + performance::ShortNumber(-std::abs(r.request.feedTaperDb), 4, sep) +
               " dB at " + performance::ShortNumber(r.request.feedTaperAngle, 4, sep) + " deg)";
    }
    return n;
}

std::string DeepestPointSentence(const DeepestPointCheck& check, LengthUnit unit, double height,
                                 char sep) {
    const std::string u = std::string(" ") + LengthUnitSymbol(unit);
    std::string s = "The deepest point measured " + LengthText(check.measured, unit, sep) + u +
                    " from the bottom edge; the geometry puts it at " +
                    LengthText(check.expected, unit, sep) + u;
    if (std::abs(check.off) < 0.5 * std::pow(10.0, -LengthDecimals(unit)))
        s += ", the same place";
    else
        s += ": the point measured is " + LengthText(std::abs(check.off), unit, sep) + u +
             (check.off < 0 ? " nearer the bottom edge" : " nearer the top edge") + " (" +
             FixedNumber(100.0 * check.share, 1, sep) + "% of the height " +
             LengthText(height, unit, sep) + u + ")";
    switch (check.verdict) {
    case DeepestPointVerdict::Agrees:
        return s + ". That agrees with a section of a paraboloid within what a straightedge "
                   "finds: the bottom of a dish is flat, so its deepest point is hard to place.";
    case DeepestPointVerdict::MeasureAgain:
        return s + ". That is more than careful measuring is usually off: measure the depth and "
                   "where it is deepest again. The figures rest on the width, the height and "
                   "the depth.";
    case DeepestPointVerdict::NotASection:
        return s + ". That is too far off for a measuring error: the dish may not be a section "
                   "of a paraboloid (a shaped or a multi-feed dish), or the axes were not "
                   "measured across the rim's widest points, and the figures above may not hold.";
    }
    return s + ".";
}

} // namespace

std::string LengthText(double value, LengthUnit unit, char separator) {
    return FixedNumber(value, LengthDecimals(unit), separator);
}

std::vector<FigureRow> GeometryRows(const OffsetDishResult& r) {
    using K = FigureKind;
    return {
        {"focal_length", "Focal length", r.focalLength, K::Length, {}},
        {"clearance", "Clearance, axis to bottom edge", r.clearance, K::Length, {}},
        {"rim_tilt", "Rim tilt to the axis", r.rimTilt, K::Angle, {}},
        {"parent_diameter", "Parent paraboloid diameter", r.parentDiameter, K::Length, {}},
        {"parent_f_over_d", "Parent paraboloid f/D", r.parentFOverD, K::Ratio, {}},
        {"focus_to_bottom_edge", "Focus to bottom edge", r.focusToBottomEdge, K::Length, {}},
        {"focus_to_top_edge", "Focus to top edge", r.focusToTopEdge, K::Length, {}},
        {"lower_edge_angle", "Lower edge seen from the focus", r.lowerEdgeAngle, K::Angle, {}},
        {"upper_edge_angle", "Upper edge seen from the focus", r.upperEdgeAngle, K::Angle, {}},
        {"rim_half_angle", "Half-angle of the rim cone", r.rimHalfAngle, K::Angle, {}},
        {"aim_centre_angle", "Feed aim at the dish's centre", r.aimCentreAngle, K::Angle, {}},
        {"aim_bisector_angle",
         "Feed aim on the rim cone's bisector",
         r.aimBisectorAngle,
         K::Angle,
         {}},
        {"equivalent_f_over_d",
         "Equivalent f/D of a centred dish",
         r.equivalentFOverD,
         K::Ratio,
         {}},
        {"mount_tilt", "Mounting tilt for a level beam", r.mountTilt, K::Angle, {}},
        {"deepest_point_expected",
         "Deepest point from bottom edge",
         r.deepestPointExpected,
         K::Length,
         {}},
    };
}

std::vector<FigureRow> GainRows(const OffsetDishResult& r, char sep) {
    if (!r.gain)
        return {};
    using K = FigureKind;
    const OffsetDishGain& g = *r.gain;
    const performance::DishBudget& b = g.chosen;
    return {
        {"frequency_mhz", "Frequency (MHz)", b.inputs.frequencyMhz, K::Plain,
         performance::ShortNumber(b.inputs.frequencyMhz, 6, sep)},
        {"wavelength", "Wavelength", b.wavelength, K::Length, {}},
        {"feed", "Feed, cos^n", b.feed.n, K::Plain, FeedText(r, sep)},
        {"edge_taper_db", "Edge taper (dB)", b.feed.edgeTaperDb, K::Plain,
         FixedNumber(b.feed.edgeTaperDb, 2, sep)},
        {"aperture_efficiency", "Aperture efficiency (%)", b.feed.aperture, K::Plain,
         FixedNumber(100.0 * b.feed.aperture, 1, sep)},
        {"gain_dbi", "Gain (dBi)", b.gainDbi, K::Plain, FixedNumber(b.gainDbi, 2, sep)},
        {"best_feed_n", "Best feed, cos^n with n =", g.bestFeedN, K::Plain,
         FixedNumber(g.bestFeedN, 2, sep)},
        {"best_aperture_efficiency", "Its aperture efficiency (%)", g.bestApertureEfficiency,
         K::Plain, FixedNumber(100.0 * g.bestApertureEfficiency, 1, sep)},
        {"best_gain_dbi", "Its gain (dBi)", g.bestGainDbi, K::Plain,
         FixedNumber(g.bestGainDbi, 2, sep)},
    };
}

std::string ValueText(const FigureRow& row, LengthUnit unit, char sep) {
    switch (row.kind) {
    case FigureKind::Length:
        return LengthText(row.value, unit, sep);
    case FigureKind::Angle:
        return FixedNumber(row.value, 2, sep);
    case FigureKind::Ratio:
        return FixedNumber(row.value, 3, sep);
    case FigureKind::Plain:
        break;
    }
    return row.text;
}

std::vector<std::string> Remarks(const OffsetDishResult& r, char sep) {
    std::vector<std::string> lines;
    const std::string u = std::string(" ") + LengthUnitSymbol(r.unit);
    if (r.clearance < 0)
        lines.push_back("The paraboloid's axis passes through the dish, " +
                        LengthText(-r.clearance, r.unit, sep) + u +
                        " above its bottom edge: a feed at the focus stands in front of the "
                        "dish and shades part of it.");
    if (r.deepestCheck)
        lines.push_back(DeepestPointSentence(*r.deepestCheck, r.unit, r.height, sep));
    lines.insert(lines.end(), r.warnings.begin(), r.warnings.end());
    return lines;
}

OffsetDishRequest RequestFromOffsetFeed(double frequencyMhz, double largeAxis, double smallAxis,
                                        double depth, double deepestPosition, bool inches) {
    const LengthUnit unit = inches ? LengthUnit::Inch : LengthUnit::Millimetre;
    OffsetDishRequest request;
    request.width = {smallAxis, unit};
    request.height = {largeAxis, unit};
    request.depth = {depth, unit};
    request.deepest = Length{deepestPosition, unit};
    request.unit = unit;
    request.frequencyMhz = frequencyMhz;
    return request;
}

std::optional<std::string> UnmodelledVertexNote(const OffsetDishRequest& request, char sep) {
    OffsetDishRequest geometry = request; // the note needs no gain figures
    geometry.frequencyMhz.reset();
    geometry.deepest.reset();
    const auto result = CalculateOffsetDish(geometry, sep);
    if (!result || !VertexClearlyOffBottomEdge(*result))
        return std::nullopt;
    const std::string u = std::string(" ") + LengthUnitSymbol(result->unit);
    const std::string where =
        result->clearance > 0
            ? "this dish has a clearance of " + LengthText(result->clearance, result->unit, sep) +
                  u + " between the paraboloid's axis and its bottom edge"
            : "the paraboloid's axis passes through this dish, " +
                  LengthText(-result->clearance, result->unit, sep) + u + " above its bottom edge";
    return "Note: " + where +
           ", which this calculation does not model (it puts the vertex on the bottom edge). "
           "Taken as a section of a paraboloid, the dish has a focal length of " +
           LengthText(result->focalLength, result->unit, sep) + u + ".";
}

} // namespace quorvane::offsetdish
