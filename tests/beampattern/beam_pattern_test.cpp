// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The far field of circular apertures against the textbook figures, the
// quadrature's convergence, and the dish's pattern against its budget.
#include <gtest/gtest.h>

#include <cmath>

#include "beampattern/BeamPattern.h"
#include "performance/Illumination.h"

namespace quorvane::beampattern {
namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(FarField, BesselJ0WithinItsBound) {
    for (double x = 0; x < 400; x += 0.0137) {
        SCOPED_TRACE(x);
        ASSERT_NEAR(BesselJ0(x), std::cyl_bessel_j(0.0, x), 5e-8);
    }
}

// The pedestal apertures (1 - t^2)^p, p = 0 (even illumination), 1 and 2:
// beamwidths and first null in degrees times lambda / D, first sidelobe in
// dB. Published: the table of circular apertures with (1 - r^2)^p
// illumination in S. Silver, Microwave Antenna Theory and Design (MIT
// Radiation Laboratory Series 12, 1949), chapter 6, given in radians times
// lambda / D to three figures (1.02, 1.22, -17.6 / 1.27, 1.63, -24.6 / 1.47,
// 2.03, -30.6); the same figures are quoted in C. A. Balanis, Antenna
// Theory, chapter 12 (circular apertures). The even aperture's exact figures
// (the roots of 2 J1(x) / x = 1/sqrt 2 and of J1) are 58.95, 69.88 and -17.57.
TEST(FarField, PedestalAperturesMatchThePublishedTable) {
    struct Case {
        double p;
        double hpbw, firstNull, sidelobeDb;
        double hpbwTolerance, nullTolerance;
    } cases[] = {
        {0, 58.9, 69.9, -17.6, 0.06, 0.03},
        {1, 1.27 * 180 / kPi, 1.63 * 180 / kPi, -24.6, 0.3, 0.3},
        {2, 1.47 * 180 / kPi, 2.03 * 180 / kPi, -30.6, 0.3, 0.3},
    };
    for (double dl : {20.0, 100.0})
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "p " << c.p << " D/lambda " << dl);
            Aperture ap{[p = c.p](double t) { return std::pow(1 - t * t, p); }, {}, 0, dl};
            const FarField field(ap, 90);
            const PatternMetrics m = MetricsOf(field, dl);
            // The Huygens factor and sin(psi) shift the figures by under 0.1 %
            // at these sizes.
            EXPECT_NEAR(m.beamwidth3db * dl, c.hpbw, c.hpbwTolerance + 1e-3 * c.hpbw);
            EXPECT_NEAR(m.firstNull * dl, c.firstNull, c.nullTolerance + 1e-3 * c.firstNull);
            // (p = 1 gives -24.64 exactly, -24.66 with the Huygens factor at 20 lambda.)
            EXPECT_NEAR(m.firstSidelobeDb, c.sidelobeDb, 0.08);
            EXPECT_GT(m.beamwidth10db, m.beamwidth3db);
            EXPECT_LT(m.beamwidth10db / 2, m.firstNull);
        }
}

// Twice the panels change the field by less than a billionth of the peak,
// out to the widest angle, with and without a hole and a phase error.
TEST(FarField, QuadratureConverges) {
    const Aperture apertures[] = {
        DishAperture(0.4, 2, 0, 0, 50),
        DishAperture(0.3, 6, 0.2, 0.3, 12),
        DishAperture(1.2, 0.5, 0.05, -1.1, 400),
        // Narrow feeds: a lit spot a thousandth of the aperture across.
        DishAperture(0.4, 1e6, 0, 0, 8.14),
        DishAperture(0.4, 1e5, 0.001, 0.2, 50),
    };
    for (const auto& ap : apertures) {
        SCOPED_TRACE(ap.diameterWavelengths);
        const FarField rule(ap, 90), finer(ap, 90, 2);
        const double peak = std::abs(finer.Boresight());
        for (double a = 0; a <= 90; a += 0.173)
            ASSERT_LT(std::abs(rule.At(a) - finer.At(a)), 1e-9 * peak) << a;
    }
}

performance::BudgetInputs Dish600(double blockage, double n) {
    performance::BudgetInputs in;
    in.diameter = 600;
    in.focalLength = 240;
    in.frequencyMhz = 10368;
    in.feed = performance::FeedChoice::Exponent;
    in.feedExponent = n;
    in.blockage = blockage;
    return in;
}

// The gain at boresight from the pattern's own integral is the budget's
// gain: with and without a blockage, a defocused feed, a rough surface.
TEST(BeamPattern, BoresightGainIsTheBudgetsGain) {
    struct Case {
        double blockage, n, defocus, rms;
    } cases[] = {{0, 2, 0, 0},     {120, 2, 0, 0},     {60, 8, 3, 0.2},  {0, 0.5, -20, 1},
                 {0, 1e6, 0, 0},   {0, 771320, 0, 0},  {0, 7e5, 0, 0.2}, {0.3, 1e6, 0, 0},
                 {0, 1e5, 200, 0}, {0.5, 5e5, -100, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.blockage << " " << c.n << " " << c.defocus);
        PatternRequest r;
        r.dish = Dish600(c.blockage, c.n);
        r.dish.defocus = c.defocus;
        r.dish.surfaceRms = c.rms;
        const auto out = CalculatePattern(r);
        ASSERT_FALSE(out.Refused());
        EXPECT_NEAR(out->directivityDbi, out->budget.gainDbi, 0.005);
        EXPECT_EQ(out->gainDbi, out->directivityDbi); // no struts, no mesh
        EXPECT_LT(out->quadratureError, 1e-6);
    }
}

