// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "templates/TemplateResults.h"

#include <algorithm>
#include <cmath>

#include "core/NumberText.h"

namespace quorvane::templates {

PageTiling TileDrawing(const TemplateDrawing& drawing, const TilingOptions& options) {
    const Rect b = drawing.Bounds();
    const double mm = drawing.MillimetresPerUnit();
    return TilePart({b.x * mm, b.y * mm, b.width * mm, b.height * mm}, options);
}

PetalResults CalculatePetals(const Dish& dish, const PetalOptions& options, LengthUnit unit,
                             const TilingOptions& tiling, char separator) {
    PetalResults res;
    res.dish = dish;
    res.unit = unit;
    res.options = options;
    CheckPetalOptions(dish, options);
    if (options.method == PetalMethod::Flower) {
        res.flower = MakeFlower(dish, options);
        res.stations = res.flower->stations;
        res.length = res.flower->radius - ArcLength(dish, options.hub);
        res.rimHalfWidth = res.stations.back().halfWidth;
        res.widestWidth = 2 * res.flower->radius;
        res.rimFractionKept = res.flower->rimFractionKept;
        res.seamLength = res.flower->seamLength;
        res.meridianLength = res.flower->meridianLength;
        res.drawing = DrawFlower(dish, *res.flower, unit, separator);
    } else {
        res.petal = MakePetal(dish, options);
        res.stations = res.petal->stations;
        res.length = res.petal->length;
        res.rimHalfWidth = res.petal->rimHalfWidth;
        res.widestWidth = res.petal->widestWidth;
        res.seamLength = res.petal->seamLength;
        res.meridianLength = res.petal->meridianLength;
        res.drawing = DrawPetal(dish, *res.petal, unit, separator);
    }
    if (options.method == PetalMethod::Chord)
        res.deviation = ChordPetalDeviation(dish, options.count, options.hub);
    res.tiling = TileDrawing(res.drawing, tiling);
    return res;
}

std::string PetalFitWarning(const PetalResults& r, char separator) {
    if (!(r.meridianLength > 0))
        return {};
    const double edges = r.seamLength / r.meridianLength - 1;
    // A chord strip's centre line lies behind the dish, shorter by design.
    const bool bentAlongCentre =
        r.options.method == PetalMethod::Gore || r.options.method == PetalMethod::Cone;
    const double centre = bentAlongCentre ? r.length / r.meridianLength - 1 : 0;
    const bool edgesWorse = std::abs(edges) >= std::abs(centre);
    const double off = edgesWorse ? edges : centre;
    if (std::abs(off) <= kPetalFitTolerance)
        return {};
    const bool flower = r.options.method == PetalMethod::Flower;
    return std::string("Warning: the ") +
           (flower       ? "wedges' edges are "
            : edgesWorse ? "petals' edges are "
                         : "petals' centre lines are ") +
           FormatFixed00(100 * std::abs(off), separator) + " % " +
           (off > 0 ? "longer" : "shorter") + " than the dish's meridian; " +
           (flower ? "more wedges fit better." : "more petals or chord strips fit better.");
}

RibResults CalculateRib(const Dish& dish, RibOptions options,
                        const std::vector<double>& segmentRadii, LengthUnit unit,
                        const TilingOptions& tiling, char separator) {
    RibResults res;
    res.dish = dish;
    res.unit = unit;
    // One tick per end point on the rib's side of the axis.
    options.tickRadii.clear();
    options.tickRadii.reserve(segmentRadii.size());
    for (double x : segmentRadii)
        options.tickRadii.push_back(std::abs(x));
    std::sort(options.tickRadii.begin(), options.tickRadii.end());
    // The two sides' end points meet in one radius; summed in metres or
    // inches they can differ in the last bit (0.15 and 0.14999999999999997).
    const double same = 1e-9 * (options.tickRadii.empty() ? 0 : options.tickRadii.back());
    options.tickRadii.erase(std::unique(options.tickRadii.begin(), options.tickRadii.end(),
                                        [same](double a, double b) { return b - a <= same; }),
                            options.tickRadii.end());
    res.rib = MakeRib(dish, options, unit, separator);
    res.segments = segmentRadii.empty() ? 0 : static_cast<int>(segmentRadii.size()) - 1;
    res.segmentDeviation = SegmentDeviation(dish, segmentRadii);
    res.drawing = DrawRib(dish, res.rib, unit, separator);
    res.tiling = TileDrawing(res.drawing, tiling);
    return res;
}

} // namespace quorvane::templates
