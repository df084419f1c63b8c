// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dish-performance calculations: the worked figures, the integrals held
// against closed forms and an independent quadrature, the build methods'
// surface deviation, and the feed search.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string>

#include "performance/DishBudget.h"
#include "performance/FeedHorn.h"
#include "performance/Illumination.h"
#include "performance/NumericalMethods.h"
#include "performance/SolarSpot.h"
#include "performance/SurfaceLosses.h"
#include "templates/DishProfile.h"
#include "templates/SurfaceAccuracy.h"

using namespace quorvane::performance;
namespace templates = quorvane::templates;

namespace {

struct Figure {
    std::string name;
    double actual;
    double expected;
    double tolerance; // half a unit of the last digit given
};

void ExpectFigures(const std::vector<Figure>& figures) {
    for (const auto& f : figures) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(f.actual, f.expected, f.tolerance);
    }
}

HornFigures Horn(double frequencyMhz, double canDiameter) {
    auto horn = CalculateHorn({frequencyMhz, canDiameter, LengthUnit::Millimetre});
    EXPECT_TRUE(horn) << (horn ? "" : horn.Why().message);
    return horn ? *horn : HornFigures{};
}

// The aperture integral of a cos^n feed, I = integral of c^(n/2) / (1 + c)
// over c = cos(theta) from cos(theta0) to 1, is in s = -ln(c) the integral
// of exp(-M s) / (1 + exp(-s)) from 0 to -ln(cos(theta0)), M = n/2 + 1.
// Two checks that share nothing with the program's quadrature. A composite
// Simpson sum in x = M s, where every feed's lobe has the same width:
double LobeIntegralBySimpson(double n, double uFrom, double uTo) {
    const double m = 0.5 * n + 1;
    const double from = -m * std::log1p(-uFrom);
    const double to = std::min(-m * std::log1p(-uTo), from + 60.0); // exp(-60): nothing left
    const int steps = 20000;
    const double h = (to - from) / steps;
    double sum = 0;
    for (int i = 0; i <= steps; ++i) {
        const double x = from + i * h;
        const double w = (i == 0 || i == steps) ? 1 : (i % 2 ? 4 : 2);
        sum += w * std::exp(-x) / (1 + std::exp(-x / m));
    }
    return sum * h / 3 / m;
}

// And for a narrow feed, whose lobe ends long before the rim (cos^M(theta0)
// far below 1e-16), Watson's lemma (Bender and Orszag, Advanced
// Mathematical Methods for Scientists and Engineers, 1978, 6.4) on
// 1 / (1 + e^-s) = 1/2 + s/4 - s^3/48 + s^5/480 - ..., term by term:
// I = 1/(2M) + 1/(4M^2) - 1/(8M^4) + 1/(4M^6).
double LobeIntegralAsymptotic(double n) {
    const double m = 0.5 * n + 1;
    const double m2 = m * m;
    return 1 / (2 * m) + 1 / (4 * m2) - 1 / (8 * m2 * m2) + 1 / (4 * m2 * m2 * m2);
}

// cot^2(theta0 / 2) 2 (n + 1) I^2.
double EfficiencyOf(double integral, double n, double fOverD) {
    const double cot = 4 * fOverD;
    return cot * cot * 2 * (n + 1) * integral * integral;
}

double RimU(double fOverD) {
    return 1 - std::cos(RadiansFromDegrees(RimHalfAngle(fOverD)));
}

} // namespace

