// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's calculations against figures that others published: one row
// per figure, each citing its source. docs/validation.md shows the same
// table side by side (source, their figure, ours, difference, convention).
//
// To add a figure: add a row to the table of its topic (or a new TEST with
// its own table) as {figure, source, published, ours, tolerance}. Where a
// published figure is known to be off and the reason is found, give the
// difference in `explained` and say why in the row's comment and in
// docs/validation.md; the row then holds ours to the corrected figure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Length.h"
#include "performance/DishBudget.h"
#include "performance/FeedHorn.h"
#include "performance/Illumination.h"
#include "performance/SolarSpot.h"
#include "performance/SurfaceLosses.h"
#include "templates/DishProfile.h"
#include "templates/DishRequest.h"

namespace {

using namespace quorvane;
using namespace quorvane::performance;

struct PublishedFigure {
    std::string figure; // what and where, as the docs' table names it
    std::string source; // author, work, section or table
    double published = 0;
    double ours = 0;
    double tolerance = 0; // the published figure's last digit, or as stated
    double explained = 0; // ours - published, where the source is known to be off
};

// With VALIDATION_TABLE set in the environment, each row is also printed
// as a line of docs/validation.md's table.
void ExpectPublishedFigures(const std::vector<PublishedFigure>& rows) {
    for (const PublishedFigure& row : rows) {
        if (std::getenv("VALIDATION_TABLE"))
            std::printf("| %s | %s | %.6g | %.6g | %+.3g |\n", row.figure.c_str(),
                        row.source.c_str(), row.published, row.ours, row.ours - row.published);
        SCOPED_TRACE(row.figure + " (" + row.source + ")");
        EXPECT_TRUE(std::isfinite(row.ours));
        EXPECT_NEAR(row.ours, row.published + row.explained, row.tolerance)
            << "published " << row.published << ", ours " << row.ours;
    }
}

// The dish of the request path the windows and the command line take.
templates::Dish DishOf(double diameter, double focalLength, LengthUnit unit) {
    templates::DishRequest request;
    request.diameter = {diameter, unit};
    request.mode = InputMode::DiameterFocalRatio;
    request.focalRatio = focalLength / diameter;
    auto dish = templates::CheckDishRequest(request);
    EXPECT_FALSE(dish.Refused());
    return dish ? dish->dish : templates::Dish{};
}

HornFigures HornAt(double frequencyMhz, std::optional<double> can = std::nullopt) {
    auto horn = CalculateHorn({frequencyMhz, can, LengthUnit::Millimetre});
    EXPECT_TRUE(horn);
    return horn ? *horn : HornFigures{};
}

// The rim half-angle of an f/D: 66 degrees is f/D 0.385.
double FocalRatioForRim(double degrees) {
    return 1.0 / (4.0 * std::tan(RadiansFromDegrees(degrees) / 2.0));
}

} // namespace

// The feed's illumination of a prime-focus dish.
TEST(PublishedFigures, Antenna) {
    const double lambda = 1.0;
    ExpectPublishedFigures({
        // Balanis, Antenna Theory (3rd ed.), section 15.4 (aperture efficiency
        // of a prime-focus paraboloid): a cos^2 feed (n = 2) reaches its
        // highest aperture efficiency, 82.9 %, at a rim half-angle of 66 degrees.
        {"cos^2 feed, rim half-angle 66 deg: aperture efficiency", "Balanis, Antenna Theory, 15.4",
         0.829, ApertureEfficiency(2, 66), 0.0005},
        // The same dish by its f/D: 1 / (4 tan 33 deg) = 0.385.
        {"rim half-angle 66 deg: f/D", "Balanis, Antenna Theory, 15.4", 0.385, FocalRatioForRim(66),
         0.0005},
        {"cos^2 feed, f/D 0.385: aperture efficiency", "Balanis, Antenna Theory, 15.4", 0.829,
         IlluminationFor(0.385, 2).aperture, 0.0005},
        // Ruze, "Antenna tolerance theory: a review", Proc. IEEE 54 (1966):
        // G/G0 = exp(-(4 pi eps / lambda)^2), which is -685.81 (eps/lambda)^2 dB.
        {"Ruze: dB per (eps/lambda)^2", "Ruze, Proc. IEEE 1966", -685.81,
         RuzeLoss(0.01, lambda).db / (0.01 * 0.01), 0.005},
        {"Ruze: RMS error lambda/16", "Ruze, Proc. IEEE 1966", -2.68,
         RuzeLoss(lambda / 16, lambda).db, 0.005},
        {"Ruze: RMS error lambda/32", "Ruze, Proc. IEEE 1966", -0.67,
         RuzeLoss(lambda / 32, lambda).db, 0.005},
    });
}

