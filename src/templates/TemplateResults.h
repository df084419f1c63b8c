// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Everything a window, the command line or a writer needs about one set of
// templates, computed in one call: the part, its drawing, its accuracy and
// how it tiles over pages. A window calls CalculatePetals or CalculateRib
// after a successful Calculate and shows the figures and the drawing; the
// writers take the same value.
#include <optional>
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
    std::optional<double> rimFractionKept; // flower only
    std::optional<Deviation> deviation;    // chord petals only
    TemplateDrawing drawing;
    PageTiling tiling;
};

// Raises TemplateError for options it refuses.
PetalResults CalculatePetals(const Dish& dish, const PetalOptions& options, LengthUnit unit,
                             const TilingOptions& tiling, char separator);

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