TEST(DishPerformance, WorkedFigures) {
    const Illumination balanis = IlluminationFor(0.5, 2);
    const Illumination deep = IlluminationFor(0.4, 2);
    const Illumination best = BestIllumination(0.4);
    const double lambda = Wavelength(2442, LengthUnit::Millimetre).value;
    const HornFigures can90 = Horn(2442, 90);
    const HornFigures can100 = Horn(2442, 100);
    const auto solarOutcome = CalculateSolar({1000, 400, 0});
    ASSERT_TRUE(solarOutcome);
    const SolarFigures solar = *solarOutcome;
    ExpectFigures({
        {"f/D 0.5: rim half-angle", balanis.rimHalfAngle, 53.13, 0.005},
        {"f/D 0.5, n 2: aperture efficiency", balanis.aperture, 0.7507, 0.00005},
        {"f/D 0.5, n 2: spillover", balanis.spillover, 0.7840, 0.00005},
        {"f/D 0.5, n 2: taper", balanis.taper, 0.9575, 0.00005},
        {"f/D 0.4: rim half-angle", deep.rimHalfAngle, 64.01, 0.005},
        {"f/D 0.4: space attenuation", deep.spaceAttenuationDb, -2.86, 0.005},
        {"f/D 0.4: best n", best.n, 2.1, 0.05},
        {"f/D 0.4: best n to 4 digits", best.n, 2.106, 0.0005},
        {"f/D 0.4: best aperture efficiency", best.aperture, 0.8274, 0.00005},
        {"1 m at 2442 MHz, 55 %: gain", GainDbi(0.55, 1000, lambda), 25.57, 0.005},
        {"1 m at 2442 MHz: beamwidth", HalfPowerBeamwidth(1000, lambda), 8.59, 0.005},
        {"3.97 mm RMS at 2442 MHz: Ruze loss", RuzeLoss(3.97, lambda).db, -0.72, 0.005},
        // The cut-offs from the Bessel zeros 1.8412 and 2.4048 themselves
        // (not the rounded 1.706 and 0.766 wavelengths they once came from).
        {"can at 2442 MHz: smallest", can90.minDiameter, 71.95, 0.005},
        {"can at 2442 MHz: largest", can90.maxDiameter, 93.97, 0.005},
        {"can at 2442 MHz: smallest shown", can90.minDiameterShown, 72.0, 1e-9},
        {"can at 2442 MHz: largest shown", can90.maxDiameterShown, 93.9, 1e-9},
        {"can 90 mm: TE11 cut-off", can90.te11CutoffMhz, 1952.2, 0.05},
        {"can 90 mm: guide wavelength", can90.guideWavelength, 204.35, 0.005},
        {"can 90 mm: probe", can90.probeDistance, 51.09, 0.005},
        {"can 90 mm: length", can90.minLength, 153.26, 0.005},
        {"can 100 mm: TM01 cut-off", can100.tm01CutoffMhz, 2295, 0.5},
        {"solar D 1000 f 400: rim angle", solar.rimAngle, 64.01, 0.005},
        {"solar: focus to rim", solar.rimDistance, 556.25, 0.005},
        {"solar: image at the vertex", solar.imageVertex, 3.72, 0.005},
        {"solar: image at the rim", solar.imageRim, 11.81, 0.005},
    });
    EXPECT_TRUE(can90.warnings.empty());
    ASSERT_EQ(can100.warnings.size(), 1u);
    EXPECT_NE(can100.warnings[0].find("TM01"), std::string::npos);
    EXPECT_NE(can100.warnings[0].find("2295 MHz"), std::string::npos);
}

// The quadrature against the closed forms for n = 0 and n = 2 (Balanis),
// over shallow to deep dishes, to far beyond the 4 digits shown.
TEST(DishPerformance, ApertureEfficiencyMatchesClosedForms) {
    for (double fOverD : {0.2501, 0.3, 0.4, 0.5, 1.0, 3.0, 50.0}) {
        SCOPED_TRACE("f/D " + std::to_string(fOverD));
        const double half = RadiansFromDegrees(RimHalfAngle(fOverD)) / 2;
        const double cot2 = 1 / (std::tan(half) * std::tan(half));
        const double lnCos = std::log(std::cos(half));
        const double n0 = 8 * cot2 * lnCos * lnCos;
        const double s2 = std::sin(half) * std::sin(half) + lnCos;
        const double n2 = 24 * s2 * s2 * cot2;
        EXPECT_NEAR(IlluminationFor(fOverD, 0).aperture, n0, 1e-11);
        EXPECT_NEAR(IlluminationFor(fOverD, 2).aperture, n2, 1e-11);
    }
}

