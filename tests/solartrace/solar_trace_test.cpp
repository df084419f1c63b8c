// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sun traced through the dish as built. The figures are held against
// the geometry's own bounds and against independent integrations written
// here (deterministic quadrature of the sun's image, not rays).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "solartrace/SolarTrace.h"
#include "solartrace/Sunshape.h"

using namespace quorvane;
using namespace quorvane::solartrace;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kSun = 4.65e-3;

Length Mm(double value) {
    return {value, LengthUnit::Millimetre};
}

// The large cooker of the checks: D 3.8 m, f 2.26 m, rim angle 45.6 degrees.
TraceRequest LargeDish() {
    TraceRequest r;
    r.diameter = Mm(3800);
    r.focalLength = Mm(2260);
    r.receiverDiameter = Mm(1); // shades almost nothing
    r.reflectivity = 1;
    r.rays = 400000;
    r.seed = 7;
    return r;
}

TraceResult Traced(const TraceRequest& request) {
    auto outcome = TraceSun(request);
    EXPECT_FALSE(outcome.Refused()) << (outcome.Refused() ? outcome.Why().message : "");
    return outcome.Refused() ? TraceResult{} : outcome.Result();
}

// Distance from the focus to the dish at radius r, and its angle off the
// axis seen from the focus.
struct Ring {
    double rho, psi;
};
Ring RingAt(double r, double f) {
    return {f + r * r / (4 * f), 2 * std::atan(r / (2 * f))};
}

// Midpoint rule on [a, b].
double Integrate(const std::function<double(double)>& g, double a, double b, int steps) {
    double sum = 0;
    const double h = (b - a) / steps;
    for (int i = 0; i < steps; ++i)
        sum += g(a + (i + 0.5) * h);
    return sum * h;
}

// The share of the sunlight reflected by a perfect paraboloid that falls
// within a circle of radius R about the focus in the focal plane, for a
// pillbox sun. Each point of the dish sends a uniform cone of half-angle
// theta_s about its line to the focus. A ray turned by a (in the meridian
// plane) and b (across it), (a, b) = theta_s (u, v) over the unit disc,
// crosses the focal plane at X = rho sin(a) / cos(psi + a) and
// Y = L b with L = rho cos(psi) / cos(psi + a) the path to the plane.
double PillboxImageShare(double R, double diameter, double f) {
    auto ringShare = [&](double r) {
        const Ring ring = RingAt(r, f);
        auto chord = [&](double u) {
            const double a = kSun * u;
            const double x = ring.rho * std::sin(a) / std::cos(ring.psi + a);
            const double path = ring.rho * std::cos(ring.psi) / std::cos(ring.psi + a);
            const double room = R * R - x * x;
            const double vLimit = room > 0 ? std::sqrt(room) / (path * kSun) : 0;
            return 2 * std::min(std::sqrt(1 - u * u), vLimit);
        };
        return Integrate(chord, -1, 1, 1000) / kPi;
    };
    const double rim = diameter / 2;
    return Integrate([&](double r) { return ringShare(r) * 2 * r; }, 0, rim, 300) / (rim * rim);
}

// The same share for a surface whose slope errs by a Gaussian of sigma per
// axis and a point sun, to first order in the angles: a tilt e in the
// meridian plane turns the ray by 2e and moves its crossing by
// 2 e rho / cos(psi); a tilt across it turns the ray by 2 e cos(psi / 2)
// (the angle of incidence is psi / 2) and moves it by 2 e rho cos(psi / 2).
double SlopeImageShare(double R, double diameter, double f, double sigma) {
    auto ringShare = [&](double r) {
        const Ring ring = RingAt(r, f);
        const double sx = 2 * sigma * ring.rho / std::cos(ring.psi);
        const double sy = 2 * sigma * ring.rho * std::cos(ring.psi / 2);
        auto strip = [&](double x) {
            const double y = std::sqrt(std::max(0.0, R * R - x * x));
            return std::exp(-0.5 * x * x / (sx * sx)) / (sx * std::sqrt(2 * kPi)) *
                   std::erf(y / (sy * std::sqrt(2.0)));
        };
        return Integrate(strip, -R, R, 400);
    };
    const double rim = diameter / 2;
    return Integrate([&](double r) { return ringShare(r) * 2 * r; }, 0, rim, 200) / (rim * rim);
}

} // namespace

