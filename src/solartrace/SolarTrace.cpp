// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solartrace/SolarTrace.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <thread>

#include "RadialHistogram.h"
#include "Reflector.h"
#include "core/PlotTicks.h"
#include "solartrace/RayRandom.h"
#include "solartrace/Sunshape.h"

namespace quorvane::solartrace {

namespace {

constexpr long long kBlockRays = 8192;
constexpr double kPiTrace = 3.141592653589793;

// What the rays meet after the reflector: the receiver, in millimetres.
struct Receiver {
    double plane = 0; // height of its plane above the vertex
    double radius = 0;
    double height = 0; // 0: a disc

    // Does the incoming ray (the line through `o` along `d`) pass through
    // the receiver? It is above the dish, so it then shades it.
    bool Shades(Vec3 o, Vec3 d) const {
        // The crossing of the top's plane, o + t d with t = (top - o.z) / d.z,
        // scaled by d.z (no division).
        const double rise = plane + height - o.z;
        const double x = o.x * d.z + rise * d.x, y = o.y * d.z + rise * d.y;
        if (x * x + y * y <= radius * radius * d.z * d.z)
            return true;
        return height > 0 && MeetsSide(o, d);
    }

    // Does the line from o along d enter the side between plane and top?
    bool MeetsSide(Vec3 o, Vec3 d) const {
        const double a = d.x * d.x + d.y * d.y;
        const double b = o.x * d.x + o.y * d.y;
        const double c = o.x * o.x + o.y * o.y - radius * radius;
        const double disc = b * b - a * c;
        if (a <= 0 || disc < 0)
            return false;
        const double root = std::sqrt(disc);
        for (double t : {(-b - root) / a, (-b + root) / a}) {
            const double z = o.z + t * d.z;
            if (z >= plane && z <= plane + height)
                return true;
        }
        return false;
    }
};

// Where the reflected light is counted: the flux map's square grid and the
// distances from the axis, both in the receiver's plane.
struct Grid {
    int cells = 0;
    double half = 0;    // mm from the axis to the map's edge
    double perCell = 0; // cells per mm
};

// What one thread has counted.
struct alignas(64) Tally {
    long long offDish = 0, blocked = 0, reflected = 0, hits = 0, misses = 0;
    long long neverCrossed = 0; // reflected away from the receiver's plane
    std::uint64_t draws = 0;
    double farthest = 0;
    RadialHistogram squaredRadii;    // of the crossings, mm^2
    std::vector<std::uint32_t> flux; // rays per cell of the grid
    // The pilot keeps its crossings instead, to count them once the map's
    // size is known.
    struct Crossings {
        std::vector<float> squares, x, y;
    };
    Crossings* pilot = nullptr;
};

struct Setup {
    Reflector reflector;
    Sunshape sun;
    Receiver receiver;
    Grid grid;
    double apertureRadius = 0;
    double slope = 0; // radians
    double cosTrack = 1, sinTrack = 0;
    long long rays = 0;
    std::uint64_t seed = 0;
};

constexpr int kBatch = 256;

// The random numbers of a batch of rays: where each crosses the aperture
// circle (mm), its direction off the sun's centre (radians) and, with a slope
// error, the surface's tilts (radians) along two tangents.
struct RayDraws {
    alignas(64) double px[kBatch], py[kBatch], sunX[kBatch], sunY[kBatch];
    alignas(64) double tilt1[kBatch], tilt2[kBatch];
};

// Draws a batch's numbers first, so that the rejections (unpredictable
// branches) stay out of the loops that follow the rays.
void DrawBatch(const Setup& s, RayRandom& random, int batch, RayDraws& d) {
    // Points of the unit disc by rejection, kept without a branch: every
    // pair is written, and the count moves on only for one inside.
    auto discPoints = [&](double* xs, double* ys) {
        for (int n = 0; n < batch;) {
            const double x = random.Signed(), y = random.Signed();
            xs[n] = x;
            ys[n] = y;
            n += x * x + y * y < 1.0;
        }
    };
    discPoints(d.px, d.py);
    for (int i = 0; i < batch; ++i) {
        d.px[i] *= s.apertureRadius;
        d.py[i] *= s.apertureRadius;
    }
    if (s.sun.IsPillbox()) {
        discPoints(d.sunX, d.sunY);
        for (int i = 0; i < batch; ++i) {
            d.sunX[i] *= kSunDiscHalfAngle;
            d.sunY[i] *= kSunDiscHalfAngle;
        }
    } else {
        for (int i = 0; i < batch; ++i)
            s.sun.Sample(random, d.sunX[i], d.sunY[i]);
    }
    if (s.slope > 0) {
        // Marsaglia's polar method: a pair inside the unit disc (not its
        // centre) makes two independent normal numbers.
        for (int n = 0; n < batch;) {
            const double g1 = random.Signed(), g2 = random.Signed();
            const double w = g1 * g1 + g2 * g2;
            d.tilt1[n] = g1;
            d.tilt2[n] = g2;
            n += (w < 1.0) & (w > 0.0);
        }
        for (int i = 0; i < batch; ++i) {
            const double w = d.tilt1[i] * d.tilt1[i] + d.tilt2[i] * d.tilt2[i];
            const double k = s.slope * std::sqrt(-2.0 * std::log(w) / w);
            d.tilt1[i] *= k;
            d.tilt2[i] *= k;
        }
    }
}

// A ray's direction from the sunshape's draw (ax, ay), about the sun's
// centre, which is off the axis by the tracking error (a turn about y).
inline Vec3 SunRay(const Setup& s, double ax, double ay) {
    const double a2 = ax * ax + ay * ay;
    const double sinOver = 1.0 - a2 / 6.0 + a2 * a2 / 120.0; // sin(a) / a
    const double cosA = 1.0 - a2 / 2.0 + a2 * a2 / 24.0;
    const double sx = ax * sinOver, sy = ay * sinOver;
    return {-(sx * s.cosTrack + cosA * s.sinTrack), -sy, -(-sx * s.sinTrack + cosA * s.cosTrack)};
}

// The surface's normal (-sx, -sy, 1) tilted by the slope error's draws: the
// unit normal plus `tilt1` times the level tangent (across the slope) and
// `tilt2` times the one up the slope. Not of unit length: the reflection
// needs none.
inline Vec3 TiltedNormal(const Vec3& normal, double tilt1, double tilt2) {
    const double sx = -normal.x, sy = -normal.y;
    const double s2 = sx * sx + sy * sy;
    Vec3 unit{0, 0, 1}, level{1, 0, 0}, up{0, 1, 0};
    if (s2 > 1e-24) {
        const double slope = std::sqrt(s2), length = std::sqrt(1 + s2);
        const double inverse = 1.0 / (slope * length);
        const double perSlope = length * inverse, perLength = slope * inverse;
        unit = {-sx * perLength, -sy * perLength, perLength};
        level = {sy * perSlope, -sx * perSlope, 0};
        up = {-unit.z * level.y, unit.z * level.x, unit.x * level.y - unit.y * level.x};
    }
    return unit + tilt1 * level + tilt2 * up;
}

// A crossing of the receiver's plane at (x, y), its distance from the axis
// squared `square` (a crossing past 10^15 mm counts as the farthest there is,
// so that its square stays a float): kept by the pilot, else counted on the
// grid.
inline void CountCrossing(const Grid& grid, double x, double y, float square, Tally& tally,
                          std::uint32_t* flux) {
    if (tally.pilot) {
        tally.pilot->squares.push_back(square);
        tally.pilot->x.push_back(static_cast<float>(x));
        tally.pilot->y.push_back(static_cast<float>(y));
        return;
    }
    tally.squaredRadii.Add(square);
    const double column = (x + grid.half) * grid.perCell;
    const double row = (grid.half - y) * grid.perCell;
    // Whole cells by truncation (an int conversion is one instruction, an
    // unsigned 64-bit one is not).
    if (column >= 0 && row >= 0 && column < grid.cells && row < grid.cells)
        ++flux[static_cast<int>(row) * grid.cells + static_cast<int>(column)];
}

// What a block has counted so far.
struct BlockCounts {
    long long offDish = 0, blocked = 0, reflected = 0, neverCrossed = 0, hits = 0, misses = 0;
    double farthest2 = 0; // the farthest crossing from the axis, squared