// Defocus against a plain composite Simpson sum in the feed angle (no change
// of variable), for small and large offsets, both directions.
TEST(DishPerformance, DefocusMatchesAnIndependentSum) {
    const double lambda = 122.765;
    const double n = 2.5;
    const double rim = RimHalfAngle(0.4);
    const double theta0 = RadiansFromDegrees(rim);
    for (double offset : {1.0, -1.0, 10.0, 40.0, -150.0}) {
        SCOPED_TRACE("offset " + std::to_string(offset));
        const int steps = 20000;
        std::complex<double> shifted = 0;
        double plain = 0;
        for (int i = 0; i <= steps; ++i) {
            const double t = theta0 * i / steps;
            const double w = (i == 0 || i == steps) ? 1 : (i % 2 ? 4 : 2);
            const double field = std::pow(std::cos(t), n / 2) * std::tan(t / 2);
            const double phase = 2 * M_PI / lambda * offset * (1 - std::cos(t));
            shifted += w * field * std::polar(1.0, phase);
            plain += w * field;
        }
        const double expected = std::norm(shifted) / (plain * plain);
        const Loss loss = DefocusLoss(offset, lambda, n, rim);
        EXPECT_NEAR(loss.efficiency, expected, 1e-9);
        EXPECT_NEAR(loss.db, 10 * std::log10(expected), 1e-7);
    }
    EXPECT_EQ(DefocusLoss(0, lambda, n, rim).db, 0);
}

// Narrow feeds up to the largest n accepted: the efficiencies against both
// independent checks. A lobe missed by the quadrature gives 0, not these.
TEST(DishPerformance, NarrowFeedsMatchAnIndependentIntegral) {
    struct Case {
        double fOverD, n;
        bool lobeEndsBeforeRim; // the asymptotic form applies
    } cases[] = {
        {0.4, 2, false},     {0.4, 20, false},
        {3.0, 20, false},    {0.4, 1e3, true},
        {0.3, 1e5, true},    {0.4, 5e5, true},
        {0.4, 7e5, true},    {0.4, 771320, true},
        {1.0, 1e6, true},    {0.4, kLargestFeedExponent, true},
        {0.2501, 1e6, true}, {3.0, 1e3, false},
        {3.0, 1e6, true},    {2048.0, 1e6, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "f/D " << c.fOverD << " n " << c.n);
        const Illumination feed = IlluminationFor(c.fOverD, c.n);
        const double simpson =
            EfficiencyOf(LobeIntegralBySimpson(c.n, 0, RimU(c.fOverD)), c.n, c.fOverD);
        EXPECT_NEAR(feed.aperture / simpson, 1, 1e-10);
        EXPECT_NEAR(feed.taper, feed.aperture / feed.spillover, 1e-15 * feed.taper);
        if (c.lobeEndsBeforeRim) {
            const double closed = EfficiencyOf(LobeIntegralAsymptotic(c.n), c.n, c.fOverD);
            EXPECT_NEAR(feed.aperture / closed, 1, 1e-10);
            EXPECT_EQ(feed.spillover, 1);
        }
    }
    // Every n from a thousand to the largest, none missed.
    for (double n = 1e3; n <= kLargestFeedExponent; n *= 1.037) {
        SCOPED_TRACE(n);
        const double closed = EfficiencyOf(LobeIntegralAsymptotic(n), n, 0.4);
        ASSERT_NEAR(IlluminationFor(0.4, n).aperture / closed, 1, 1e-10);
    }
}

