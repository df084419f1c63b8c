// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The offset dish's geometry from its width, height and depth: worked
// figures, a published dish, the limits where it meets the centred dish and
// the offset-feed calculator, the check of the deepest point and the
// refusals.
#include <gtest/gtest.h>

#include <cmath>

#include "feed/OffsetFeed.h"
#include "offsetdish/OffsetDish.h"
#include "offsetdish/OffsetDishTexts.h"

using namespace quorvane;
using namespace quorvane::offsetdish;

namespace {

OffsetDishRequest Dish(double width, double height, double depth,
                       LengthUnit unit = LengthUnit::Millimetre) {
    OffsetDishRequest r;
    r.width = {width, unit};
    r.height = {height, unit};
    r.depth = {depth, unit};
    r.unit = unit;
    return r;
}

OffsetDishResult Figures(const OffsetDishRequest& request) {
    auto result = CalculateOffsetDish(request);
    EXPECT_FALSE(result.Refused()) << (result.Refused() ? result.Why().message : "");
    return result.Result();
}

} // namespace

TEST(OffsetDish, WorkedFigures) {
    struct Case {
        const char* name;
        OffsetDishRequest request;
        double focal, clearance, lower, upper, half, centre, bisector, deepest;
        double toBottom, toTop, parentDiameter, tilt, mount;
        double tolerance; // the figures' last shown digit
    };
    const Case cases[] = {
        // The example dish: 1.2 m wide, focal length 0.8 m, clearance 0.6 m.
        {"1200 x 1500 x 90 mm", Dish(1200, 1500, 90), 800.0, 600.0, 41.11, 96.73, 27.81, 73.74,
         68.92, 682.5, 912.5, 1812.5, 3600.0, 53.13, 36.87, 0.005},
        // By hand: f = 80^3 / (16 * 8 * 100) = 40 cm. The rim rises
        // sqrt(100^2 - 80^2) = 60 cm along the axis over its 80 cm width,
        // and a chord from r = c to r = c + 80 rises 80 (2c + 80) / (4 * 40),
        // so c = 20 cm. Edges: 2 atan(20 / 80) = 28.07 and 2 atan(100 / 80) =
        // 102.68 degrees; centre 2 atan(60 / 80) = 73.74; half-angle 37.30,
        // bisector 65.38. Focus to the edges f + r^2 / 4f: 42.5 and 102.5 cm.
        // Deepest point 100 / 2 - 8 * 60 / 80 = 44 cm up the chord.
        {"80 x 100 x 8 cm", Dish(80, 100, 8, LengthUnit::Centimetre), 40.0, 20.0, 28.07, 102.68,
         37.30, 73.74, 65.38, 44.0, 42.5, 102.5, 200.0, 53.13, 36.87, 0.005},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OffsetDishResult r = Figures(c.request);
        EXPECT_NEAR(r.focalLength, c.focal, 1e-9 * c.focal);
        EXPECT_NEAR(r.clearance, c.clearance, 1e-9 * c.focal);
        EXPECT_NEAR(r.deepestPointExpected, c.deepest, 1e-9 * c.focal);
        EXPECT_NEAR(r.focusToBottomEdge, c.toBottom, 1e-9 * c.focal);
        EXPECT_NEAR(r.focusToTopEdge, c.toTop, 1e-9 * c.focal);
        EXPECT_NEAR(r.parentDiameter, c.parentDiameter, 1e-9 * c.focal);
        EXPECT_NEAR(r.lowerEdgeAngle, c.lower, c.tolerance);
        EXPECT_NEAR(r.upperEdgeAngle, c.upper, c.tolerance);
        EXPECT_NEAR(r.rimHalfAngle, c.half, c.tolerance);
        EXPECT_NEAR(r.aimCentreAngle, c.centre, c.tolerance);
        EXPECT_NEAR(r.aimBisectorAngle, c.bisector, c.tolerance);
        EXPECT_NEAR(r.rimTilt, c.tilt, c.tolerance);
        EXPECT_NEAR(r.mountTilt, c.mount, c.tolerance);
        // The centred dish with the same rim half-angle.
        EXPECT_NEAR(2 * std::atan(1 / (4 * r.equivalentFOverD)) * 180 / M_PI, r.rimHalfAngle, 1e-9);
        EXPECT_NEAR(r.parentFOverD, c.focal / c.parentDiameter, 1e-12);
    }
}

