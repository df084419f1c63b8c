// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sun traced through the dish as it will be built. A request names the
// dish, how it is built, the sun and the receiver; TraceSun checks it and
// returns what reached the receiver, or the refusal of the first field at
// fault. The rays are drawn in fixed blocks, each with a generator seeded
// from the seed and the block's number, and shared out to every core: a
// seed gives the same figures whatever the number of threads.
//
// Geometry: the dish's axis is z, its vertex at the origin; the receiver's
// plane is the focal plane moved by `receiverOffset` (away from the dish
// when positive). A receiver of height 0 is a flat disc facing the dish; a
// taller one is a pot (a cylinder) standing on that plane, taking light on
// its bottom and its side. Sunlight the receiver shades from the dish is
// counted as blocked. Reflected light falls on the receiver or misses it.
#include <atomic>
#include <cstdint>
#include <vector>

#include "core/Length.h"
#include "core/Refusal.h"
#include "performance/SolarSpot.h"

namespace quorvane::solartrace {

enum class Build { Smooth, Segments, ChordPetals, Gores };
enum class SunModel { Pillbox, Circumsolar };

// "smooth", "segments", "chord-petals", "gores"; and back (false: unknown).
const char* BuildName(Build build);
bool BuildFromName(const std::string& name, Build& build);

struct TraceRequest {
    Length diameter{1000, LengthUnit::Millimetre};
    Length focalLength{400, LengthUnit::Millimetre};
    Build build = Build::Smooth;
    int count = 16;            // segments across the dish, or petals
    int ribs = 16;             // ribs carrying the segments
    double slopeErrorMrad = 0; // standard deviation of the surface slope, per axis
    SunModel sun = SunModel::Pillbox;
    double circumsolarRatio = 0.1;
    double trackingErrorMrad = 0; // the dish's axis off the sun's centre
    double reflectivity = 0.85;
    // 0: the spot the budget gives (the rim's image plus one facet's width).
    Length receiverDiameter{0, LengthUnit::Millimetre};
    Length receiverHeight{0, LengthUnit::Millimetre}; // 0: a flat disc
    Length receiverOffset{0, LengthUnit::Millimetre};
    int rays = 200000;
    std::uint64_t seed = 1;
    double irradiance = 700; // direct normal irradiance, W/m^2
    int threads = 0;         // 0: every core
    int fluxCells = 81;      // cells along each side of the flux map
    int curvePoints = 50;    // steps of the intercept curve

    // Optional, for a window: cancel asks the trace to stop (it then returns
    // the refusal "The trace was cancelled."); raysDone counts finished rays.
    const std::atomic<bool>* cancel = nullptr;
    std::atomic<long long>* raysDone = nullptr;
};

struct CurvePoint {
    double diameter = 0; // mm
    double fraction = 0; // of the reflected energy
};

// Concentration (suns) on a square grid centred on the axis in the
// receiver's plane, rows from +y down to -y, columns from -x to +x.
struct FluxMap {
    int cells = 0;
    double side = 0; // mm
    std::vector<double> suns;
    double At(int row, int column) const {
        return suns[static_cast<std::size_t>(row) * cells + column];
    }
};

struct TraceResult {
    // Every ray is counted once: rays = offDish + blocked + reflected, and
    // reflected = hits + misses.
    long long rays = 0;
    long long offDish = 0; // through the aperture circle but beside the reflector
    long long blocked = 0; // shaded by the receiver
    long long reflected = 0;
    long long hits = 0; // reflected onto the receiver
    long long misses = 0;
    std::uint64_t randomDraws = 0;

    double receiverDiameter = 0; // mm, as traced
    double intercept = 0;        // hits / reflected
    std::vector<CurvePoint> interceptCurve;
    // The diameters (mm) of the circles about the axis in the receiver's
    // plane holding 50, 90 and 95 % of the reflected energy (infinite when
    // that much never crosses the plane).
    double diameter50 = 0, diameter90 = 0, diameter95 = 0;
    double farthest = 0;          // mm: the largest distance from the axis of a crossing
    double peakConcentration = 0; // suns, the brightest 3 x 3 cells of the flux map
    double meanConcentration = 0; // suns, power on the receiver over its disc's area
    double apertureArea = 0;      // m^2, the circle the rays were drawn on
    double powerW = 0;            // on the receiver
    double reflectedPowerW = 0;
    FluxMap fluxMap;
    // The budget's figures for the same dish (largest concentration, image
    // sizes; the facet width of segments or petals).
    performance::SolarFigures theory;
};

Outcome<TraceResult> TraceSun(const TraceRequest& request);

// The budget's figures for the request's dish: the facet width is a
// segment's projected width (D / count) for segments, a petal's chord at
// the rim (D sin(pi / count)) for chord petals, none for the others. The
// dish must have passed the checks.
performance::SolarFigures BudgetFigures(const TraceRequest& request);

// The receiver's diameter as traced, mm: the typed one, or the budget's spot.
double ReceiverDiameterMm(const TraceRequest& request);

// The checks alone (TraceSun runs them first).
std::optional<Refusal> CheckTraceRequest(const TraceRequest& request);

} // namespace quorvane::solartrace
