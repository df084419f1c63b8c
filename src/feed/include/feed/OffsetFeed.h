// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The offset-feed calculation: from the frequency and four measurements of
// an oval offset dish (large and small axis of the rim, depth at the deepest
// point, and that point's distance from the bottom edge) a one-dimensional
// search on the tilt of the rim finds the parent parabola whose vertex lies
// on the bottom edge and which passes through the deepest point and the top
// edge; the feed figures follow from it.
#include <optional>
#include <string>

#include "feed/FeedInputCheck.h"

namespace quorvane::feed {

// The five typed boxes, in the order of their checks.
enum OffsetBox {
    kOffsetFrequency = 0,
    kOffsetLargeAxis = 1,
    kOffsetSmallAxis = 2,
    kOffsetDepth = 3,
    kOffsetDeepestPosition = 4,
};

struct OffsetTexts {
    std::string frequency;
    std::string largeAxis;
    std::string smallAxis;
    std::string depth;
    std::string deepestPosition; // distance of the deepest point from the bottom edge
};

// The numeric checks and the comparison of the axes, in order; nullopt when
// all pass.
std::optional<FeedMessage> CheckOffsetTexts(const OffsetTexts& texts, char separator);

// Appended to the description of an arithmetic failure.
inline constexpr const char* kOffsetVerifySuffix =
    "\r\n\r\nPlease Verify the Dimensions that are entered into this program.";

// The search's limits.
inline constexpr double kSearchStartFactor = 0.9;
inline constexpr double kSearchFirstStep = 0.05;
inline constexpr double kSearchTolerance = 0.01;
inline constexpr long kSearchIterationLimit = 150000;

enum class SearchStop { WithinTolerance, Unchanged, IterationLimit };

// The stop rules of the search; the defaults are the program's. Other values
// serve measurements only (a negative tolerance keeps the search climbing up
// to the iteration limit).
struct SearchLimits {
    double tolerance = kSearchTolerance;
    long iterationLimit = kSearchIterationLimit;
};

// Where the search ended. All lengths in millimetres, angles in radians.
struct OffsetSearch {
    double theta = 0;  // tilt of the large-axis chord against the parabola's axis
    double theta0 = 0; // arcsin(small / large)
    double step = 0;   // the step of the last iteration
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double focalLength = 0;
    double h = 0; // bottom edge below the vertex, across the axis
    double k = 0; // bottom edge behind the vertex, along the axis
    long iterations = 0;
    SearchStop stop = SearchStop::WithinTolerance;
};

// The search alone, on lengths in millimetres. Raises RuntimeError (without
// the suffix) on an arithmetic failure.
OffsetSearch SearchOffsetParabola(double largeAxis, double smallAxis, double depth,
                                  double deepestPosition, SearchLimits limits = {});

struct OffsetFeedValues {
    double frequency = 0;
    double wavelength = 0;
    double unitFactor = 1;
    std::string unitLabel = "mm"; // "mm" or "in"
    OffsetSearch search;
    double fullDiameter = 0;
    double psi1 = 0, rho1 = 0; // focus to bottom edge: angle from the axis, distance
    double psi2 = 0, rho2 = 0; // the same for the top edge
    double psiM = 0, rM = 0;   // the feed's aiming angle and the distance in that direction
    double psiL = 0, psiS = 0; // illumination angles on the large and the small axis
    double equivalentFOverD = 0;
    double rS = 0, attenuation = 0, taper = 0, beamwidth = 0;
    double gain50 = 0, gain60 = 0; // dBi
    std::string resultText;
};

// The computation on the typed values (lengths in the chosen unit). First
// clears `feedFOverD`, then sets it to the full parabola's f/D once known.
// An arithmetic failure raises RuntimeError whose description ends with
// kOffsetVerifySuffix.
OffsetFeedValues CalculateOffsetFeed(double frequency, double largeAxis, double smallAxis,
                                     double depth, double deepestPosition, bool inches,
                                     double& feedFOverD, char separator);

// The checks and the conversion of the texts, then the computation.
struct OffsetFeedOutcome {
    std::optional<FeedMessage> refusal;
    OffsetFeedValues values;
};
OffsetFeedOutcome RunOffsetFeed(const OffsetTexts& texts, bool inches, double& feedFOverD,
                                char separator);

// The three texts written into the illustration: the distance to the top
// edge, the distance to the bottom edge, and the lean of the large axis from
// the vertical.
struct OffsetAnnotationTexts {
    std::string topDistance;
    std::string bottomDistance;
    std::string lean;
};
OffsetAnnotationTexts MakeOffsetAnnotationTexts(const OffsetFeedValues& values, char separator);

} // namespace quorvane::feed