    void AddTo(Tally& tally, std::uint64_t draws) const {
        tally.offDish += offDish;
        tally.blocked += blocked;
        tally.reflected += reflected;
        tally.neverCrossed += neverCrossed;
        tally.hits += hits;
        tally.misses += misses;
        tally.draws += draws;
        tally.farthest = std::max(tally.farthest, std::sqrt(farthest2));
    }
};

// A ray of direction `dir` reflected at `point` of the surface with the
// `normal` found there: where it crosses the receiver's plane, and whether
// it meets the receiver there or on a pot's side.
inline void ReflectToReceiver(const Setup& s, const Vec3& dir, const Vec3& point,
                              const Vec3& normal, BlockCounts& c, Tally& tally,
                              std::uint32_t* flux) {
    const Receiver& rec = s.receiver;
    const double receiverR2 = rec.radius * rec.radius;
    // The reflected direction scaled by |normal|^2 (> 0): where it crosses a
    // plane does not depend on its length.
    const Vec3 out = Dot(normal, normal) * dir - (2.0 * Dot(dir, normal)) * normal;
    ++c.reflected;
    bool hit = false;
    if (out.z > 0 && point.z < rec.plane) {
        const double t = (rec.plane - point.z) / out.z;
        const double x = point.x + t * out.x, y = point.y + t * out.y;
        const double r2 = x * x + y * y;
        c.farthest2 = std::max(c.farthest2, r2);
        hit = r2 <= receiverR2;
        CountCrossing(s.grid, x, y, r2 < 1e30 ? static_cast<float>(r2) : 1e30f, tally, flux);
    } else {
        ++c.neverCrossed;
    }
    if (!hit && rec.height > 0 && out.z > 0)
        hit = point.x * point.x + point.y * point.y > receiverR2 && rec.MeetsSide(point, out);
    if (hit)
        ++c.hits;
    else
        ++c.misses;
}

// One block of rays, from its own generator.
void TraceBlock(const Setup& s, long long block, Tally& tally) {
    RayRandom random(s.seed, static_cast<std::uint64_t>(block));
    const long long first = block * kBlockRays;
    const long long count = std::min(kBlockRays, s.rays - first);
    const double rimZ = s.reflector.RimHeight();
    BlockCounts c;
    std::uint32_t* flux = tally.flux.data();
    RayDraws draws;
    for (long long start = 0; start < count; start += kBatch) {
        const int batch = static_cast<int>(std::min<long long>(kBatch, count - start));
        DrawBatch(s, random, batch, draws);
        for (int i = 0; i < batch; ++i) {
            // Where the ray crosses the aperture circle on the rim's plane.
            const Vec3 entry{draws.px[i], draws.py[i], rimZ};
            const Vec3 dir = SunRay(s, draws.sunX[i], draws.sunY[i]);
            Vec3 point, normal;
            if (!s.reflector.Hit(entry, dir, point, normal)) {
                ++c.offDish;
                continue;
            }
            if (s.receiver.Shades(entry, dir)) {
                ++c.blocked;
                continue;
            }
            if (s.slope > 0)
                normal = TiltedNormal(normal, draws.tilt1[i], draws.tilt2[i]);
            ReflectToReceiver(s, dir, point, normal, c, tally, flux);
        }
    }
    c.AddTo(tally, random.Draws());
}

// What a batch's rays meet: the paraboloid z = q r^2 within r^2 <= limit2,
// a disc of radius^2 receiverR2 in the plane z = plane, the sun's centre
// turned by the tracking error.
struct BatchPath {
    double q, limit2, rimZ, plane, receiverR2, cosT, sinT;
    double half, perCell, cells; // the flux map's grid
};

// Follows a batch of rays with no branch. fate: 0 beside the dish, 1
// blocked, 2 reflected across the receiver's plane at (crossX, crossY),
// squares its distance^2 from the axis, cell its flux map cell (-1: off the
// map), 3 reflected away from that plane.
template <bool kSlopeError>
void FollowBatch(const BatchPath& p, int batch, const double* __restrict px,
                 const double* __restrict py, const double* __restrict sunX,
                 const double* __restrict sunY, const double* __restrict tilt1,
                 const double* __restrict tilt2, double* __restrict fate,
                 double* __restrict squares, double* __restrict cell, double* __restrict crossX,
                 double* __restrict crossY) {
    const double q = p.q, rimZ = p.rimZ, plane = p.plane, cosT = p.cosT, sinT = p.sinT;
    for (int i = 0; i < batch; ++i) {
        const double ox = px[i], oy = py[i];
        const double ax = sunX[i], ay = sunY[i];
        const double a2 = ax * ax + ay * ay;
        const double sinOver = 1.0 - a2 / 6.0 + a2 * a2 / 120.0;
        const double cosA = 1.0 - a2 / 2.0 + a2 * a2 / 24.0;
        const double sx = ax * sinOver, sy = ay * sinOver;
        const double dx = -(sx * cosT + cosA * sinT), dy = -sy;
        const double dz = -(-sx * sinT + cosA * cosT);
        // The dish: q (x^2 + y^2) = z along the ray.
        const double a = q * (dx * dx + dy * dy);
        const double b = 2.0 * q * (ox * dx + oy * dy) - dz;
        const double c = q * (ox * ox + oy * oy) - rimZ;
        const double disc = b * b - 4.0 * a * c;
        const double root = std::sqrt(disc > 0 ? disc : 0.0);
        const double denominator = b + root;
        const double t = -2.0 * c / (denominator > 0 ? denominator : 1.0);
        const double hx = ox + t * dx, hy = oy + t * dy, hz = rimZ + t * dz;
        const bool onDish = (disc >= 0) & (denominator > 0) & (hx * hx + hy * hy <= p.limit2);
        // The receiver's shade: its disc's plane crossed within it.
        const double rise = plane - rimZ;
        const double shadeX = ox * dz + rise * dx, shadeY = oy * dz + rise * dy;
        const bool shaded = shadeX * shadeX + shadeY * shadeY <= p.receiverR2 * dz * dz;
        // The normal, tilted by the slope error along two unit tangents.
        double mx = -2.0 * q * hx, my = -2.0 * q * hy, mz = 1.0;
        if constexpr (kSlopeError) {
            const double s2 = mx * mx + my * my + 1e-300;
            const double slope = std::sqrt(s2), length = std::sqrt(1.0 + s2);
            const double inverse = 1.0 / (slope * length);
            const double perSlope = length * inverse, perLength = slope * inverse;
            const double ux = mx * perLength, uy = my * perLength, uz = perLength;
            const double lx = -my * perSlope, ly = mx * perSlope;
            const double upX = -uz * ly, upY = uz * lx, upZ = ux * ly - uy * lx;
            mx = ux + tilt1[i] * lx + tilt2[i] * upX;
            my = uy + tilt1[i] * ly + tilt2[i] * upY;
            mz = uz + tilt2[i] * upZ;
        }
        const double mm = mx * mx + my * my + mz * mz;
        const double dm = dx * mx + dy * my + dz * mz;
        const double outX = mm * dx - 2.0 * dm * mx, outY = mm * dy - 2.0 * dm * my;
        const double outZ = mm * dz - 2.0 * dm * mz;
        const bool crosses = (outZ > 0) & (hz < plane);
        const double t2 = (plane - hz) / (crosses ? outZ : 1.0);
        const double x = hx + t2 * outX, y = hy + t2 * outY;
        crossX[i] = x;
        crossY[i] = y;
        squares[i] = x * x + y * y;
        const double column = (x + p.half) * p.perCell, row = (p.half - y) * p.perCell;
        const bool onMap = (column >= 0) & (row >= 0) & (column < p.cells) & (row < p.cells);
        // Whole cells by truncation (the same as rounding down on the map).
        const double whole = static_cast<double>(static_cast<int>(onMap ? row : 0.0)) * p.cells +
                             static_cast<double>(static_cast<int>(onMap ? column : 0.0));
        cell[i] = onMap ? whole : -1.0;
        const double reflectedFate = crosses ? 2.0 : 3.0;
        const double dishFate = shaded ? 1.0 : reflectedFate;
        fate[i] = onDish ? dishFate : 0.0;
    }
}

// The batch's numbers: where each ray ended (FollowBatch's fates, crossings
// and cells).
struct BatchEnds {
    alignas(64) double fate[kBatch], squares[kBatch], cell[kBatch];
    alignas(64) double crossX[kBatch], crossY[kBatch];
};

BatchPath PathOf(const Setup& s) {
    const double limit = s.reflector.OutlineLimit();
    return BatchPath{s.reflector.Curvature(),
                     limit * limit,
                     s.reflector.RimHeight(),
                     s.receiver.plane,
                     s.receiver.radius * s.receiver.radius,
                     s.cosTrack,
                     s.sinTrack,
                     s.grid.half,
                     s.grid.perCell,
                     static_cast<double>(s.grid.cells)};
}

// Counts a followed batch's rays by their fates: the crossings kept by the
// pilot, else added to the distances and the grid.
void CountBatch(const BatchEnds& e, int batch, double receiverR2, BlockCounts& c, Tally& tally,
                std::uint32_t* flux) {
    for (int i = 0; i < batch; ++i) {
        if (e.fate[i] == 0.0) {
            ++c.offDish;
            continue;
        }
        if (e.fate[i] == 1.0) {
            ++c.blocked;
            continue;
        }
        ++c.reflected;
        if (e.fate[i] == 3.0) {
            ++c.neverCrossed;
            ++c.misses;
            continue;
        }
        const double r2 = e.squares[i];
        c.farthest2 = std::max(c.farthest2, r2);
        if (r2 <= receiverR2)
            ++c.hits;
        else
            ++c.misses;
        const float square = r2 < 1e30 ? static_cast<float>(r2) : 1e30f;
        if (tally.pilot) {
            tally.pilot->squares.push_back(square);
            tally.pilot->x.push_back(static_cast<float>(e.crossX[i]));
            tally.pilot->y.push_back(static_cast<float>(e.crossY[i]));
            continue;
        }
        tally.squaredRadii.Add(square);
        if (e.cell[i] >= 0)
            ++flux[static_cast<int>(e.cell[i])];
    }
}

// The perfect paraboloid (smooth, gores) onto a flat disc, the common case:
// a batch's random numbers are drawn first, then its rays are followed with
// no branch (the compiler takes two at a time in vector registers) and only
// then counted. The same geometry as TraceBlock; its draws come in another
// order, so its rays are others of the same distribution.
void TraceBlockParaboloid(const Setup& s, long long block, Tally& tally) {
    RayRandom random(s.seed, static_cast<std::uint64_t>(block));
    const long long first = block * kBlockRays;
    const long long count = std::min(kBlockRays, s.rays - first);
    RayDraws draws;
    BatchEnds e;
    const BatchPath path = PathOf(s);
    BlockCounts c;
    for (long long start = 0; start < count; start += kBatch) {
        const int batch = static_cast<int>(std::min<long long>(kBatch, count - start));
        DrawBatch(s, random, batch, draws);
        if (s.slope > 0)
            FollowBatch<true>(path, batch, draws.px, draws.py, draws.sunX, draws.sunY, draws.tilt1,
                              draws.tilt2, e.fate, e.squares, e.cell, e.crossX, e.crossY);
        else
            FollowBatch<false>(path, batch, draws.px, draws.py, draws.sunX, draws.sunY, draws.tilt1,
                               draws.tilt2, e.fate, e.squares, e.cell, e.crossX, e.crossY);
        CountBatch(e, batch, path.receiverR2, c, tally, tally.flux.data());
    }
    c.AddTo(tally, random.Draws());
}

// The block by the fastest way that traces this reflector and receiver.
void TraceAnyBlock(const Setup& s, long long block, Tally& tally) {
    if (s.reflector.IsParaboloid() && s.receiver.height == 0)
        TraceBlockParaboloid(s, block, tally);
    else
        TraceBlock(s, block, tally);
}

} // namespace

performance::SolarFigures BudgetFigures(const TraceRequest& request) {
    const double d = request.diameter.Millimetres();
    double facetWidth = 0;
    if (request.build == Build::Segments)
        facetWidth = d / request.count;
    else if (request.build == Build::ChordPetals)
        facetWidth = d * std::sin(kPiTrace / request.count);
    auto figures = performance::CalculateSolar(
        {d, request.focalLength.Millimetres(), std::min(facetWidth, d)});
    return figures ? *figures : performance::SolarFigures{};
}

double ReceiverDiameterMm(const TraceRequest& request) {
    const double typed = request.receiverDiameter.Millimetres();
    return typed > 0 ? typed : BudgetFigures(request).spotWithFacets;
}

namespace {

// The peak: the brightest mean of 3 x 3 cells (fewer at the map's edges),
// which keeps the count's noise from making a bright cell out of chance. The
// means are compared on the whole counts (box sums of the rows' sums of
// three); the mean of the brightest, and of any as bright, is then added up
// from the map's cells in reading order, as the figure has always been.
double PeakConcentration(const FluxMap& map, const std::vector<std::uint32_t>& flux) {
    const int n = map.cells;
    const auto at = [n](int row, int column) {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(n) +
               static_cast<std::size_t>(column);
    };
    std::vector<std::uint64_t> across(flux.size());
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            std::uint64_t sum = flux[at(row, column)];
            if (column > 0)
                sum += flux[at(row, column - 1)];
            if (column + 1 < n)
                sum += flux[at(row, column + 1)];
            across[at(row, column)] = sum;
        }
    std::uint64_t bestSum = 0, bestCells = 1;
    std::vector<std::pair<int, int>> brightest;
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            std::uint64_t sum = across[at(row, column)];
            if (row > 0)
                sum += across[at(row - 1, column)];
            if (row + 1 < n)
                sum += across[at(row + 1, column)];
            const std::uint64_t rowsIn = 1u + (row > 0) + (row + 1 < n);
            const std::uint64_t cells = rowsIn * (1u + (column > 0) + (column + 1 < n));
            // sum / cells against bestSum / bestCells, exactly.
            const std::uint64_t here = sum * bestCells, best = bestSum * cells;
            if (here > best || brightest.empty()) {
                bestSum = sum;
                bestCells = cells;
                brightest.assign(1, {row, column});
            } else if (here == best) {
                brightest.emplace_back(row, column);
            }
        }
    double peak = 0;
    if (bestSum == 0)
        return peak;
    for (const auto& [row, column] : brightest) {
        double sum = 0;
        int cellsIn = 0;
        for (int r = std::max(row - 1, 0); r <= std::min(row + 1, n - 1); ++r)
            for (int c = std::max(column - 1, 0); c <= std::min(column + 1, n - 1); ++c) {
                sum += map.At(r, c);
                ++cellsIn;
            }
        peak = std::max(peak, sum / cellsIn);
    }
    return peak;
}

} // namespace