// The narrowest feed's budget: the gain from the closed form, a blockage
// that shadows part of the lit spot from the integral in x, one that
// shadows all of it refused, and a defocus against the Simpson sum in x.
TEST(DishPerformance, NarrowFeedBudget) {
    BudgetInputs in;
    in.diameter = 1;
    in.focalLength = 0.4;
    in.unit = LengthUnit::Metre;
    in.frequencyMhz = 2442;
    in.feed = FeedChoice::Exponent;
    in.feedExponent = 1e6;
    const double lambda = Wavelength(2442, LengthUnit::Metre).value;
    const double closed = EfficiencyOf(LobeIntegralAsymptotic(1e6), 1e6, 0.4);
    const auto plain = CalculateBudget(in);
    ASSERT_TRUE(plain) << plain.Why().message;
    EXPECT_NEAR(plain->gainDbi, GainDbi(closed, 1, lambda), 1e-9);
    EXPECT_NEAR(plain->gainDbi, -24.75, 0.005);

    // A 1 mm disc: the feed angle atan(0.5 / 0.8) on the rim of the spot.
    in.blockage = 0.001;
    const auto blocked = CalculateBudget(in);
    ASSERT_TRUE(blocked) << blocked.Why().message;
    const double uDisc = 1 - std::cos(2 * std::atan(0.0005 / 0.8));
    const double open =
        LobeIntegralBySimpson(1e6, uDisc, RimU(0.4)) / LobeIntegralBySimpson(1e6, 0, RimU(0.4));
    EXPECT_NEAR(blocked->blockage.efficiency / (open * open), 1, 1e-9);
    in.blockage = 0.1;
    const auto shadowed = CalculateBudget(in);
    ASSERT_FALSE(shadowed);
    EXPECT_EQ(shadowed.Why().field, field::kBlockage);
    EXPECT_EQ(shadowed.Why().message, "The blockage shadows all of the feed's light: give a "
                                      "smaller blockage or a wider feed.");

    // Defocus of a narrow feed (phase k offset u, with u = 1 - exp(-x / M)).
    for (double offset : {300.0, -3000.0, 20000.0}) {
        SCOPED_TRACE(offset);
        const double n = 1e5, m = 0.5 * n + 1, rim = RimHalfAngle(0.4);
        const double to = -m * std::log1p(-RimU(0.4));
        const int steps = 200000;
        const double h = std::min(to, 60.0) / steps;
        std::complex<double> shifted = 0;
        double unshifted = 0;
        for (int i = 0; i <= steps; ++i) {
            const double x = i * h;
            const double w = ((i == 0 || i == steps) ? 1 : (i % 2 ? 4 : 2)) * std::exp(-x) /
                             (1 + std::exp(-x / m));
            shifted += w * std::polar(1.0, 2 * M_PI * offset * -std::expm1(-x / m));
            unshifted += w;
        }
        const double expected = std::norm(shifted) / (unshifted * unshifted);
        EXPECT_NEAR(DefocusLoss(offset, 1.0, n, rim).efficiency, expected, 1e-9);
    }
    // No efficiency at all has no decibels: minus infinity, never a floor.
    EXPECT_EQ(DbFromEfficiency(0), -std::numeric_limits<double>::infinity());
}

TEST(DishPerformance, BestFeedIsTheMaximum) {
    for (double fOverD : {0.3, 0.4, 0.6, 1.5, 20.0}) {
        SCOPED_TRACE("f/D " + std::to_string(fOverD));
        const Illumination best = BestIllumination(fOverD);
        for (double dn : {-1e-3, 1e-3, -0.5, 0.5})
            EXPECT_GT(best.aperture, IlluminationFor(fOverD, best.n + dn).aperture);
        EXPECT_NEAR(IlluminationFor(fOverD, FeedExponentForEdgeTaper(fOverD, best.edgeTaperDb)).n,
                    best.n, 1e-9 * best.n);
    }
    // Shallow dishes see the feed's pattern only near its axis, where cos^n
    // is a Gaussian: the known optimum of 81.45 % at a -10.9 dB edge taper.
    for (double fOverD : {20.0, 2000.0}) {
        SCOPED_TRACE("f/D " + std::to_string(fOverD));
        EXPECT_NEAR(BestIllumination(fOverD).edgeTaperDb, -10.9, 0.05);
        EXPECT_NEAR(BestIllumination(fOverD).aperture, 0.8145, 0.00005);
    }
    // With the rim near 90 degrees the space attenuation alone tapers the
    // edge enough: the best feed lights the whole hemisphere evenly (n = 0).
    EXPECT_NEAR(BestIllumination(0.26).n, 0, 1e-6);
    EXPECT_GT(BestIllumination(0.26).aperture, IlluminationFor(0.26, 0.01).aperture);
}

TEST(DishPerformance, FeedGivenByTaperAtAnAngle) {
    // cos^2 at 60 degrees is a quarter: -6.02 dB.
    EXPECT_NEAR(FeedExponentForTaper(-6.0206, 60), 2.0, 1e-4);
    EXPECT_NEAR(FeedExponentForTaper(6.0206, 60), 2.0, 1e-4);
    EXPECT_EQ(FeedExponentForTaper(0, 30), 0);
    EXPECT_NEAR(FeedTaperDb(FeedExponentForTaper(-10, 45), 45), -10, 1e-12);
}

