// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "offsetdish/OffsetDish.h"

#include <cmath>

#include "performance/PerformanceInputs.h"
#include "templates/DishRequest.h"

namespace quorvane::offsetdish {

namespace {

constexpr double kPi = 3.14159265358979323846;

double Degrees(double radians) {
    return radians * 180.0 / kPi;
}

bool Positive(double v) {
    return std::isfinite(v) && v > 0;
}

std::string Size(double value, char sep) {
    return performance::ShortNumber(value, 6, sep);
}

std::optional<Refusal> CheckMeasurements(const OffsetDishRequest& r, char sep) {
    const char* unit = LengthUnitSymbol(r.unit);
    if (!Positive(r.width.value))
        return Refusal{"width", "The width (small axis) must be greater than 0.", 0.0, {}};
    if (!Positive(r.height.value))
        return Refusal{"height", "The height (large axis) must be greater than 0.", 0.0, {}};
    if (!Positive(r.depth.value))
        return Refusal{"depth", "The depth must be greater than 0.", 0.0, {}};
    // The largest length of every Tools dish, in the unit typed.
    const struct {
        const char* field;
        const char* what;
        const Length& length;
    } limited[] = {{"width", "width (small axis)", r.width},
                   {"height", "height (large axis)", r.height},
                   {"depth", "depth", r.depth}};
    for (const auto& l : limited)
        if (auto refusal = templates::CheckLengthLimit(l.length, l.field, l.what, sep)) {
            refusal->lowest = 0.0;
            return refusal;
        }
    const double height = r.height.In(r.unit);
    if (r.width.In(r.unit) > height)
        return Refusal{"width",
                       "The width (small axis) cannot be larger than the height (large axis), " +
                           Size(height, sep) + " " + unit +
                           ": the large axis is the one across the widest part of the rim.",
                       0.0, height};
    if (r.deepest) {
        const double deepest = r.deepest->In(r.unit);
        if (!std::isfinite(deepest) || deepest < 0 || deepest > height)
            return Refusal{"deepest",
                           "The deepest point lies on the large axis: its distance from the "
                           "bottom edge must be from 0 to the height, " +
                               Size(height, sep) + " " + unit + ".",
                           0.0, height};
    }
    return std::nullopt;
}

std::string FieldName(const performance::Field& field) {
    if (field == performance::field::kFrequency)
        return "frequency";
    if (field == performance::field::kFeedExponent || field == performance::field::kEdgeTaper ||
        field == performance::field::kTaperAngle)
        return field;
    return "depth"; // the dish itself: only an extreme depth reaches here
}

// The antenna budget of the centred dish as wide as the aperture whose f/D
// is the equivalent one, for the feed asked for and for the best one.
Outcome<OffsetDishGain> GainFor(const OffsetDishRequest& r, const OffsetDishResult& dish,
                                char sep) {
    performance::BudgetInputs in;
    in.diameter = dish.width;
    in.focalLength = dish.equivalentFOverD * dish.width;
    in.unit = dish.unit;
    in.frequencyMhz = *r.frequencyMhz;
    in.feed = r.feed;
    in.feedExponent = r.feedExponent;
    in.feedTaperDb = r.feedTaperDb;
    in.feedTaperAngle = r.feedTaperAngle;
    auto chosen = performance::CalculateBudget(in, sep);
    if (!chosen)
        return Refusal{FieldName(chosen.Why().field), chosen.Why().message, {}, {}};
    OffsetDishGain gain;
    gain.chosen = std::move(chosen.Result());
    const performance::DishBudget& b = gain.chosen;
    gain.bestFeedN = b.best.n;
    gain.bestApertureEfficiency = b.best.aperture;
    gain.bestGainDbi = performance::GainDbi(b.best.aperture, in.diameter, b.wavelength);
    return gain;
}

} // namespace

Outcome<OffsetDishResult> CalculateOffsetDish(const OffsetDishRequest& request, char separator) {
    if (auto refusal = CheckMeasurements(request, separator))
        return *refusal;
    OffsetDishResult out;
    out.request = request;
    out.unit = request.unit;
    const double W = request.width.In(out.unit);
    const double H = request.height.In(out.unit);
    const double d = request.depth.In(out.unit);
    out.width = W;
    out.height = H;
    out.depth = d;

    // The rim leans at the tilt to the axis, so that its height seen along
    // the axis shrinks to its width. (H - W)(H + W) keeps the small
    // difference of nearly equal axes exact.
    const double along = std::sqrt((H - W) * (H + W)); // the rim's extent along the axis
    const double cotTilt = along / W;
    out.rimTilt = Degrees(std::asin(W / H));
    // The deepest point lies where the surface runs parallel to the
    // straightedge: halfway across the width, W^2 / 16f below the chord along
    // the axis, which is d = W^3 / (16 f H) square to it.
    out.focalLength = W * W * W / (16.0 * d * H);
    const double f = out.focalLength;
    // The chord rises by `along` over the width: W (2c + W) / 4f.
    out.clearance = 2.0 * f * cotTilt - W / 2.0;
    const double c = out.clearance;
    const double top = c + W; // the top edge's distance from the axis
    out.parentDiameter = 2.0 * top;
    out.parentFOverD = f / out.parentDiameter;
    // A point at distance r from the axis is f + r^2 / 4f from the focus, at
    // 2 atan(r / 2f) from the axis.
    auto fromFocus = [f](double r) { return f + r * r / (4.0 * f); };
    auto angle = [f](double r) { return Degrees(2.0 * std::atan(r / (2.0 * f))); };
    out.focusToBottomEdge = fromFocus(c);
    out.focusToTopEdge = fromFocus(top);
    out.lowerEdgeAngle = angle(c);
    out.upperEdgeAngle = angle(top);
    out.rimHalfAngle = (out.upperEdgeAngle - out.lowerEdgeAngle) / 2.0;
    out.aimBisectorAngle = (out.upperEdgeAngle + out.lowerEdgeAngle) / 2.0;
    out.aimCentreAngle = angle(c + W / 2.0);
    out.equivalentFOverD = 1.0 / (4.0 * std::tan(out.rimHalfAngle * kPi / 360.0));
    out.mountTilt = 90.0 - out.rimTilt;
    // The foot of the deepest point on the straightedge: half the height,
    // less the depth's lean along the chord.
    out.deepestPointExpected = H / 2.0 - d * cotTilt;

    for (double v : {f, c, out.parentDiameter, out.focusToBottomEdge, out.focusToTopEdge,
                     out.equivalentFOverD, out.deepestPointExpected})
        if (!std::isfinite(v) || !(f > 0))
            return Refusal{"depth",
                           "These measurements give no dish whose figures fit in a number: "
                           "check the width, the height and the depth.",
                           {},
                           {}};

    if (request.deepest) {
        DeepestPointCheck check;
        check.measured = request.deepest->In(out.unit);
        check.expected = out.deepestPointExpected;
        check.off = check.measured - check.expected;
        check.share = std::abs(check.off) / H;
        check.verdict = check.share <= kDeepestPointAgrees ? DeepestPointVerdict::Agrees
                        : check.share <= kDeepestPointMeasureAgain
                            ? DeepestPointVerdict::MeasureAgain
                            : DeepestPointVerdict::NotASection;
        out.deepestCheck = check;
    }

    if (request.frequencyMhz) {
        auto gain = GainFor(request, out, separator);
        if (gain.Refused())
            return gain.Why();
        out.warnings = gain->chosen.warnings;
        out.gain = std::move(gain.Result());
    }
    return out;
}

bool VertexClearlyOffBottomEdge(const OffsetDishResult& result) {
    return std::abs(result.clearance) > kClearlyOffTheEdge * result.width;
}

} // namespace quorvane::offsetdish
