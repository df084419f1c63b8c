// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "performance/SolarSpot.h"

#include <cmath>

#include "performance/Illumination.h"

namespace quorvane::performance {

Outcome<SolarFigures> CalculateSolar(const SolarInputs& in, char sep) {
    if (!std::isfinite(in.diameter) || in.diameter <= 0)
        return Refuse(field::kDiameter, "The diameter must be greater than 0.");
    if (!std::isfinite(in.focalLength) || in.focalLength <= 0)
        return Refuse(field::kFocalRatio, "The f/D must be greater than 0.");
    if (in.focalLength / in.diameter <= kSmallestFeedFOverD)
        return Refuse(
            field::kFocalRatio,
            "The f/D must be greater than " + ShortNumber(kSmallestFeedFOverD, 2, sep) +
                " for the focal spot: a deeper dish's rim sees the focus at 90 degrees or more, "
                "where the rim's image has no bound.");
    if (!std::isfinite(in.facetWidth) || in.facetWidth < 0 || in.facetWidth > in.diameter)
        return Refuse(field::kFacetWidth, "The facet width must be from 0 to the diameter.", 0.0,
                      in.diameter);
    SolarFigures out;
    out.inputs = in;
    const double f = in.focalLength;
    const double psi = RadiansFromDegrees(RimHalfAngle(f / in.diameter));
    out.rimAngle = DegreesFromRadians(psi);
    const double halfCos = std::cos(psi / 2.0);
    out.rimDistance = f / (halfCos * halfCos);
    out.imageVertex = 2.0 * f * kSunHalfAngle;
    out.imageRim = 2.0 * out.rimDistance * kSunHalfAngle / std::cos(psi);
    const double sunSine = std::sin(kSunHalfAngle);
    const double limit = 4.0 * sunSine * sunSine;
    const double doubled = std::sin(2.0 * psi);
    out.maxConcentration = doubled * doubled / limit;
    out.maxConcentration45 = 1.0 / limit;
    out.concentrationShare = out.maxConcentration / out.maxConcentration45;
    out.spotWithFacets = in.facetWidth + out.imageRim;
    for (const double figure : {out.rimAngle, out.rimDistance, out.imageVertex, out.imageRim,
                                out.maxConcentration, out.concentrationShare, out.spotWithFacets})
        if (!std::isfinite(figure))
            return Refuse(field::kNone, "These inputs give no finite figures for the focal spot.");
    return out;
}

} // namespace quorvane::performance