TEST(DishPerformance, CurveForThePlot) {
    const double nMax = CurveRangeFor(0.4, 2);
    const auto curve = IlluminationCurve(0.4, nMax, 61);
    ASSERT_EQ(curve.size(), 61u);
    EXPECT_EQ(curve.front().n, 0);
    EXPECT_EQ(curve.back().n, nMax);
    EXPECT_LE(curve.back().edgeTaperDb, -25 + 1e-9);
    const Illumination best = BestIllumination(0.4);
    for (const auto& point : curve) {
        EXPECT_LE(point.aperture, best.aperture + 1e-12);
        EXPECT_NEAR(point.aperture, point.spillover * point.taper, 1e-12);
    }
    EXPECT_GT(CurveRangeFor(0.4, 40), 49.9);
}

// The build methods' surface error, for D 1000, f 400.
TEST(DishPerformance, BuildMethodSurfaceDeviation) {
    using templates::Deviation;
    auto straight = [](double diameter, double focalLength, int segments) {
        return templates::SegmentDeviation({diameter, focalLength},
                                           StraightSegmentRadii(diameter, segments));
    };
    const Deviation petals12 = templates::ChordPetalDeviation({1000, 400}, 12);
    const Deviation petals24 = templates::ChordPetalDeviation({1000, 400}, 24);
    // A flat dish of straight segments: the chord's gap (r-r1)(r2-r)/(4f)
    // over a segment gives an RMS of dr^2 / (4 f sqrt(30)).
    const Deviation flat = straight(1000, 400000, 10);
    const Deviation odd = straight(1000, 400000, 9);
    const Deviation segments16 = straight(1000, 400, 16);
    ExpectFigures({
        {"12 chord petals: peak", petals12.peak, 8.95, 0.005},
        {"12 chord petals: RMS", petals12.rms, 3.9, 0.05},
        {"24 chord petals: peak", petals24.peak, 2.26, 0.005},
        {"24 chord petals: RMS", petals24.rms, 0.99, 0.005},
        {"a 50-unit segment's sag at f 400", templates::SegmentSag(50, 400), 0.39, 0.005},
        {"flat, 10 segments: RMS", flat.rms, 100.0 * 100.0 / (1.6e6 * std::sqrt(30.0)), 1e-8},
        {"flat, 10 segments: peak", flat.peak, templates::SegmentSag(100, 400000), 1e-8},
        {"flat, 9 segments: peak at the vertex", odd.peak,
         templates::SegmentSag(1000.0 / 9, 400000), 1e-8},
        // The segment nearest the axis sags 62.5^2 / 6400 along an almost
        // upright normal.
        {"16 segments: peak", segments16.peak, templates::SegmentSag(62.5, 400), 0.002},
    });
    // A segment's gap over its span has an RMS of sqrt(8/15) of its peak;
    // the normal's tilt only lowers it further out.
    EXPECT_LT(segments16.rms, segments16.peak * std::sqrt(8.0 / 15.0));
    // Straight up or down from the vertex, the distance is the height.
    EXPECT_NEAR(std::abs(templates::NormalDistanceToProfile({1000, 400}, 0, -1)), 1, 1e-12);
    EXPECT_NEAR(std::abs(templates::NormalDistanceToProfile({1000, 400}, 0, 2)), 2, 1e-12);
}

TEST(DishPerformance, IntegratorAndMaximiser) {
    // The 15-point rule integrates a degree-22 polynomial in one panel.
    auto poly = [](double x) { return 23 * std::pow(x, 22); };
    EXPECT_NEAR(IntegrateAdaptive(poly, 0.0, 1.0, 1e-13), 1.0, 1e-13);
    EXPECT_NEAR(IntegrateGauss7([](double x) { return 14 * std::pow(x, 13); }, 0.0, 1.0), 1.0,
                1e-14);
    // A sharp peak needs the bisection.
    auto peak = [](double x) { return 1 / (1e-4 + x * x); };
    EXPECT_NEAR(IntegrateAdaptive(peak, -1.0, 1.0, 1e-10), 2 * 100 * std::atan(100.0), 1e-8);
    const Maximum m = MaximiseBrent([](double x) { return -(x - 0.3) * (x - 0.3); }, 0, 5, 1e-10);
    EXPECT_NEAR(m.x, 0.3, 1e-8);
    EXPECT_NEAR(MaximiseBrent([](double x) { return x; }, 0, 5, 1e-10).x, 5, 1e-8);
}