// A can as a circular waveguide: the cut-offs of its first two modes.
TEST(PublishedFigures, CircularWaveguide) {
    // Pozar, Microwave Engineering (4th ed.), section 3.4 (circular
    // waveguide): the first zeros p'11 = 1.841 (TE11) and p01 = 2.405 (TM01);
    // a mode passes above f_c = p c / (pi d). Abramowitz and Stegun, Handbook
    // of Mathematical Functions, table 9.5, give them to more digits:
    // 1.8411838 and 2.4048256.
    const double c = kSpeedOfLight;
    const double pi = 3.14159265358979323846;
    const HornFigures horn2412 = HornAt(2412);
    const HornFigures can90 = HornAt(2442, 90);
    ExpectPublishedFigures({
        {"TE11 cut-off of a 90 mm can (MHz)", "Pozar 3.4; Abramowitz & Stegun 9.5",
         1.8412 * c / (pi * 0.090) / 1e6, can90.te11CutoffMhz, 0.05},
        {"TM01 cut-off of a 90 mm can (MHz)", "Pozar 3.4; Abramowitz & Stegun 9.5",
         2.4048 * c / (pi * 0.090) / 1e6, can90.tm01CutoffMhz, 0.05},
        // At 2412 MHz a can carries TE11 alone from 72.84 to 95.14 mm. The
        // program's upper limit was 95.21 mm while it used 0.766 wavelengths
        // (2.4048 / pi is 0.76548): a can between 95.14 and 95.21 mm also
        // carried TM01.
        {"2412 MHz: smallest can for TE11 (mm)", "Pozar 3.4", 72.84, horn2412.minDiameter, 0.005},
        {"2412 MHz: largest can without TM01 (mm)", "Pozar 3.4", 95.14, horn2412.maxDiameter,
         0.005},
    });
}

// The sun's image and the concentration of a paraboloid.
TEST(PublishedFigures, Solar) {
    // Rabl, "Comparison of solar concentrators", Solar Energy 18 (1976)
    // 93-111: a paraboloid on a flat receiver concentrates at most
    // sin^2(2 psi) / (4 sin^2 theta_s), highest at a 45-degree rim, where it
    // is a quarter of the limit 1 / sin^2 theta_s; theta_s = 4.65 mrad.
    const double fd45 = FocalRatioForRim(45);
    auto solar45 = CalculateSolar({1000, 1000 * fd45, 0});
    ASSERT_TRUE(solar45);
    ExpectPublishedFigures({
        {"paraboloid, 45 deg rim, flat receiver: largest concentration", "Rabl, Solar Energy 1976",
         11562, solar45->maxConcentration, 0.5},
        {"concentration limit 1 / sin^2(4.65 mrad)", "Rabl, Solar Energy 1976", 46248,
         4 * solar45->maxConcentration45, 0.5},
    });
}

// The profile heights of a built dish.
TEST(PublishedFigures, DishProfile) {
    // Pavlovic et al., "Optical analysis and performance evaluation of a
    // solar parabolic dish concentrator", Thermal Science 20 (2016), suppl. 5,
    // S1237-S1249: a dish 3.8 m across with a focal length of 2.26 m, its
    // profile heights at six stations. The stations follow from the heights
    // by r = sqrt(4 f z): 189.9, 158.2, 126.8, 94.9, 63.3, 31.8 cm, that is
    // the radius 189.9 cm in six steps of 31.65 cm, except the third, which
    // lands at 126.8 instead of 126.6. At 126.6 cm the paper's own focal
    // length gives 17.73 cm: its 17.78 is 0.05 cm off (a slip of the paper;
    // the other five fit to their last digit but the 1.12, which is 1.108).
    const templates::Dish dish = DishOf(380, 226, LengthUnit::Centimetre);
    const double step = 189.9 / 6;
    auto height = [&](int station) { return templates::ProfileHeight(dish, station * step); };
    const std::string source = "Pavlovic et al., Thermal Science 2016";
    ExpectPublishedFigures({
        {"D 3.8 m, f 2.26 m: height at r 189.9 cm", source, 39.9, height(6), 0.05},
        {"D 3.8 m, f 2.26 m: height at r 158.25 cm", source, 27.7, height(5), 0.05},
        {"D 3.8 m, f 2.26 m: height at r 126.6 cm", source, 17.78, height(4), 0.005, -0.05},
        {"D 3.8 m, f 2.26 m: height at r 94.95 cm", source, 9.97, height(3), 0.005},
        {"D 3.8 m, f 2.26 m: height at r 63.3 cm", source, 4.43, height(2), 0.005},
        {"D 3.8 m, f 2.26 m: height at r 31.65 cm", source, 1.12, height(1), 0.015},
        // The depth at the rim (r = 190 cm), as the dish's own depth.
        {"D 3.8 m, f 2.26 m: depth", source, 39.9, dish.Depth(), 0.05},
    });

    // The meridian every petal's edge must match: the arc length of the
    // parabola z = r^2 / 4f from its vertex, in closed form
    // s = (r/2) sqrt(1 + (r/2f)^2) + f asinh(r/2f) (E. W. Weisstein,
    // "Parabola", MathWorld; CRC Standard Mathematical Tables, arc length of
    // a parabola). D 1000 mm, f/D 0.4: 530.87 mm, which ours integrates.
    const templates::Dish petals = DishOf(1000, 400, LengthUnit::Millimetre);
    const auto closedForm = [](double r, double f) {
        const double t = r / (2 * f);
        return r / 2 * std::sqrt(1 + t * t) + f * std::asinh(t);
    };
    ExpectPublishedFigures({
        {"D 1000 mm, f 400 mm: meridian from the vertex to the rim",
         "arc length of a parabola, closed form (MathWorld; CRC tables)", closedForm(500, 400),
         templates::ArcLength(petals, 500), 1e-6},
        {"D 1000 mm, f 400 mm: the same, in figures", "closed form above", 530.87,
         closedForm(500, 400), 0.005},
    });
}
