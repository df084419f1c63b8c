// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Everything a window, the command line or a writer needs about one set of
// templates, computed in one call: the part, its drawing, its accuracy and
// how it tiles over pages. A window calls CalculatePetals or CalculateRib
// after a successful Calculate and shows the figures and the drawing; the
// writers take the same value.
#include <optional>
#include <string>
#include <vector>

#include "templates/PageTiling.h"
#include "templates/SurfaceAccuracy.h"
#include "templates/TemplateDrawing.h"

namespace quorvane::templates {

struct PetalResults {
    Dish dish;
    LengthUnit unit = LengthUnit::Millimetre;
    PetalOptions options;
    std::optional<PetalPattern> petal;   // gore, chord, cone
    std::optional<FlowerPattern> flower; // the one-piece pattern
    std::vector<PetalStation> stations;
    double length = 0;       // petal length (flower: the flat disc's radius less the hub's)
    double rimHalfWidth = 0; // flower: half the rim arc each petal keeps
    double widestWidth = 0;  // across the cut outline
    // Each flat edge (the one-piece pattern: each wedge's edge) and the
    // dish's meridian it is joined along.
    double seamLength = 0;
    double meridianLength = 0;
    std::optional<double> rimFractionKept; // flower only
    std::optional<Deviation> deviation;    // chord petals only
    TemplateDrawing drawing;
    PageTiling tiling;
};

// Raises TemplateError for options it refuses.
PetalResults CalculatePetals(const Dish& dish, const PetalOptions& options, LengthUnit unit,
                             const TilingOptions& tiling, char separator);

// How far a petal's lines may differ from the meridian's length before the
// choice is warned about: 1 %.
inline constexpr double kPetalFitTolerance = 0.01;

// The warning for petals whose flat edges, or whose centre line where the
// petal is bent onto the dish along it (gores and cones), differ from the
// meridian by more than kPetalFitTolerance; empty when they fit. Numbers
// use `separator` as the decimal separator.
std::string PetalFitWarning(const PetalResults& results, char separator);

struct RibResults {
    Dish dish;
    LengthUnit unit = LengthUnit::Millimetre;
    RibPattern rib;
    // The straight segments of the main calculation (their end radii are the
    // rib's ticks), turned about the axis.
    int segments = 0;
    Deviation segmentDeviation;
    TemplateDrawing drawing;
    PageTiling tiling;
};

// `segmentRadii` are the x values of the main calculation's table, in order.
RibResults CalculateRib(const Dish& dish, RibOptions options,
                        const std::vector<double>& segmentRadii, LengthUnit unit,
                        const TilingOptions& tiling, char separator);

// The tiling of a drawing at true size.
PageTiling TileDrawing(const TemplateDrawing& drawing, const TilingOptions& options);

} // namespace quorvane::templates