// The pattern's range and step, its shape, and a taper's textbook effect:
// a stronger taper widens the beam and lowers the first sidelobe.
TEST(BeamPattern, PatternFromBoresightOut) {
    PatternRequest r;
    r.dish = Dish600(0, 2);
    const auto out = CalculatePattern(r);
    ASSERT_FALSE(out.Refused());
    const auto& m = out->metrics;
    EXPECT_EQ(out->angles.front(), 0);
    EXPECT_EQ(out->relativeDb.front(), 0);
    EXPECT_NEAR(out->angles.back(), std::min(30 * m.beamwidth3db, 180.0), 1e-9);
    EXPECT_EQ(out->angles.size(), out->relativeDb.size());
    EXPECT_EQ(out->angles.size(), 1201u);
    // 20.7 wavelengths across, a -10 dB edge: between the even aperture's
    // 58.9 lambda / D and the rule of thumb 70 lambda / D.
    const double dl = 600 / out->budget.wavelength;
    EXPECT_GT(m.beamwidth3db * dl, 58.9);
    EXPECT_LT(m.beamwidth3db * dl, 70);
    EXPECT_LT(m.firstSidelobeDb, -17.6);
    EXPECT_NEAR(out->ruleOfThumbBeamwidth, 70 / dl, 1e-12);
    for (size_t i = 0; i < out->angles.size(); ++i) {
        if (out->angles[i] < m.beamwidth3db / 2) {
            EXPECT_GT(out->relativeDb[i], -3.0103);
        } else if (out->angles[i] < m.firstNull) {
            EXPECT_LT(out->relativeDb[i], -3.0102);
        }
    }

    r.dish.feedExponent = 8;
    const auto tapered = CalculatePattern(r);
    EXPECT_GT(tapered->metrics.beamwidth3db, m.beamwidth3db);
    EXPECT_GT(tapered->metrics.firstNull, m.firstNull);
    EXPECT_LT(tapered->metrics.firstSidelobeDb, m.firstSidelobeDb);

    r.toAngle = 10;
    r.step = 0.3;
    const auto chosen = CalculatePattern(r);
    ASSERT_EQ(chosen->angles.size(), 35u); // 0 to 9.9, then 10 itself
    EXPECT_NEAR(chosen->angles[34], 10, 1e-12);
    EXPECT_NEAR(chosen->angles[33], 9.9, 1e-12);
}

TEST(BeamPattern, RefusesWithTheField) {
    struct Case {
        const char* field;
        void (*change)(PatternRequest&);
    } cases[] = {
        {"freq", [](PatternRequest& r) { r.dish.frequencyMhz = 0; }},
        {"blockage", [](PatternRequest& r) { r.dish.blockage = 600; }},
        {"strut_count", [](PatternRequest& r) { r.strutCount = -1; }},
        {"strut_width",
         [](PatternRequest& r) {
             r.strutWidth = {NAN, LengthUnit::Millimetre};
         }},
        {"mesh_opening",
         [](PatternRequest& r) {
             r.meshOpening = {-1, LengthUnit::Millimetre};
         }},
        {"mesh_wire",
         [](PatternRequest& r) {
             r.meshOpening = {5, LengthUnit::Millimetre};
         }},
        // Struts 10 mm wide over a narrow feed's spot under a millimetre
        // across: no light is left to count.
        {"strut_width",
         [](PatternRequest& r) {
             r.dish.feedExponent = 1e6;
             r.strutCount = 3;
             r.strutWidth = {10, LengthUnit::Millimetre};
         }},
        // A central disc over the whole of that spot.
        {"blockage",
         [](PatternRequest& r) {
             r.dish.feedExponent = 1e6;
             r.dish.blockage = 30;
         }},
        {"to_angle", [](PatternRequest& r) { r.toAngle = 181; }},
        {"step", [](PatternRequest& r) { r.step = 1e-9; }},
        // A dish 2000 km across at 10 GHz, to 90 degrees every degree.
        {"step",
         [](PatternRequest& r) {
             r.dish.diameter = 2e9;
             r.dish.focalLength = 0.8e9;
             r.toAngle = 90;
             r.step = 1;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        PatternRequest r;
        r.dish = Dish600(0, 2);
        c.change(r);
        const auto out = CalculatePattern(r);
        ASSERT_TRUE(out.Refused());
        EXPECT_EQ(out.Why().field, c.field);
        EXPECT_FALSE(out.Why().message.empty());
    }
}

} // namespace
} // namespace quorvane::beampattern