namespace {

// The reflector as built, the sun, the receiver and the rays of a checked
// request, in millimetres and radians; the grid comes with the pilot.
Setup SetupFor(const TraceRequest& request) {
    const double d = request.diameter.Millimetres();
    const double f = request.focalLength.Millimetres();
    Setup s{Reflector::Paraboloid(d, f), Sunshape(), Receiver(), Grid()};
    if (request.build == Build::Segments)
        s.reflector = Reflector::Facets(SegmentProfile(d, f, request.count), request.ribs);
    else if (request.build == Build::ChordPetals)
        s.reflector = Reflector::ChordPetals(d, f, request.count);
    if (request.sun == SunModel::Circumsolar)
        s.sun = Sunshape(request.circumsolarRatio);
    s.receiver.plane = f + request.receiverOffset.Millimetres();
    s.receiver.radius = ReceiverDiameterMm(request) / 2;
    s.receiver.height = request.receiverHeight.Millimetres();
    s.apertureRadius = std::max(d / 2, s.reflector.OuterRadius());
    s.slope = request.slopeErrorMrad * 1e-3;
    const double track = request.trackingErrorMrad * 1e-3;
    s.cosTrack = std::cos(track);
    s.sinTrack = std::sin(track);
    s.rays = request.rays;
    s.seed = request.seed;
    return s;
}

// How far the pilot's light spreads: 1.25 times past the receiver or the
// circle holding 95 % of the pilot's light, whichever is larger, as a
// diameter rounded up to a whole number of round steps either side of the
// axis, so that a scale's ticks fall on the map's edges.
double PilotReach(const Setup& s, const Tally& pilot, const Tally::Crossings& crossings) {
    double reach = 2.5 * s.receiver.radius;
    std::vector<float> squares = crossings.squares;
    const auto wanted = static_cast<std::size_t>(0.95 * static_cast<double>(pilot.reflected));
    if (wanted < squares.size()) {
        std::nth_element(squares.begin(), squares.begin() + static_cast<std::ptrdiff_t>(wanted),
                         squares.end());
        reach = std::max(reach, 2.5 * std::sqrt(static_cast<double>(squares[wanted])));
    }
    const double step = NiceStep(reach / 2, 4);
    return 2 * step * std::ceil(reach / 2 / step - 1e-9);
}

// The pilot's crossings counted like every other block's, on the grid.
void CountPilot(const Setup& s, const Tally::Crossings& crossings, Tally& pilot) {
    pilot.pilot = nullptr;
    pilot.flux.assign(static_cast<std::size_t>(s.grid.cells) * s.grid.cells, 0);
    for (std::size_t i = 0; i < crossings.squares.size(); ++i) {
        pilot.squaredRadii.Add(crossings.squares[i]);
        const double column = (crossings.x[i] + s.grid.half) * s.grid.perCell;
        const double row = (s.grid.half - crossings.y[i]) * s.grid.perCell;
        if (column >= 0 && row >= 0 && column < s.grid.cells && row < s.grid.cells)
            ++pilot.flux[static_cast<int>(row) * s.grid.cells + static_cast<int>(column)];
    }
}

// The blocks after the pilot, shared out over the threads; returns the
// threads' tallies with the pilot's last, or nothing when cancelled.
std::optional<std::vector<Tally>> TraceBlocks(const TraceRequest& request, const Setup& s,
                                              Tally pilot) {
    const std::size_t cellCount = static_cast<std::size_t>(s.grid.cells) * s.grid.cells;
    const long long blocks = (s.rays + kBlockRays - 1) / kBlockRays;
    int threads = request.threads > 0 ? request.threads
                                      : static_cast<int>(std::thread::hardware_concurrency());
    threads = static_cast<int>(std::clamp<long long>(threads, 1, blocks));
    std::vector<Tally> tallies(static_cast<std::size_t>(threads) + 1);
    std::atomic<long long> nextBlock{1};
    std::atomic<bool> stopped{false};
    auto work = [&](Tally& tally) {
        tally.flux.assign(cellCount, 0);
        for (;;) {
            if (request.cancel && request.cancel->load(std::memory_order_relaxed)) {
                stopped = true;
                return;
            }
            const long long block = nextBlock.fetch_add(1);
            if (block >= blocks)
                return;
            TraceAnyBlock(s, block, tally);
            if (request.raysDone)
                request.raysDone->fetch_add(std::min(kBlockRays, s.rays - block * kBlockRays));
        }
    };
    std::vector<std::thread> pool;
    for (int i = 1; i < threads; ++i)
        pool.emplace_back(work, std::ref(tallies[static_cast<std::size_t>(i)]));
    work(tallies[0]);
    tallies[static_cast<std::size_t>(threads)] = std::move(pilot);
    for (auto& t : pool)
        t.join();
    if (stopped)
        return std::nullopt;
    return tallies;
}

// Every tally added into the first: whole counts, added up in any order, so
// the same figures for any number of threads.
void AddUpTallies(std::vector<Tally>& tallies, TraceResult& out) {
    Tally& sum = tallies[0];
    for (std::size_t i = 0; i < tallies.size(); ++i) {
        const Tally& t = tallies[i];
        out.offDish += t.offDish;
        out.blocked += t.blocked;
        out.reflected += t.reflected;
        out.hits += t.hits;
        out.misses += t.misses;
        out.randomDraws += t.draws;
        out.farthest = std::max(out.farthest, t.farthest);
        if (i > 0) {
            sum.squaredRadii.AddAll(t.squaredRadii);
            for (std::size_t c = 0; c < sum.flux.size(); ++c)
                sum.flux[c] += t.flux[c];
        }
    }
    sum.squaredRadii.Accumulate();
}

// The power on the receiver and what it makes of the sun, from the counts.
// Returns the power of one ray that reaches the receiver, in W.
double PowerFigures(const TraceRequest& request, const Setup& s, TraceResult& out) {
    out.apertureArea = kPiTrace * s.apertureRadius * s.apertureRadius * 1e-6;
    const double rayPower = request.irradiance * out.apertureArea * s.cosTrack / s.rays;
    out.powerW = out.hits * request.reflectivity * rayPower;
    out.reflectedPowerW = out.reflected * request.reflectivity * rayPower;
    out.intercept = out.reflected ? static_cast<double>(out.hits) / out.reflected : 0.0;
    const double receiverArea = kPiTrace * s.receiver.radius * s.receiver.radius * 1e-6;
    out.meanConcentration = out.powerW / (request.irradiance * receiverArea);
    return request.reflectivity * rayPower;
}

// The circles holding half, 90 % and 95 % of the light, and the share
// within every diameter of the curve up to `reach`.
void SpreadFigures(const RadialHistogram& squares, double reach, int steps, TraceResult& out) {
    const double reflected = static_cast<double>(out.reflected);
    out.diameter50 = 2 * std::sqrt(squares.DistanceHolding(0.50 * reflected));
    out.diameter90 = 2 * std::sqrt(squares.DistanceHolding(0.90 * reflected));
    out.diameter95 = 2 * std::sqrt(squares.DistanceHolding(0.95 * reflected));
    for (int i = 0; i <= steps; ++i) {
        const double diameter = reach * i / steps;
        out.interceptCurve.push_back(
            {diameter,
             reflected > 0 ? squares.CountWithin(diameter * diameter / 4) / reflected : 0.0});
    }
}

// The flux map in suns from the rays counted in each cell, each ray worth
// `reachingPower` W, and its peak.
void MapFigures(const TraceRequest& request, double reach, double reachingPower,
                const std::vector<std::uint32_t>& flux, TraceResult& out) {
    FluxMap& map = out.fluxMap;
    map.cells = request.fluxCells;
    map.side = reach;
    const double cell = map.side / map.cells;
    const double sunsPerRay = reachingPower / (request.irradiance * cell * cell * 1e-6);
    map.suns.resize(flux.size());
    for (std::size_t i = 0; i < flux.size(); ++i)
        map.suns[i] = flux[i] * sunsPerRay;
    out.peakConcentration = PeakConcentration(map, flux);
}

} // namespace

