// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Properties of the template geometry that a wrong formula or a wrong sign
// breaks, and the refusals with their messages.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "templates/FlowerPattern.h"
#include "templates/PageTiling.h"
#include "templates/PetalPattern.h"
#include "templates/RibPattern.h"
#include "templates/SurfaceAccuracy.h"
#include "templates/TemplateError.h"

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
                           Row{PetalMethod::Cone, 100, 5}}) {
        SCOPED_TRACE(MethodName(row.method));
        PetalOptions o;
        o.method = row.method;
        o.hub = row.hub;
        o.allowance = row.allowance;
        const PetalPattern p = MakePetal(kDish, o);
        const Rect b = BoundsOf({p.outline});
        EXPECT_NEAR(p.length, ArcLength(kDish, 500) - ArcLength(kDish, row.hub), 1e-9);
        EXPECT_NEAR(b.y, 0, 1e-12);
        EXPECT_NEAR(b.height, p.length, 1e-9);
        // The allowance is measured square to the edge, so across the rim
        // end it adds a sqrt(1 + w'^2), w' the edge's slope dw/ds there.
        const double dr = 1e-4;
        const double slope = (PetalHalfWidth(kDish, row.method, 12, 500) -
                              PetalHalfWidth(kDish, row.method, 12, 500 - dr)) /
                             (ArcLength(kDish, 500) - ArcLength(kDish, 500 - dr));
        EXPECT_NEAR(b.width, 2 * (p.rimHalfWidth + row.allowance * std::hypot(1.0, slope)), 1e-3);
        EXPECT_NEAR(p.widestWidth, b.width, 1e-12);
        EXPECT_GT(TwiceSignedArea(p.outline), 0);
        EXPECT_EQ(p.stations.front().r, row.hub);
        EXPECT_EQ(p.stations.back().r, 500);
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
    const RibPattern rib = MakeRib(kDish, o, '.');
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
    auto rib = [](RibOptions o, char separator = '.') {
        return [o, separator] { MakeRib(kDish, o, separator); };
    };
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
        }
    }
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