// A perfect dish and a pillbox sun: no ray lands farther from the focus
// than a rim ray turned by the sun's half-angle, rho sin(theta_s) /
// cos(psi + theta_s) = 17.76 mm, a circle of 35.52 mm.
TEST(SolarTrace, SmoothDishKeepsEveryRayInsideTheRimImage) {
    const TraceResult result = Traced(LargeDish());
    const Ring rim = RingAt(1900, 2260);
    const double bound = 2 * rim.rho * std::sin(kSun) / std::cos(rim.psi + kSun);
    EXPECT_NEAR(bound, 35.52, 0.005);
    EXPECT_LE(2 * result.farthest, bound + 1e-3);
    EXPECT_GT(2 * result.farthest, 0.99 * bound);    // the bound is reached
    EXPECT_EQ(result.diameter95, result.diameter95); // finite
    EXPECT_LE(result.diameter95, bound);
    // The budget's rim image (small-angle, both sides alike) is beside it.
    EXPECT_NEAR(result.theory.imageRim, bound, 0.01 * bound);
}

// The intercept curve against the quadrature of the pillbox image.
TEST(SolarTrace, SmoothDishInterceptCurveMatchesThePillboxImage) {
    const TraceResult result = Traced(LargeDish());
    ASSERT_GT(result.interceptCurve.size(), 10u);
    for (const CurvePoint& p : result.interceptCurve) {
        SCOPED_TRACE("diameter " + std::to_string(p.diameter));
        EXPECT_NEAR(p.fraction, PillboxImageShare(p.diameter / 2, 3800, 2260), 0.005);
    }
    // The ends: nothing inside nothing, everything inside the rim image.
    EXPECT_EQ(result.interceptCurve.front().fraction, 0.0);
    EXPECT_GT(result.interceptCurve.back().fraction, 0.99);
}

// Near the focus every ring of a perfect dish lights the focal plane evenly
// (each ring's image of the sun disc covers the focus with room to spare:
// at least f theta_s = 10.5 mm), at the published focal-point concentration
// of a paraboloid, C0 = sin^2(psi_rim) / sin^2(theta_s) (Rabl, "Active Solar
// Collectors and Their Applications", Oxford University Press 1985, ch. 8;
// Duffie and Beckman, "Solar Engineering of Thermal Processes"): a circle of
// diameter d there holds C0 (d / D)^2 of the reflected light.
TEST(SolarTrace, SmoothDishFocusHasThePublishedConcentration) {
    const TraceResult result = Traced(LargeDish());
    const double rimAngle = RingAt(1900, 2260).psi;
    const double c0 = std::pow(std::sin(rimAngle) / std::sin(kSun), 2);
    EXPECT_NEAR(c0, 23608, 1);
    int checked = 0;
    for (const CurvePoint& p : result.interceptCurve) {
        if (p.diameter <= 4 || p.diameter > 18)
            continue;
        SCOPED_TRACE("diameter " + std::to_string(p.diameter));
        const double expected = c0 * std::pow(p.diameter / 3800, 2);
        EXPECT_NEAR(p.fraction, expected, 0.03 * expected);
        ++checked;
    }
    EXPECT_GE(checked, 5);
}

// The 90 % diameter grows with the slope error at the small-angle rate:
// D90 = k sigma, k = 2 R90 for sigma = 1 mrad from SlopeImageShare. Near
// the vertex alone it would be 2 sqrt(2 ln 10) 2 sigma f (a circular
// Gaussian of 2 sigma f per axis), 8.58 sigma f; over this dish k works
// out at 1.20 times that (the rim is farther and seen slanted).
// The sun's own 4.65 mrad adds in quadrature and drops out of the rate.
TEST(SolarTrace, NinetyPercentDiameterGrowsAtTheSmallAngleRate) {
    const double f = 2260, diameter = 3800;
    // R90 for sigma = 1 mrad by bisection.
    double low = 0, high = 200;
    for (int i = 0; i < 40; ++i) {
        const double mid = (low + high) / 2;
        (SlopeImageShare(mid, diameter, f, 1e-3) < 0.9 ? low : high) = mid;
    }
    const double rate = 2 * low; // mm per mrad
    const double vertexRate = 2 * std::sqrt(2 * std::log(10.0)) * 2 * 1e-3 * f;
    EXPECT_NEAR(rate / vertexRate, 1.20, 0.01);

    TraceRequest request = LargeDish();
    request.rays = 200000;
    request.slopeErrorMrad = 5;
    const double d5 = Traced(request).diameter90;
    request.slopeErrorMrad = 10;
    const double d10 = Traced(request).diameter90;
    EXPECT_NEAR((d10 - d5) / 5, rate, 0.03 * rate);
    EXPECT_NEAR(d10 / 10, rate, 0.03 * rate);
}

