// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checks of a trace request: every field in the order the window shows
// them, each refusal with its limits.
#include <cmath>
#include <string>

#include "core/NumberText.h"
#include "solartrace/SolarTrace.h"
#include "solartrace/Sunshape.h"

namespace quorvane::solartrace {

namespace {

std::string Number(double value) {
    return SignificantDigitsText(value, 10, '.');
}

Refusal Outside(const std::string& field, const std::string& what, double lowest, double highest,
                const std::string& unit = "") {
    const std::string tail = unit.empty() ? "" : " " + unit;
    return {field,
            "The " + what + " must be from " + Number(lowest) + tail + " to " + Number(highest) +
                tail + ".",
            lowest, highest};
}

bool Within(double value, double lowest, double highest) {
    return std::isfinite(value) && value >= lowest && value <= highest;
}

} // namespace

const char* BuildName(Build build) {
    switch (build) {
    case Build::Smooth:
        return "smooth";
    case Build::Segments:
        return "segments";
    case Build::ChordPetals:
        return "chord-petals";
    case Build::Gores:
        return "gores";
    }
    return "";
}

bool BuildFromName(const std::string& name, Build& build) {
    for (Build b : {Build::Smooth, Build::Segments, Build::ChordPetals, Build::Gores})
        if (name == BuildName(b)) {
            build = b;
            return true;
        }
    return false;
}

std::optional<Refusal> CheckTraceRequest(const TraceRequest& r) {
    const double d = r.diameter.Millimetres();
    const double f = r.focalLength.Millimetres();
    if (!std::isfinite(d) || d <= 0)
        return Refusal{"diameter", "The diameter must be greater than 0.", 0.0, std::nullopt};
    if (!std::isfinite(f) || f / d <= 0.25)
        return Refusal{"focal_length",
                       "The f/D must be greater than 0.25 for the trace: a deeper dish's rim "
                       "sees the focus at 90 degrees or more.",
                       0.25 * d, std::nullopt};
    if (r.build == Build::Segments && (r.count < 2 || r.count > 2000))
        return Outside("count", "segment count", 2, 2000);
    if ((r.build == Build::ChordPetals || r.build == Build::Gores) &&
        (r.count < 3 || r.count > 360))
        return Outside("count", "petal count", 3, 360);
    if (r.build == Build::Segments && (r.ribs < 3 || r.ribs > 360))
        return Outside("ribs", "rib count", 3, 360);
    if (!Within(r.slopeErrorMrad, 0, 100))
        return Outside("slope_error", "slope error", 0, 100, "mrad");
    if (r.sun == SunModel::Circumsolar &&
        !Within(r.circumsolarRatio, kLeastCircumsolarRatio, kMostCircumsolarRatio))
        return Outside("csr", "circumsolar ratio", kLeastCircumsolarRatio, kMostCircumsolarRatio);
    if (!Within(r.trackingErrorMrad, 0, 100))
        return Outside("tracking_error", "tracking error", 0, 100, "mrad");
    if (!std::isfinite(r.reflectivity) || r.reflectivity <= 0 || r.reflectivity > 1)
        return Refusal{"reflectivity", "The reflectivity must be greater than 0 and at most 1.",
                       0.0, 1.0};
    const double unit = MillimetresPer(r.receiverDiameter.unit);
    const double receiver = r.receiverDiameter.Millimetres();
    if (!std::isfinite(receiver) || receiver < 0 || receiver > d)
        return Refusal{"receiver_diameter",
                       "The receiver diameter must be from 0 (the theoretical spot) to the "
                       "dish's diameter.",
                       0.0, d / unit};
    const double traced = ReceiverDiameterMm(r);
    const double height = r.receiverHeight.Millimetres();
    if (!std::isfinite(height) || height < 0 || height > d)
        return Refusal{"receiver_height",
                       "The receiver height must be from 0 to the dish's diameter.", 0.0,
                       d / MillimetresPer(r.receiverHeight.unit)};
    const double offset = r.receiverOffset.Millimetres();
    const double offsetUnit = MillimetresPer(r.receiverOffset.unit);
    if (!Within(offset, -f / 2, f / 2))
        return Outside("receiver_offset", "receiver offset", -f / 2 / offsetUnit,
                       f / 2 / offsetUnit, LengthUnitSymbol(r.receiverOffset.unit));
    // The receiver's edge must stay clear of the dish under it.
    if ((traced / 2) * (traced / 2) / (4 * f) >= f + offset)
        return Refusal{"receiver_offset",
                       "The receiver must stay above the dish: move it away from the dish or "
                       "make it smaller.",
                       std::nullopt, std::nullopt};
    if (r.rays < 1000 || r.rays > 20000000)
        return Outside("rays", "number of rays", 1000, 20000000);
    if (!std::isfinite(r.irradiance) || r.irradiance <= 0 || r.irradiance > 2000)
        return Refusal{"irradiance",
                       "The direct irradiance must be greater than 0 and at most 2000 W/m2.", 0.0,
                       2000.0};
    if (r.threads < 0 || r.threads > 256)
        return Outside("threads", "number of threads", 0, 256);
    if (r.fluxCells < 3 || r.fluxCells > 1001)
        return Outside("flux_cells", "number of flux map cells", 3, 1001);
    if (r.curvePoints < 2 || r.curvePoints > 1000)
        return Outside("curve_points", "number of intercept curve points", 2, 1000);
    return std::nullopt;
}

} // namespace quorvane::solartrace