Outcome<TraceResult> TraceSun(const TraceRequest& request) {
    if (auto refusal = CheckTraceRequest(request))
        return *refusal;
    Setup s = SetupFor(request);

    // The first block is the pilot: it finds how far the light spreads, and
    // so the map's size; its crossings are then counted like every other
    // block's.
    Tally pilot;
    Tally::Crossings crossings;
    pilot.pilot = &crossings;
    TraceAnyBlock(s, 0, pilot);
    const double reach = PilotReach(s, pilot, crossings);
    s.grid.cells = request.fluxCells;
    s.grid.half = reach / 2;
    s.grid.perCell = request.fluxCells / reach;
    CountPilot(s, crossings, pilot);
    if (request.raysDone)
        request.raysDone->fetch_add(std::min(kBlockRays, s.rays));

    auto tallies = TraceBlocks(request, s, std::move(pilot));
    if (!tallies)
        return Refusal{"", "The trace was cancelled.", std::nullopt, std::nullopt};
    TraceResult out;
    out.rays = s.rays;
    AddUpTallies(*tallies, out);
    const double reachingPower = PowerFigures(request, s, out);
    SpreadFigures((*tallies)[0].squaredRadii, reach, request.curvePoints, out);
    MapFigures(request, reach, reachingPower, (*tallies)[0].flux, out);
    out.receiverDiameter = 2 * s.receiver.radius;
    out.theory = BudgetFigures(request);
    return out;
}

} // namespace quorvane::solartrace