// John A. R. Legon, "Calculation of the Focal Length of an Offset Satellite
// Dish Antenna" (john-legon.co.uk/offsetdish.htm): f = W^3 / (16 d H) and
// cos(offset angle) = W / H. His example, after the appendix of Paul Wade's
// offset-dish chapter: 500 mm high, 460 mm wide, 43 mm deep at a
// point 228 mm up the chord; with the bottom edge at the origin the top edge
// lies at (196, 460), sqrt(500^2 - 460^2) = 195.96 mm along the axis. 460^3 / (16 * 43 * 500) =
// 282.95 mm; acos(460 / 500) = 23.07 degrees.
TEST(OffsetDish, PublishedOffsetDishExample) {
    OffsetDishRequest request = Dish(460, 500, 43);
    request.deepest = Length{228, LengthUnit::Millimetre};
    const OffsetDishResult r = Figures(request);
    EXPECT_NEAR(r.focalLength, 282.95, 0.005);
    EXPECT_NEAR(r.mountTilt, 23.07, 0.005);
    EXPECT_NEAR(r.height * std::cos(r.rimTilt * M_PI / 180), 196.0, 0.05); // sqrt(38400)
    ASSERT_TRUE(r.deepestCheck);
    // The published 228 mm lies 3.7 mm below where the geometry puts it.
    EXPECT_NEAR(r.deepestCheck->expected, 231.68, 0.005); // 250 - 43 * 195.96 / 460
    EXPECT_EQ(r.deepestCheck->verdict, DeepestPointVerdict::Agrees);
}

// A circular rim is a centred dish: the axis through its middle, f = D^2 / 16d,
// the edges symmetric about the axis and the feed looking straight back.
TEST(OffsetDish, CircularRimIsTheCentredDish) {
    const OffsetDishResult r = Figures(Dish(600, 600, 55));
    EXPECT_NEAR(r.focalLength, 600.0 * 600.0 / (16 * 55), 1e-9);
    EXPECT_DOUBLE_EQ(r.clearance, -300.0);
    EXPECT_DOUBLE_EQ(r.lowerEdgeAngle, -r.upperEdgeAngle);
    EXPECT_NEAR(r.aimBisectorAngle, 0, 1e-12);
    EXPECT_NEAR(r.aimCentreAngle, 0, 1e-12);
    EXPECT_NEAR(r.equivalentFOverD, r.focalLength / 600.0, 1e-12);
    EXPECT_NEAR(r.mountTilt, 0, 1e-12);
    EXPECT_DOUBLE_EQ(r.deepestPointExpected, 300.0);
}

// A dish whose vertex lies on its bottom edge is the one the offset-feed
// calculator models: W 1200, H 1500 and f 400 put the top edge 1200 mm off
// the axis and 1200^2 / 1600 = 900 mm along it (sqrt(1500^2 - 1200^2) = 900),
// and the depth is 1200^3 / (16 * 400 * 1500) = 180 mm at 750 - 180 * 0.75 =
// 615 mm up the chord. Both calculations find the same focus.
TEST(OffsetDish, ZeroClearanceAgreesWithTheOffsetFeedCalculator) {
    OffsetDishRequest request = Dish(1200, 1500, 180);
    request.deepest = Length{615, LengthUnit::Millimetre};
    const OffsetDishResult r = Figures(request);
    EXPECT_NEAR(r.focalLength, 400.0, 1e-9);
    EXPECT_NEAR(r.clearance, 0.0, 1e-9);
    EXPECT_FALSE(VertexClearlyOffBottomEdge(r));

    double feedFOverD = 0;
    const feed::OffsetFeedValues stated =
        feed::CalculateOffsetFeed(2750, 1500, 1200, 180, 615, false, feedFOverD, '.');
    EXPECT_NEAR(stated.search.focalLength, r.focalLength, 0.05);
    EXPECT_LT(std::abs(stated.search.h), 1.0); // its text: the vertex at the bottom edge
    EXPECT_NEAR(stated.rho1, r.focusToBottomEdge, 0.05);
    EXPECT_NEAR(stated.rho2, r.focusToTopEdge, 0.05);
    EXPECT_NEAR(stated.fullDiameter, r.parentDiameter, 0.05);
    EXPECT_NEAR(stated.search.theta * 180 / M_PI, r.rimTilt, 0.01);
    EXPECT_FALSE(
        UnmodelledVertexNote(RequestFromOffsetFeed(2750, 1500, 1200, 180, 615, false), '.'));
}

