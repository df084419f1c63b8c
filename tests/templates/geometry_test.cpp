// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Properties of the template geometry that a wrong formula or a wrong sign
// breaks, and the refusals with their messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "templates/FlowerPattern.h"
#include "templates/PageTiling.h"
#include "templates/PetalPattern.h"
#include "templates/RibPattern.h"
#include "templates/SurfaceAccuracy.h"
#include "templates/TemplateError.h"
#include "templates/TemplateResults.h"

using namespace quorvane::templates;

namespace {
const Dish kDish = MakeDish(1000, 400);
// A deep dish (f/D 0.1): points above z = 2f have several foot points.
const Dish kDeepDish = MakeDish(1000, 100);
} // namespace

TEST(TemplateGeometry, ProfileRoundTrips) {
    struct Row {
        const Dish* dish;
        double r;
    };
    for (const Row& row : {Row{&kDish, 0}, Row{&kDish, 1e-3}, Row{&kDish, 250}, Row{&kDish, 500},
                           Row{&kDeepDish, 480}, Row{&kDeepDish, 50}}) {
        SCOPED_TRACE(row.r);
        EXPECT_NEAR(RadiusAtArcLength(*row.dish, ArcLength(*row.dish, row.r)), row.r, 1e-9);
        // A point t below the surface along the normal is t from it.
        for (double t : {0.5, 3.0, 25.0}) {
            const Vec2 p = PointBelowSurface(*row.dish, row.r, t);
            EXPECT_NEAR(NormalDistanceToProfile(*row.dish, p.x, p.y), -t, 1e-9);
            const Vec2 above = PointBelowSurface(*row.dish, row.r, -t);
            EXPECT_NEAR(NormalDistanceToProfile(*row.dish, above.x, above.y), t, 1e-9);
        }
    }
}

