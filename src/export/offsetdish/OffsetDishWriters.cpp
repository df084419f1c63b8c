// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/offsetdish/OffsetDishWriters.h"
#include "core/LabelledLine.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "offsetdish/OffsetDishTexts.h"
#include "performance/PerformanceInputs.h"

namespace quorvane::offsetdish {

namespace {

using Json = nlohmann::ordered_json;

// "label ........ value unit": labels padded to one column.
constexpr size_t kLabelWidth = 38;

void Line(std::ostream& out, const std::string& label, const std::string& value,
          const std::string& unit = "") {
    WriteLabelledLine(out, kLabelWidth, label, value, unit);
}

std::string UnitOf(const FigureRow& row, LengthUnit unit) {
    switch (row.kind) {
    case FigureKind::Length:
        return LengthUnitSymbol(unit);
    case FigureKind::Angle:
        return "deg";
    default:
        break;
    }
    return {};
}

const char* FeedName(performance::FeedChoice choice) {
    switch (choice) {
    case performance::FeedChoice::Best:
        return "best";
    case performance::FeedChoice::Exponent:
        return "n";
    case performance::FeedChoice::TaperAtAngle:
        return "taper";
    }
    return "best";
}

const char* VerdictName(DeepestPointVerdict verdict) {
    switch (verdict) {
    case DeepestPointVerdict::Agrees:
        return "agrees";
    case DeepestPointVerdict::MeasureAgain:
        return "measure_again";
    case DeepestPointVerdict::NotASection:
        return "not_a_section";
    }
    return "agrees";
}

} // namespace

void WriteOffsetDishText(std::ostream& out, const OffsetDishResult& r, char sep) {
    const std::string unit = LengthUnitSymbol(r.unit);
    Line(out, "Width (small axis)", performance::ShortNumber(r.width, 6, sep), unit);
    Line(out, "Height (large axis)", performance::ShortNumber(r.height, 6, sep), unit);
    Line(out, "Depth at the deepest point", performance::ShortNumber(r.depth, 6, sep), unit);
    out << "\n";
    for (const FigureRow& row : GeometryRows(r))
        Line(out, row.name, ValueText(row, r.unit, sep), UnitOf(row, r.unit));
    const auto gain = GainRows(r, sep);
    if (!gain.empty()) {
        out << "\n";
        for (const FigureRow& row : gain)
            Line(out, row.name, ValueText(row, r.unit, sep), UnitOf(row, r.unit));
    }
    const auto remarks = Remarks(r, sep);
    if (!remarks.empty())
        out << "\n";
    for (const std::string& remark : remarks)
        out << remark << "\n";
}

void WriteOffsetDishJson(std::ostream& out, const OffsetDishResult& r) {
    Json j;
    j["unit"] = LengthUnitSymbol(r.unit);
    j["width"] = r.width;
    j["height"] = r.height;
    j["depth"] = r.depth;
    for (const FigureRow& row : GeometryRows(r))
        j[row.key] = row.value;
    if (r.deepestCheck) {
        j["deepest_point_measured"] = r.deepestCheck->measured;
        j["deepest_point_off"] = r.deepestCheck->off;
        j["deepest_point_share_of_height"] = r.deepestCheck->share;
        j["deepest_point_verdict"] = VerdictName(r.deepestCheck->verdict);
    }
    j["vertex_clearly_off_bottom_edge"] = VertexClearlyOffBottomEdge(r);
    if (r.gain) {
        const performance::DishBudget& b = r.gain->chosen;
        j["frequency_mhz"] = b.inputs.frequencyMhz;
        j["wavelength"] = b.wavelength;
        j["feed"] = FeedName(b.inputs.feed);
        j["feed_n"] = b.feed.n;
        j["edge_taper_db"] = b.feed.edgeTaperDb;
        j["spillover_efficiency"] = b.feed.spillover;
        j["taper_efficiency"] = b.feed.taper;
        j["aperture_efficiency"] = b.feed.aperture;
        j["gain_dbi"] = b.gainDbi;
        j["best_feed_n"] = r.gain->bestFeedN;
        j["best_aperture_efficiency"] = r.gain->bestApertureEfficiency;
        j["best_gain_dbi"] = r.gain->bestGainDbi;
    }
    j["warnings"] = r.warnings;
    out << j.dump(2) << "\n";
}

} // namespace quorvane::offsetdish