// Flat facets reflect parallel beams as wide as they are: the spot of 16
// straight segments (ribs every 22.5 degrees) is no smaller than one
// segment's projected width, D / 16.
TEST(SolarTrace, StraightSegmentsSpotIsNoSmallerThanASegment) {
    TraceRequest request = LargeDish();
    request.build = Build::Segments;
    request.count = 16;
    request.ribs = 16;
    request.rays = 200000;
    const TraceResult result = Traced(request);
    const double width = 3800.0 / 16;
    EXPECT_GE(result.diameter90, width);
    EXPECT_GE(2 * result.farthest, width);
    EXPECT_NEAR(result.theory.spotWithFacets - result.theory.imageRim, width, 1e-9);
    // Many segments and ribs come close to the smooth dish.
    request.count = 2000;
    request.ribs = 360;
    const TraceResult fine = Traced(request);
    EXPECT_LT(fine.diameter90, 0.1 * result.diameter90);
}

// A chord petal is a parabolic cylinder z = (u / cos(pi / N))^2 / 4f: its
// focal line lies at f cos^2(pi / N), 27.3 mm below the focus for 12
// petals at f = 400 mm. The light is tightest there, not at the focus.
TEST(SolarTrace, ChordPetalsFocusBelowTheFocus) {
    TraceRequest r;
    r.build = Build::ChordPetals;
    r.count = 12;
    r.rays = 100000;
    r.receiverDiameter = Mm(10);
    auto half = [&r](double offset) {
        r.receiverOffset = Mm(offset);
        return Traced(r).diameter50;
    };
    const double lowered = 400 * std::pow(std::cos(kPi / 12), 2) - 400;
    EXPECT_NEAR(lowered, -26.8, 0.1);
    const double atLine = half(lowered);
    EXPECT_LT(atLine, 0.8 * half(0));
    EXPECT_LT(atLine, half(lowered - 12));
    EXPECT_LT(atLine, half(lowered + 12));
}