TEST(OffsetDish, NoteForTheOffsetFeedCalculator) {
    struct Case {
        const char* name;
        OffsetDishRequest request;
        char separator;
        const char* note; // empty: none
    };
    const Case cases[] = {
        {"the example dish", RequestFromOffsetFeed(10000, 1500, 1200, 90, 682.5, false), '.',
         "Note: this dish has a clearance of 600.0 mm between the paraboloid's axis and its "
         "bottom edge, which this calculation does not model (it puts the vertex on the bottom "
         "edge). Taken as a section of a paraboloid, the dish has a focal length of 800.0 mm."},
        // The offset-feed calculator's sample dish: its rim and depth give
        // f = 222^3 / (16 * 11 * 333) = 186.68 mm (7.350 in), clearance
        // 2 * 186.68 * 248.2 / 222 - 111 = 306.4 mm (12.064 in).
        {"the sample dish in inches",
         RequestFromOffsetFeed(2750, 333 / 25.4, 222 / 25.4, 11 / 25.4, 123 / 25.4, true), ',',
         "Note: this dish has a clearance of 12,064 in between the paraboloid's axis and its "
         "bottom edge, which this calculation does not model (it puts the vertex on the bottom "
         "edge). Taken as a section of a paraboloid, the dish has a focal length of 7,350 in."},
        {"a circular rim", RequestFromOffsetFeed(2450, 600, 600, 50, 300, false), '.',
         "Note: the paraboloid's axis passes through this dish, 300.0 mm above its bottom edge, "
         "which this calculation does not model (it puts the vertex on the bottom edge). Taken "
         "as a section of a paraboloid, the dish has a focal length of 450.0 mm."},
        // Within 5% of the width of the edge: 1200^3 / (16 * 1500 * d) with
        // c = 1.5 f - 600 = 50 mm gives f = 433.33 and d = 166.15 mm.
        {"a vertex 50 mm off", RequestFromOffsetFeed(2750, 1500, 1200, 166.1538, 600, false), '.',
         ""},
        {"refused measurements", RequestFromOffsetFeed(2750, 1000, 1200, 90, 500, false), '.', ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto note = UnmodelledVertexNote(c.request, c.separator);
        EXPECT_EQ(note.value_or(""), c.note);
    }
}

TEST(OffsetDish, DeepestPointCheck) {
    struct Case {
        double deepest;
        DeepestPointVerdict verdict;
        const char* says;
    };
    // The geometry puts the deepest point 682.5 mm up the 1500 mm chord.
    const Case cases[] = {
        {682.5, DeepestPointVerdict::Agrees, "682.5 mm, the same place. That agrees"},
        {750.0, DeepestPointVerdict::Agrees,
         "682.5 mm: the point measured is 67.5 mm nearer the top edge (4.5% of the height"},
        {600.0, DeepestPointVerdict::MeasureAgain,
         "the point measured is 82.5 mm nearer the bottom edge (5.5% of the height 1500.0 mm). "
         "That is more than"},
        {905.0, DeepestPointVerdict::MeasureAgain, "(14.8% of the height"},
        {920.0, DeepestPointVerdict::NotASection, "(15.8% of the height 1500.0 mm). That is too"},
        {0.0, DeepestPointVerdict::NotASection, "682.5 mm nearer the bottom edge (45.5%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deepest);
        OffsetDishRequest request = Dish(1200, 1500, 90);
        request.deepest = Length{c.deepest, LengthUnit::Millimetre};
        const OffsetDishResult r = Figures(request);
        ASSERT_TRUE(r.deepestCheck);
        EXPECT_EQ(r.deepestCheck->verdict, c.verdict);
        EXPECT_NEAR(r.deepestCheck->off, c.deepest - 682.5, 1e-9);
        const auto remarks = Remarks(r, '.');
        ASSERT_EQ(remarks.size(), 1u);
        EXPECT_NE(remarks[0].find(c.says), std::string::npos) << remarks[0];
    }
}

TEST(OffsetDish, UnitsOfTheMeasurementsAndOfTheResults) {
    // Typed in millimetres and in inches, shown in inches: the same dish.
    OffsetDishRequest mm = Dish(1200, 1500, 90);
    mm.unit = LengthUnit::Inch;
    OffsetDishRequest mixed = mm;
    mixed.height = {1500 / 25.4, LengthUnit::Inch};
    mixed.deepest = Length{68.25, LengthUnit::Centimetre};
    for (const auto& request : {mm, mixed}) {
        const OffsetDishResult r = Figures(request);
        EXPECT_EQ(r.unit, LengthUnit::Inch);
        EXPECT_NEAR(r.focalLength, 800 / 25.4, 1e-9);
        EXPECT_NEAR(r.clearance, 600 / 25.4, 1e-9);
        EXPECT_NEAR(r.width, 1200 / 25.4, 1e-9);
        EXPECT_NEAR(r.upperEdgeAngle, 96.73, 0.005);
    }
    EXPECT_NEAR(Figures(mixed).deepestCheck->off, 0, 1e-9);
}

TEST(OffsetDish, GainAtTheChosenFeedAndTheBestFeed) {
    OffsetDishRequest request = Dish(1200, 1500, 90);
    request.frequencyMhz = 10000;
    const OffsetDishResult best = Figures(request);
    ASSERT_TRUE(best.gain);
    // The aperture seen along the axis is a circle 1.2 m across: at 30 mm
    // an evenly lit, lossless one has 20 log10(pi 1200 / 29.979) = 41.99 dBi.
    EXPECT_NEAR(best.gain->chosen.uniformGainDbi, 41.99, 0.005);
    EXPECT_DOUBLE_EQ(best.gain->chosen.gainDbi, best.gain->bestGainDbi);
    for (double n : {1.0, 8.0, 19.0, 40.0}) {
        SCOPED_TRACE(n);
        request.feed = performance::FeedChoice::Exponent;
        request.feedExponent = n;
        const OffsetDishResult r = Figures(request);
        EXPECT_DOUBLE_EQ(r.gain->chosen.feed.n, n);
        EXPECT_LE(r.gain->chosen.gainDbi, r.gain->bestGainDbi + 1e-9);
        EXPECT_DOUBLE_EQ(r.gain->bestGainDbi, best.gain->bestGainDbi);
        EXPECT_NEAR(r.gain->chosen.feed.rimHalfAngle, r.rimHalfAngle, 1e-9);
    }
}

TEST(OffsetDish, Refusals) {
    struct Case {
        const char* name;
        OffsetDishRequest request;
        const char* field;
        const char* message;
    };
    auto with = [](auto change) {
        OffsetDishRequest r = Dish(1200, 1500, 90);
        change(r);
        return r;
    };
    const Case cases[] = {
        {"no width", Dish(0, 1500, 90), "width", "The width (small axis) must be greater than 0."},
        {"NaN width", Dish(NAN, 1500, 90), "width",
         "The width (small axis) must be greater than 0."},
        {"negative height", Dish(1200, -1500, 90), "height",
         "The height (large axis) must be greater than 0."},
        {"infinite depth", Dish(1200, 1500, INFINITY), "depth",
         "The depth must be greater than 0."},
        {"width above height", Dish(1200, 1000, 90), "width",
         "The width (small axis) cannot be larger than the height (large axis), 1000 mm: the "
         "large axis is the one across the widest part of the rim."},
        {"deepest beyond the rim", with([](auto& r) {
             r.deepest = Length{1501, r.unit};
         }),
         "deepest",
         "The deepest point lies on the large axis: its distance from the bottom edge must be "
         "from 0 to the height, 1500 mm."},
        {"deepest below the rim", with([](auto& r) {
             r.deepest = Length{-1, r.unit};
         }),
         "deepest",
         "The deepest point lies on the large axis: its distance from the bottom edge must be "
         "from 0 to the height, 1500 mm."},
        {"frequency 0", with([](auto& r) { r.frequencyMhz = 0; }), "frequency",
         "The frequency must be from 1 to 1000000 MHz."},
        {"negative feed", with([](auto& r) {
             r.frequencyMhz = 2450;
             r.feed = performance::FeedChoice::Exponent;
             r.feedExponent = -1;
         }),
         "feed_n", "The feed exponent n must be from 0 to 1000000."},
        // Every length at most 100 m, as every other dish of the Tools.
        {"depth beyond 100 m", Dish(1200, 1500, 1e20), "depth",
         "The depth must be at most 100000 mm."},
        {"height beyond 100 m", Dish(1200, 99999999, 90), "height",
         "The height (large axis) must be at most 100000 mm."},
        {"width beyond 100 m in metres", with([](auto& r) {
             r.width = Length{100.5, LengthUnit::Metre};
             r.height = Length{101, LengthUnit::Metre};
         }),
         "width", "The width (small axis) must be at most 100 m."},
        {"a needle of a dish", Dish(1e-300, 1e5, 1e-300), "depth",
         "These measurements give no dish whose figures fit in a number: check the width, the "
         "height and the depth."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = CalculateOffsetDish(c.request);
        ASSERT_TRUE(result.Refused());
        EXPECT_EQ(result.Why().field, c.field);
        EXPECT_EQ(result.Why().message, c.message);
    }
}