TEST(TemplateGeometry, OffsetGrowsASquareWithASlot) {
    // A 10 x 10 square with a 2-wide slot 5 deep from the bottom, clockwise
    // and anticlockwise: half a 0.5 kerf grows it outwards either way.
    Path part = {{0, 0}, {4, 0}, {4, 5}, {6, 5}, {6, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        Path p = part;
        if (reversed)
            std::reverse(p.begin(), p.end());
        const Rect b = BoundsOf({OffsetClosedPath(p, 0.25)});
        EXPECT_NEAR(b.width, 10.5, 1e-12);
        EXPECT_NEAR(b.height, 10.5, 1e-12);
        EXPECT_NEAR(std::abs(TwiceSignedArea(OffsetClosedPath(p, 0.25))) / 2, 10.5 * 10.5 - 1.5 * 5,
                    1e-9);
    }
}

TEST(TemplateGeometry, PetalOutlines) {
    struct Row {
        PetalMethod method;
        double hub, allowance;
    };
    for (const Row& row : {Row{PetalMethod::Gore, 0, 0}, Row{PetalMethod::Chord, 0, 10},
                           Row{PetalMethod::Cone, 100, 5}, Row{PetalMethod::Gore, 100, 5},
                           Row{PetalMethod::Cone, 0, 0}}) {
        SCOPED_TRACE(std::string(MethodName(row.method)) + " hub " + std::to_string(row.hub));
        PetalOptions o;
        o.method = row.method;
        o.hub = row.hub;
        o.allowance = row.allowance;
        const PetalPattern p = MakePetal(kDish, o);
        const Rect b = BoundsOf({p.outline});
        EXPECT_NEAR(p.meridianLength, ArcLength(kDish, 500) - ArcLength(kDish, row.hub), 1e-9);
        // The centre line runs from y = 0 to the top of the rim end; an arc
        // hub end bends below y = 0 towards its corners.
        EXPECT_NEAR(b.Top(), p.length, 1e-9);
        if (row.hub == 0)
            EXPECT_NEAR(b.y, 0, 1e-9);
        else
            EXPECT_LT(b.y, row.method == PetalMethod::Chord ? 1e-9 : -1e-3);
        // The cut line runs the allowance away from the true edge, measured
        // square to the edge, all along it.
        for (double share : {0.1, 0.5, 0.9}) {
            const double r = row.hub + share * (500 - row.hub);
            Vec2 edge = FlatStationAt(kDish, row.method, 12, r).edge;
            edge.y -= FlatStationAt(kDish, row.method, 12, row.hub).centre;
            double nearest = 1e300;
            for (size_t i = 0; i < p.outline.size(); ++i) {
                const Vec2 a = p.outline[i], c = p.outline[(i + 1) % p.outline.size()];
                const double dx = c.x - a.x, dy = c.y - a.y;
                const double t = std::clamp(
                    ((edge.x - a.x) * dx + (edge.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
                nearest =
                    std::min(nearest, std::hypot(a.x + t * dx - edge.x, a.y + t * dy - edge.y));
            }
            EXPECT_NEAR(nearest, row.allowance, 1e-3) << "at r " << r;
        }
        EXPECT_NEAR(p.widestWidth, b.width, 1e-12);
        EXPECT_GT(TwiceSignedArea(p.outline), 0);
        EXPECT_EQ(p.stations.front().r, row.hub);
        EXPECT_EQ(p.stations.back().r, 500);
        EXPECT_EQ(p.rightSeam.empty(), row.allowance == 0);
    }
}

TEST(TemplateGeometry, PetalEdgesFitTheMeridian) {
    // Chord strips develop exactly; gores and cones to 0.5 % with 8 or more
    // petals. D 600 with depth 55 is a shallow dish (f 409.09), f 100 a deep
    // one (f/D 0.1).
    const Dish shallow = MakeDish(600, FocalLengthFromDepth(600, 55));
    struct Row {
        const Dish* dish;
        PetalMethod method;
        int count;
        double hub;
        double tolerance; // of the seam against the meridian, in the dish's unit
    };
    const Row rows[] = {
        {&kDish, PetalMethod::Chord, 12, 0, 0.01},
        {&kDish, PetalMethod::Chord, 3, 0, 0.01},
        {&kDish, PetalMethod::Chord, 360, 0, 0.01},
        {&kDeepDish, PetalMethod::Chord, 3, 0, 0.01},
        {&shallow, PetalMethod::Chord, 8, 50, 0.01},
        {&kDish, PetalMethod::Gore, 8, 0, 0.0025},
        {&kDish, PetalMethod::Gore, 12, 100, 0.0025},
        {&shallow, PetalMethod::Gore, 8, 0, 0.0025},
        {&kDish, PetalMethod::Cone, 8, 0, 0.0025},
        {&shallow, PetalMethod::Cone, 8, 0, 0.0025},
        {&kDeepDish, PetalMethod::Gore, 24, 0, 0.0025},
        {&kDeepDish, PetalMethod::Cone, 24, 0, 0.0025},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(MethodName(row.method)) + " x" + std::to_string(row.count) +
                     " f " + std::to_string(row.dish->focalLength));
        PetalOptions o;
        o.method = row.method;
        o.count = row.count;
        o.hub = row.hub;
        const PetalPattern p = MakePetal(*row.dish, o);
        const double meridian =
            ArcLength(*row.dish, row.dish->RimRadius()) - ArcLength(*row.dish, row.hub);
        const double allowed =
            row.method == PetalMethod::Chord ? row.tolerance : row.tolerance * meridian * 2;
        EXPECT_NEAR(p.seamLength, meridian, allowed);
    }
}

TEST(TemplateGeometry, PetalsCoverTheDish) {
    // N gores cover the paraboloid's surface, (8 pi f^2 / 3) ((1 + R^2/4f^2)^1.5 - 1)
    // (the surface of a paraboloid of revolution; e.g. Weisstein, "Paraboloid",
    // MathWorld); N chord strips cover the ruled surface of their chords,
    // measured here on the dish from its triangles.
    const double f = 400, R = 500;
    const double paraboloid =
        8 * std::numbers::pi * f * f / 3 * (std::pow(1 + R * R / (4 * f * f), 1.5) - 1);
    auto chordSurface = [&](int count) {
        const double a = std::numbers::pi / count;
        auto corner = [&](double r, int side) {
            return std::array<double, 3>{r * std::cos(a), side * r * std::sin(a), r * r / (4 * f)};
        };
        auto triangle = [](std::array<double, 3> p, std::array<double, 3> q,
                           std::array<double, 3> t) {
            const double u[3] = {q[0] - p[0], q[1] - p[1], q[2] - p[2]};
            const double v[3] = {t[0] - p[0], t[1] - p[1], t[2] - p[2]};
            return std::hypot(u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                              u[0] * v[1] - u[1] * v[0]) /
                   2;
        };
        double area = 0;
        const int steps = 4000;
        for (int i = 0; i < steps; ++i) {
            const double r0 = R * i / steps, r1 = R * (i + 1) / steps;
            area += triangle(corner(r0, -1), corner(r0, 1), corner(r1, 1)) +
                    triangle(corner(r0, -1), corner(r1, 1), corner(r1, -1));
        }
        return count * area;
    };
    struct Row {
        PetalMethod method;
        int count;
        double surface;
    };
    for (const Row& row :
         {Row{PetalMethod::Gore, 12, paraboloid}, Row{PetalMethod::Gore, 5, paraboloid},
          Row{PetalMethod::Chord, 12, chordSurface(12)},
          Row{PetalMethod::Chord, 4, chordSurface(4)}}) {
        SCOPED_TRACE(std::string(MethodName(row.method)) + " x" + std::to_string(row.count));
        PetalOptions o;
        o.method = row.method;
        o.count = row.count;
        const double flat = row.count * TwiceSignedArea(MakePetal(kDish, o).outline) / 2;
        EXPECT_NEAR(flat / row.surface, 1, 1e-4);
    }
}

TEST(TemplateGeometry, PetalFitWarnings) {
    const std::string advice = " than the dish's meridian; more petals or chord strips fit better.";
    struct Row {
        const Dish* dish;
        PetalMethod method;
        int count;
        char separator;
        std::string warning;
    };
    const Row rows[] = {
        {&kDish, PetalMethod::Cone, 12, '.', ""},
        {&kDish, PetalMethod::Cone, 8, '.', ""},
        {&kDish, PetalMethod::Cone, 6, '.',
         "Warning: the petals' centre lines are 1.37 % shorter" + advice},
        {&kDish, PetalMethod::Cone, 6, ',',
         "Warning: the petals' centre lines are 1,37 % shorter" + advice},
        {&kDish, PetalMethod::Gore, 3, '.', ""},
        {&kDeepDish, PetalMethod::Gore, 3, '.',
         "Warning: the petals' edges are 2.01 % longer" + advice},
        {&kDeepDish, PetalMethod::Chord, 3, '.', ""},
        {&kDeepDish, PetalMethod::Flower, 3, '.',
         "Warning: the wedges' edges are 2.14 % longer than the dish's meridian; more wedges fit "
         "better."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(MethodName(row.method)) + " x" + std::to_string(row.count));
        PetalOptions o;
        o.method = row.method;
        o.count = row.count;
        const PetalResults r =
            CalculatePetals(*row.dish, o, LengthUnit::Millimetre, {}, row.separator);
        EXPECT_EQ(PetalFitWarning(r, row.separator), row.warning);
    }
}

TEST(TemplateGeometry, FlowerCloses) {
    PetalOptions o;
    o.method = PetalMethod::Flower;
    const FlowerPattern f = MakeFlower(kDish, o);
    // Every flat circle keeps r/s of its length: the petal arcs at the rim
    // add up to the dish's rim circle.
    const double rimArc = 2 * std::numbers::pi * f.radius * f.rimFractionKept;
    EXPECT_NEAR(rimArc, 2 * std::numbers::pi * 500, 1e-9);
    double farthest = 0;
    for (const Vec2& v : f.outline)
        farthest = std::max(farthest, std::hypot(v.x, v.y));
    EXPECT_NEAR(farthest, f.radius, 1e-9);
    EXPECT_NEAR(f.stations.back().halfWidth, std::numbers::pi * 500 / 12, 1e-9);
}

TEST(TemplateGeometry, RibSlotsAndKerf) {
    RibOptions o;
    o.thickness = 3;
    o.kerf = 0.4;
    o.base = 200;
    o.ringRadii = {300, 150};
    const RibPattern rib = MakeRib(kDish, o, LengthUnit::Millimetre, '.');
    ASSERT_EQ(rib.ringSlots.size(), 2u);
    EXPECT_EQ(rib.ringSlots[0].radius, 150);
    for (const RibSlot& s : rib.ringSlots) {
        SCOPED_TRACE(s.radius);
        EXPECT_NEAR(s.right - s.left, 3 - 0.4, 1e-12);
    }
    EXPECT_NEAR(rib.baseY, 156.25 - 200, 1e-12);
    const Rect cut = BoundsOf({rib.outline});
    EXPECT_NEAR(cut.y, rib.baseY - 0.2, 1e-9);
    EXPECT_NEAR(cut.x, -0.2, 1e-9);
}

TEST(TemplateGeometry, RingSlotWallsAtTheirLimits) {
    // A wall exactly the skin thickness is accepted; the refusal names the
    // field and the exact limits: 1.5 t from each end of the rib.
    RibOptions o;
    o.ringRadii = {4.5, 497.08};
    EXPECT_EQ(MakeRib(kDish, o, LengthUnit::Millimetre, '.').ringSlots.size(), 2u);
    const double outer = PointBelowSurface(kDish, 500, 3).x;
    o.ringRadii = {497.1};
    try {
        MakeRib(kDish, o, LengthUnit::Millimetre, '.');
        ADD_FAILURE() << "not refused";
    } catch (const TemplateError& e) {
        EXPECT_EQ(e.Why().field, "rings");
        EXPECT_DOUBLE_EQ(e.Why().lowest.value_or(0), 4.5);
        EXPECT_DOUBLE_EQ(e.Why().highest.value_or(0), outer - 4.5);
    }
}

TEST(TemplateGeometry, RibTicksPointIntoTheRib) {
    // Every mark starts on the top edge and ends inside the part, the rim's
    // and the vertex's too; on the deep dish the rim's slope passes 45 deg.
    auto inside = [](const Path& closed, Vec2 p) {
        bool in = false;
        for (size_t i = 0, j = closed.size() - 1; i < closed.size(); j = i++) {
            const Vec2 a = closed[i], b = closed[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y))
                in = !in;
        }
        return in;
    };
    struct Row {
        const char* name;
        const Dish* dish;
        double hub;
    };
    for (const Row& row : {Row{"worked dish", &kDish, 0}, Row{"deep dish", &kDeepDish, 0},
                           Row{"with a hub", &kDish, 60}}) {
        SCOPED_TRACE(row.name);
        RibOptions o;
        o.hub = row.hub;
        std::vector<double> radii;
        for (int i = -8; i <= 8; ++i)
            radii.push_back(500.0 * i / 8);
        const RibResults r = CalculateRib(*row.dish, o, radii, LengthUnit::Millimetre, {}, '.');
        ASSERT_FALSE(r.drawing.guides.empty());
        EXPECT_EQ(r.drawing.guides.size(), r.rib.ticks.size());
        for (const Path& tick : r.drawing.guides) {
            SCOPED_TRACE(tick.front().x);
            ASSERT_EQ(tick.size(), 2u);
            EXPECT_GT(std::hypot(tick[1].x - tick[0].x, tick[1].y - tick[0].y), 1);
            EXPECT_TRUE(inside(r.rib.partOutline, tick[1]));
        }
    }
}

TEST(TemplateGeometry, SegmentDeviationFollowsTheSag) {
    // Along the normal the sag shrinks by the cosine of the slope.
    struct Row {
        double from, to;
    };
    for (const Row& row : {Row{0, 50}, Row{-25, 25}, Row{450, 500}, Row{-500, -450}}) {
        SCOPED_TRACE(row.from);
        const double mid = (row.from + row.to) / 2;
        const double cosSlope = 1 / std::hypot(1.0, mid / 800);
        const Deviation d = SegmentDeviation(kDish, {row.from, row.to});
        EXPECT_NEAR(d.peak, SegmentSag(50, 400) * cosSlope, 0.002);
        EXPECT_LT(d.rms, d.peak);
        EXPECT_GT(d.rms, 0.5 * d.peak);
    }
    EXPECT_EQ(SegmentDeviation(kDish, {}).peak, 0);
}

TEST(TemplateGeometry, PagesAlongTheBoundaries) {
    struct Row {
        double length, usable, overlap;
        int pages;
    };
    const Row rows[] = {
        {100, 190, 10, 1},    {190, 190, 10, 1}, {190.01, 190, 10, 2}, {370, 190, 10, 2},
        {370.01, 190, 10, 3}, {380, 190, 0, 2},  {0, 190, 10, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.length);
        EXPECT_EQ(PagesAlong(row.length, row.usable, row.overlap), row.pages);
    }
}

TEST(TemplateGeometry, Refusals) {
    auto petals = [](PetalOptions o) { return [o] { MakePetal(kDish, o); }; };
    PetalOptions two, many, hub, allowance, flowerSeam;
    two.count = 2;
    many.count = 361;
    hub.hub = 500;
    allowance.allowance = -1;
    flowerSeam.method = PetalMethod::Flower;
    flowerSeam.allowance = 5;
    RibOptions wideKerf, lowBase, ringOutside, ringsTouching;
    wideKerf.kerf = 3;
    wideKerf.ringRadii = {200};
    lowBase.base = 150;
    ringOutside.ringRadii = {501};
    ringsTouching.ringRadii = {200, 202};
    RibOptions thinRimWall, thinVertexWall;
    thinRimWall.ringRadii = {200, 499};
    thinVertexWall.ringRadii = {4.49};
    auto rib = [](RibOptions o, char separator = '.') {
        return [o, separator] { MakeRib(kDish, o, LengthUnit::Millimetre, separator); };
    };
    // The rib of the worked dish runs from x 0 to 501.59 (t = 3).
    const std::string wall = "Each ring slot must leave a wall as thick as the skin before the "
                             "rib's ends: ring radii from ";
    struct Row {
        const char* name;
        std::function<void()> call;
        std::string message;
    };
    const Row rows[] = {
        {"2 petals", petals(two), "The number of petals must be from 3 to 360."},
        {"361 petals", petals(many), "The number of petals must be from 3 to 360."},
        {"hub at the rim", petals(hub),
         "The hub radius must be at least 0 and smaller than the dish's radius."},
        {"negative allowance", petals(allowance), "The seam allowance must be 0 or more."},
        {"flower with allowance", [flowerSeam] { MakeFlower(kDish, flowerSeam); },
         "The one-piece pattern takes no seam allowance: its wedges close edge to edge."},
        {"kerf as wide as the slots", rib(wideKerf),
         "For ring slots the kerf must be smaller than the thickness."},
        {"base above the vertex", rib(lowBase),
         "The base line must lie below the rib's top edge: the base height must be more than "
         "159.25."},
        {"base above the vertex, decimal comma", rib(lowBase, ','),
         "The base line must lie below the rib's top edge: the base height must be more than "
         "159,25."},
        {"ring beyond the rim", rib(ringOutside),
         "Each ring slot must lie inside the rib, clear of its ends and of the other slots."},
        {"rings overlapping", rib(ringsTouching),
         "Each ring slot must lie inside the rib, clear of its ends and of the other slots."},
        {"ring slot 1.09 from the rim end", rib(thinRimWall), wall + "4.50 to 497.08."},
        {"ring slot 2.99 from the vertex end, decimal comma", rib(thinVertexWall, ','),
         wall + "4,50 to 497,08."},
        {"no diameter", [] { MakeDish(0, 400); }, "The diameter must be a positive number."},
        {"margins fill the page",
         [] {
             TilePart({0, 0, 10, 10}, {Paper::A4, 105, 0});
         },
         "The margin leaves less than half of each page's printable width as new paper: make it "
         "at most 55 mm."},
        {"overlap as wide as the page",
         [] {
             TilePart({0, 0, 10, 10}, {Paper::A4, 10, 190});
         },
         "The overlap leaves less than half of each page's printable width as new paper: make it "
         "at most 91 mm."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            row.call();
            ADD_FAILURE() << "not refused";
        } catch (const TemplateError& e) {
            EXPECT_EQ(std::string(e.what()), row.message);
        }
    }
}

TEST(TemplateGeometry, TilingOptionsAtTheirLimits) {
    // New paper on each page = W - 2m - V; at least half of W - 2 x 6 mm:
    // 99 mm on A4 (210 mm), 101.95 mm on Letter (215.9 mm).
    struct Row {
        const char* name;
        TilingOptions options;
        const char* field; // nullptr: accepted
        std::optional<double> highest;
    };
    const Row rows[] = {
        {"least margin", {Paper::A4, 6, 10}, nullptr, {}},
        {"under the least margin", {Paper::A4, 5.99, 10}, "margin", {}},
        {"no margin", {Paper::A4, 0, 10}, "margin", {}},
        {"margin not a number", {Paper::A4, std::nan(""), 10}, "margin", {}},
        {"negative overlap", {Paper::A4, 10, -0.01}, "overlap", {}},
        {"widest overlap, A4", {Paper::A4, 10, 91}, nullptr, {}},
        {"over the widest overlap, A4", {Paper::A4, 10, 91.01}, "overlap", 91},
        {"widest overlap, Letter", {Paper::Letter, 10, 93.95}, nullptr, {}},
        {"over the widest overlap, Letter", {Paper::Letter, 10, 93.96}, "overlap", 93.95},
        {"widest margin without overlap", {Paper::A4, 55.5, 0}, nullptr, {}},
        {"margin alone too wide", {Paper::A4, 55.6, 0}, "margin", 55.5},
        {"margin fine, overlap too wide", {Paper::A4, 50, 11.01}, "overlap", 11},
        {"margin too wide with the overlap", {Paper::A4, 70, 10}, "margin", 50.5},
        {"margin too wide with the overlap, Letter", {Paper::Letter, 60, 1}, "margin", 56.475},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto why = CheckTilingOptions(row.options);
        ASSERT_EQ(why.has_value(), row.field != nullptr);
        if (!why)
            continue;
        EXPECT_EQ(why->field, row.field);
        if (row.highest) {
            ASSERT_TRUE(why->highest.has_value());
            EXPECT_NEAR(*why->highest, *row.highest, 1e-9);
            // The largest value stated is accepted with the other one as given.
            TilingOptions typedBack = row.options;
            (why->field == "margin" ? typedBack.margin : typedBack.overlap) = *why->highest;
            EXPECT_EQ(CheckTilingOptions(typedBack), std::nullopt);
        }
    }
    // An overlap too wide for even the least margin is narrowed first, to
    // what the least margin allows; the margin's own limit follows.
    const auto both = CheckTilingOptions({Paper::A4, 70, 100});
    ASSERT_TRUE(both.has_value());
    EXPECT_EQ(both->field, "overlap");
    EXPECT_NEAR(both->highest.value_or(0), 99, 1e-9);
    const auto then = CheckTilingOptions({Paper::A4, 70, 99});
    ASSERT_TRUE(then.has_value());
    EXPECT_EQ(then->field, "margin");
    EXPECT_NEAR(then->highest.value_or(0), 6, 1e-9);
}

TEST(TemplateGeometry, TilesOfAnySizeAreComputedWhenAskedFor) {
    // A part 100 m square: no refusal, and the tiles at the grid's far
    // corners abut their neighbours by exactly the overlap.
    const PageTiling t = TilePart({0, 0, 100000, 100000}, {Paper::A4, 10, 10});
    EXPECT_EQ(t.across, 556); // ceil((100000 - 10) / 180)
    EXPECT_EQ(t.down, 375);   // ceil((100000 - 10) / 267)
    EXPECT_EQ(t.TileCount(), 556LL * 375);
    const Tile last = t.TileAt(t.TileCount() - 1);
    EXPECT_EQ(last.row, t.down);
    EXPECT_EQ(last.column, t.across);
    const Tile left = t.TileAt(t.down, t.across - 1);
    EXPECT_NEAR(left.area.Right() - last.area.x, 10, 1e-6);
    // The grid holds the part, centred.
    const Rect grid = t.Covered();
    EXPECT_NEAR(grid.x + grid.Right(), 100000, 1e-6);
    EXPECT_NEAR(grid.y + grid.Top(), 100000, 1e-6);
    EXPECT_NEAR(t.TileAt(0).area.x, grid.x, 1e-9);
    EXPECT_NEAR(last.area.y, grid.y, 1e-6);
}

TEST(TemplateGeometry, ANarrowMarginLeavesTheLabelItsBand) {
    // Above the least 6 mm the label needs 4 mm: tiles never start lower
    // than 10 mm from the bottom edge, whatever the margin.
    struct Row {
        double margin, bottom, height;
    };
    for (const Row& row : {Row{6, 10, 281}, Row{10, 10, 277}, Row{12, 12, 273}}) {
        SCOPED_TRACE(row.margin);
        const PageTiling t = TilePart({0, 0, 100, 100}, {Paper::A4, row.margin, 10});
        EXPECT_DOUBLE_EQ(t.printable.x, row.margin);
        EXPECT_DOUBLE_EQ(t.printable.y, row.bottom);
        EXPECT_DOUBLE_EQ(t.printable.height, row.height);
        EXPECT_DOUBLE_EQ(t.printable.Top(), 297 - row.margin);
    }
}