// Every ray is counted once, in every build and with every receiver; the
// power on the receiver and beside it add up to the reflected power.
TEST(SolarTrace, EnergyIsConserved) {
    struct Case {
        const char* name;
        Build build;
        int count;
        double receiver, height, offset, slope, tracking;
    };
    const Case cases[] = {
        {"smooth, disc in the focal plane", Build::Smooth, 16, 30, 0, 0, 0, 0},
        {"segments, disc moved out", Build::Segments, 16, 200, 0, 150, 2, 3},
        {"chord petals, pot", Build::ChordPetals, 12, 250, 180, 0, 3, 0},
        {"gores, pot moved in", Build::Gores, 12, 120, 100, -200, 8, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TraceRequest r = LargeDish();
        r.build = c.build;
        r.count = c.count;
        r.receiverDiameter = Mm(c.receiver);
        r.receiverHeight = Mm(c.height);
        r.receiverOffset = Mm(c.offset);
        r.slopeErrorMrad = c.slope;
        r.trackingErrorMrad = c.tracking;
        r.reflectivity = 0.8;
        r.rays = 50000;
        const TraceResult t = Traced(r);
        EXPECT_EQ(t.rays, t.offDish + t.blocked + t.reflected);
        EXPECT_EQ(t.reflected, t.hits + t.misses);
        EXPECT_GT(t.hits, 0);
        const double rayPower =
            r.irradiance * t.apertureArea * std::cos(c.tracking * 1e-3) / t.rays;
        EXPECT_NEAR(t.powerW, 0.8 * t.hits * rayPower, 1e-9 * t.powerW);
        EXPECT_NEAR(t.reflectedPowerW, 0.8 * t.reflected * rayPower, 1e-9 * t.reflectedPowerW);
        // The flux map holds the crossings inside it, never more.
        double inMap = 0;
        const double cell = t.fluxMap.side / t.fluxMap.cells;
        for (double suns : t.fluxMap.suns)
            inMap += suns * r.irradiance * cell * cell * 1e-6;
        EXPECT_LE(inMap, t.reflectedPowerW * (1 + 1e-9));
        EXPECT_GE(inMap, 0.9 * t.reflectedPowerW);
    }
}

// A perfect dish shades nothing but what lies under the receiver: the
// blocked share is the receiver's disc over the aperture.
TEST(SolarTrace, ReceiverShadesItsOwnDisc) {
    TraceRequest r = LargeDish();
    r.receiverDiameter = Mm(380);
    r.rays = 200000;
    const TraceResult t = Traced(r);
    EXPECT_NEAR(static_cast<double>(t.blocked) / t.rays, 0.01, 0.001);
}

// The same seed gives the same trace whatever the number of threads; a
// different seed gives different rays.
TEST(SolarTrace, SeedFixesTheResultWhateverTheThreads) {
    // The perfect dish onto a disc (followed a batch at a time) and chord
    // petals (ray by ray), both with slope error and the aureole.
    for (Build build : {Build::Smooth, Build::ChordPetals}) {
        SCOPED_TRACE(BuildName(build));
        TraceRequest r = LargeDish();
        r.build = build;
        r.count = 12;
        r.slopeErrorMrad = 3;
        r.sun = SunModel::Circumsolar;
        r.rays = 60000;
        r.receiverDiameter = Mm(150);
        r.threads = 1;
        const TraceResult one = Traced(r);
        for (int threads : {2, 3, 8}) {
            SCOPED_TRACE(threads);
            r.threads = threads;
            const TraceResult many = Traced(r);
            EXPECT_EQ(many.hits, one.hits);
            EXPECT_EQ(many.randomDraws, one.randomDraws);
            EXPECT_EQ(many.diameter90, one.diameter90);
            EXPECT_EQ(many.fluxMap.suns, one.fluxMap.suns);
        }
        r.seed = 8;
        EXPECT_NE(Traced(r).hits, one.hits);
    }
}

// A pot takes light on its side as well: more than its bottom alone, from
// the rays that cross the focal plane short of the axis on their way in.
// (Chord petals send none there: each reflects in planes parallel to its
// middle, and a ray that misses the bottom passes the pot's side too.)
TEST(SolarTrace, PotCatchesMoreThanItsBottom) {
    TraceRequest r = LargeDish();
    r.slopeErrorMrad = 10;
    r.rays = 100000;
    r.receiverDiameter = Mm(60);
    const double disc = Traced(r).intercept;
    r.receiverHeight = Mm(150);
    const double pot = Traced(r).intercept;
    EXPECT_GT(pot, disc + 0.01);
}

// The aureole sends light outside the pillbox image: the larger the
// circumsolar ratio, the less of it a receiver of the image's size takes.
TEST(SolarTrace, CircumsolarLightWidensTheImage) {
    TraceRequest r = LargeDish();
    r.rays = 100000;
    r.receiverDiameter = Mm(36);
    const double pillbox = Traced(r).intercept;
    EXPECT_GT(pillbox, 0.999);
    r.sun = SunModel::Circumsolar;
    r.circumsolarRatio = 0.05;
    const double clear = Traced(r).intercept;
    r.circumsolarRatio = 0.3;
    const double hazy = Traced(r).intercept;
    EXPECT_LT(clear, pillbox);
    EXPECT_LT(hazy, clear - 0.05);
}

// Every error moves light off a receiver the size of the perfect image:
// the slope error widens the image, the tracking error moves it aside (by
// about f times the error: 2.26 mm a mrad here).
TEST(SolarTrace, ErrorsMoveLightOffTheReceiver) {
    struct Case {
        const char* name;
        double slope, tracking;
        double lowest, highest; // intercept
    };
    const Case cases[] = {
        {"perfect", 0, 0, 0.999, 1.0},
        {"slope 1 mrad", 1, 0, 0.8, 0.99},
        {"tracking 3 mrad", 0, 3, 0.7, 0.99},
        {"tracking 20 mrad: the image beside the receiver", 0, 20, 0.0, 0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TraceRequest r = LargeDish();
        r.rays = 100000;
        r.receiverDiameter = Mm(36);
        r.slopeErrorMrad = c.slope;
        r.trackingErrorMrad = c.tracking;
        const TraceResult t = Traced(r);
        EXPECT_GE(t.intercept, c.lowest);
        EXPECT_LE(t.intercept, c.highest);
    }
}

// The sunshape of Buie et al. (Solar Energy 74, 2003): its disc part is
// normalised to 1 at the centre and its aureole falls off as a power of
// the angle, continuous with the radiance of the chosen CSR.
TEST(SolarTrace, BuieSunshapeFormula) {
    EXPECT_DOUBLE_EQ(BuieRadiance(0, 0.1), 1.0);
    EXPECT_NEAR(BuieRadiance(4.65, 0.1), std::cos(0.326 * 4.65) / std::cos(0.308 * 4.65), 1e-12);
    EXPECT_EQ(BuieRadiance(43.7, 0.1), 0.0);
    // chi = 0.1: kappa = 0.9 ln(1.35) 0.1^-0.3, gamma = 2.2 ln(0.052) 0.1^0.43 - 0.1.
    const double kappa = 0.9 * std::log(1.35) * std::pow(0.1, -0.3);
    const double gamma = 2.2 * std::log(0.052) * std::pow(0.1, 0.43) - 0.1;
    EXPECT_NEAR(BuieRadiance(10, 0.1), std::exp(kappa) * std::pow(10.0, gamma), 1e-15);
    EXPECT_LT(BuieRadiance(10, 0.05), BuieRadiance(10, 0.3));
}

// The sampled sun puts into its aureole the share the profile holds, found
// here by the midpoint rule over phi(theta) theta: for chi = 0.3 that is
// 0.274 (the fitted profile's own ratio is near chi, not chi itself).
TEST(SolarTrace, CircumsolarSamplerFollowsTheProfile) {
    for (double chi : {0.05, 0.1, 0.3}) {
        SCOPED_TRACE(chi);
        auto energy = [chi](double a, double b) {
            return Integrate([chi](double t) { return BuieRadiance(t, chi) * t; }, a, b, 100000);
        };
        const double disc = energy(0, 4.65), aureole = energy(4.65, 43.6);
        const double expected = aureole / (disc + aureole);
        const Sunshape sun(chi);
        RayRandom random(3, 0);
        int outside = 0;
        const int draws = 200000;
        for (int i = 0; i < draws; ++i) {
            double ax, ay;
            sun.Sample(random, ax, ay);
            const double theta = std::hypot(ax, ay);
            EXPECT_LE(theta, kAureoleHalfAngle + 1e-12);
            outside += theta > kSunDiscHalfAngle;
        }
        EXPECT_NEAR(static_cast<double>(outside) / draws, expected, 0.004);
    }
}

TEST(SolarTrace, RefusesWhatCannotBeTraced) {
    struct Case {
        const char* field;
        std::function<void(TraceRequest&)> change;
    };
    const Case cases[] = {
        {"diameter", [](TraceRequest& r) { r.diameter = Mm(0); }},
        {"focal_length", [](TraceRequest& r) { r.focalLength = Mm(250); }},
        {"count", [](TraceRequest& r) { r.build = Build::ChordPetals, r.count = 2; }},
        {"count", [](TraceRequest& r) { r.build = Build::Segments, r.count = 2001; }},
        {"ribs", [](TraceRequest& r) { r.build = Build::Segments, r.ribs = 2; }},
        {"slope_error", [](TraceRequest& r) { r.slopeErrorMrad = -1; }},
        {"csr", [](TraceRequest& r) { r.sun = SunModel::Circumsolar, r.circumsolarRatio = 0.5; }},
        {"tracking_error", [](TraceRequest& r) { r.trackingErrorMrad = NAN; }},
        {"reflectivity", [](TraceRequest& r) { r.reflectivity = 1.01; }},
        {"receiver_diameter", [](TraceRequest& r) { r.receiverDiameter = Mm(1001); }},
        {"receiver_height", [](TraceRequest& r) { r.receiverHeight = Mm(-1); }},
        {"receiver_offset", [](TraceRequest& r) { r.receiverOffset = Mm(201); }},
        {"receiver_offset",
         [](TraceRequest& r) {
             r.focalLength = Mm(260), r.receiverDiameter = Mm(1000), r.receiverOffset = Mm(-130);
         }},
        {"rays", [](TraceRequest& r) { r.rays = 999; }},
        {"irradiance", [](TraceRequest& r) { r.irradiance = 0; }},
    };
    for (const Case& c : cases) {
        TraceRequest r; // D 1000 mm, f 400 mm
        c.change(r);
        SCOPED_TRACE(c.field);
        auto outcome = TraceSun(r);
        ASSERT_TRUE(outcome.Refused());
        EXPECT_EQ(outcome.Why().field, c.field);
        EXPECT_FALSE(outcome.Why().message.empty());
    }
    // Lengths in any unit: 1 m and 0.4 m is the default dish.
    TraceRequest metres;
    metres.diameter = {1, LengthUnit::Metre};
    metres.focalLength = {0.4, LengthUnit::Metre};
    metres.rays = 20000;
    TraceRequest millimetres;
    millimetres.rays = 20000;
    EXPECT_EQ(Traced(metres).hits, Traced(millimetres).hits);
}

// A cancelled trace says so.
TEST(SolarTrace, CancelStopsTheTrace) {
    std::atomic<bool> cancel{true};
    TraceRequest r;
    r.cancel = &cancel;
    auto outcome = TraceSun(r);
    ASSERT_TRUE(outcome.Refused());
    EXPECT_EQ(outcome.Why().message, "The trace was cancelled.");
}
