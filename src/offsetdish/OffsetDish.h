// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The geometry of any offset dish from what its owner can measure: the
// rim's width (small axis) and height (large axis), and the depth at the
// deepest point below a straightedge laid along the large axis. The rim of an
// offset dish is a plane section of its parent paraboloid, so the rim seen
// along the axis is a circle as wide as the dish, and the three measurements
// fix the paraboloid, the clearance between its axis and the dish's bottom
// edge, the focus and where the feed must point. With a frequency, the gain
// follows from the feed's illumination of the centred dish that needs the
// same feed.
#include <optional>
#include <string>
#include <vector>

#include "core/Length.h"
#include "core/Refusal.h"
#include "performance/DishBudget.h"

namespace quorvane::offsetdish {

struct OffsetDishRequest {
    Length width;  // small axis of the rim
    Length height; // large axis of the rim
    Length depth;  // at the deepest point, square to a straightedge along the large axis
    // Where the deepest point lies, from the bottom edge along the straightedge;
    // only checked against the geometry.
    std::optional<Length> deepest;
    LengthUnit unit = LengthUnit::Millimetre; // the unit of the results
    std::optional<double> frequencyMhz;       // the gain figures need one
    performance::FeedChoice feed = performance::FeedChoice::Best;
    double feedExponent = 2;    // FeedChoice::Exponent
    double feedTaperDb = -10;   // FeedChoice::TaperAtAngle: this far down ...
    double feedTaperAngle = 60; // ... this many degrees off the feed's axis
};

// How the typed deepest point compares with where the geometry puts it.
enum class DeepestPointVerdict {
    Agrees,       // within what a straightedge and a rule find
    MeasureAgain, // more than careful measuring is off
    NotASection,  // too far for a measuring error
};

// Shares of the height that separate the verdicts. The bottom of a dish is
// flat, so its deepest point is hard to place: 0.5 mm of uncertainty in the
// depth of a 90 mm deep dish moves it by about 4% of the height.
inline constexpr double kDeepestPointAgrees = 0.05;
inline constexpr double kDeepestPointMeasureAgain = 0.15;

struct DeepestPointCheck {
    double measured = 0; // in the result unit
    double expected = 0;
    double off = 0;   // measured - expected
    double share = 0; // |off| / height
    DeepestPointVerdict verdict = DeepestPointVerdict::Agrees;
};

// The antenna figures at a frequency: the projected aperture (a circle of
// the dish's width) lit by the feed as the centred dish of the equivalent
// f/D is lit by it, the feed aimed along the rim cone's bisector.
struct OffsetDishGain {
    performance::DishBudget chosen; // the feed asked for
    double bestFeedN = 0;
    double bestApertureEfficiency = 0;
    double bestGainDbi = 0;
};

// Lengths in `unit`, angles in degrees measured at the focus from the
// paraboloid's axis (towards the vertex); the lower edge's angle is negative
// when the axis passes through the dish.
struct OffsetDishResult {
    OffsetDishRequest request;
    LengthUnit unit = LengthUnit::Millimetre;
    double width = 0, height = 0, depth = 0; // the measurements in `unit`
    double focalLength = 0;
    double clearance = 0; // from the axis to the bottom edge; negative: the axis crosses the dish
    double rimTilt = 0;   // between the large axis and the paraboloid's axis: sin = width / height
    double parentDiameter = 0; // the smallest centred paraboloid holding the dish
    double parentFOverD = 0;
    double focusToBottomEdge = 0;
    double focusToTopEdge = 0;
    double lowerEdgeAngle = 0;
    double upperEdgeAngle = 0;
    double rimHalfAngle = 0;     // of the cone from the focus to the rim
    double aimCentreAngle = 0;   // the ray to the middle of the rim seen along the axis
    double aimBisectorAngle = 0; // the rim cone's axis
    double equivalentFOverD = 0; // the centred dish whose rim half-angle is the same
    double mountTilt = 0; // the large axis's lean from the vertical, top edge forward, beam level
    double deepestPointExpected = 0; // from the bottom edge along the large axis
    std::optional<DeepestPointCheck> deepestCheck;
    std::optional<OffsetDishGain> gain;
    std::vector<std::string> warnings;
};

// The figures, or the refusal of the first field out of range.
Outcome<OffsetDishResult> CalculateOffsetDish(const OffsetDishRequest& request,
                                              char separator = '.');

// The clearance beyond which a dish is clearly not one whose vertex lies on
// its bottom edge, as a share of its width.
inline constexpr double kClearlyOffTheEdge = 0.05;

// True when the geometry puts the paraboloid's vertex clearly away from the
// dish's bottom edge (either way).
bool VertexClearlyOffBottomEdge(const OffsetDishResult& result);

} // namespace quorvane::offsetdish
