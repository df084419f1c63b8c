// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The worked figures of the build templates, to the digits they are stated
// with: a dish of diameter 1000 and focal length 400 (depth 156.25), 12
// petals unless a row says otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "templates/FlowerPattern.h"
#include "templates/PageTiling.h"
#include "templates/PetalPattern.h"
#include "templates/RibPattern.h"
#include "templates/SurfaceAccuracy.h"

using namespace quorvane::templates;

namespace {

const Dish kDish = MakeDish(1000, 400);

struct Figure {
    const char* name;
    std::function<double()> value;
    double stated;
    int decimals; // the stated value's digits after the point
};

double RibRim(bool wantX) {
    RibOptions o;
    o.thickness = 3;
    const RibPattern rib = MakeRib(kDish, o, LengthUnit::Millimetre, '.');
    return wantX ? rib.topEdge.back().x : rib.topEdge.back().y;
}

// The lengths of a closed outline's runs between its corners (turns of more
// than 30 degrees), starting at its first point, which must be a corner.
std::vector<double> RunsBetweenCorners(const Path& outline) {
    std::vector<double> runs = {0};
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % n], c = outline[(i + 2) % n];
        runs.back() += std::hypot(b.x - a.x, b.y - a.y);
        const double turn = std::abs(
            std::remainder(std::atan2(c.y - b.y, c.x - b.x) - std::atan2(b.y - a.y, b.x - a.x),
                           2 * std::numbers::pi));
        if (turn > std::numbers::pi / 6 && i + 1 < n)
            runs.push_back(0);
    }
    return runs;
}

} // namespace

TEST(WorkedFigures, MatchToTheStatedDigits) {
    const Figure figures[] = {
        {"depth from D and f", [] { return kDish.Depth(); }, 156.25, 2},
        {"focal length from D and depth", [] { return FocalLengthFromDepth(1000, 156.25); }, 400,
         0},
        {"petal length s(500)", [] { return ArcLength(kDish, 500); }, 530.87, 2},
        {"gore rim half-width", [] { return PetalHalfWidth(kDish, PetalMethod::Gore, 12, 500); },
         130.90, 2},
        {"chord rim half-width", [] { return PetalHalfWidth(kDish, PetalMethod::Chord, 12, 500); },
         129.41, 2},
        {"cone rim half-width, along the arc",
         [] { return PetalHalfWidth(kDish, PetalMethod::Cone, 12, 500); }, 130.90, 2},
        {"cone rim corner from the centre line (half the arc's chord)",
         [] { return FlatStationAt(kDish, PetalMethod::Cone, 12, 500).edge.x; }, 129.83, 2},
        {"s(250)", [] { return ArcLength(kDish, 250); }, 254.01, 2},
        {"gore half-width at r = 250",
         [] { return PetalHalfWidth(kDish, PetalMethod::Gore, 12, 250); }, 65.45, 2},
        {"one-piece pattern keeps of its rim circle (%)",
         [] { return 100 * FractionKept(kDish, 500); }, 94.19, 2},
        {"chord petals, peak deviation", [] { return ChordPetalDeviation(kDish, 12).peak; }, 8.95,
         2},
        {"chord petals, RMS deviation", [] { return ChordPetalDeviation(kDish, 12).rms; }, 3.9, 1},
        {"24 chord petals, peak deviation", [] { return ChordPetalDeviation(kDish, 24).peak; },
         2.26, 2},
        {"24 chord petals, RMS deviation", [] { return ChordPetalDeviation(kDish, 24).rms; }, 0.99,
         2},
        {"rib for t = 3, rim x", [] { return RibRim(true); }, 501.59, 2},
        {"rib for t = 3, rim y", [] { return RibRim(false); }, 153.71, 2},
        {"50-unit straight segment sag", [] { return SegmentSag(50, 400); }, 0.39, 2},
    };
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.name);
        const double value = f.value();
        const double scale = std::pow(10.0, f.decimals);
        EXPECT_EQ(std::round(value * scale) / scale, f.stated) << "computed " << value;
    }
}

// The petals of the worked dish as cut: the length of the flat centre line,
// of each flat edge (the seam) and of the meridian it is joined along, and
// the width across the rim end. A strip of straight chords between two
// neighbouring meridians is a parabolic cylinder and develops exactly: its
// centre line is the integral of sqrt(cos^2(pi/N) + (r/2f)^2) dr, its edges
// the meridian. Gores and cones carry their widths on arcs, so their rim ends
// add up to the dish's circumference, 1000 pi = 3141.59.
TEST(WorkedFigures, PetalsAsCut) {
    struct Row {
        const char* name;
        PetalMethod method;
        int count;
        double centre, seam, meridian, rimWidth; // stated to two decimals
    };
    const Row rows[] = {
        {"12 chord strips", PetalMethod::Chord, 12, 514.81, 530.87, 530.87, 258.82},
        {"6 chord strips", PetalMethod::Chord, 6, 468.10, 530.87, 530.87, 500.00},
        {"3 chord strips", PetalMethod::Chord, 3, 304.86, 530.87, 530.87, 866.03},
        {"12 gores", PetalMethod::Gore, 12, 530.87, 530.91, 530.87, 3141.59 / 12},
        {"12 cones", PetalMethod::Cone, 12, 529.18, 530.87, 530.87, 3141.59 / 12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PetalOptions o;
        o.method = row.method;
        o.count = row.count;
        const PetalPattern p = MakePetal(kDish, o);
        auto stated = [](double v) { return std::round(v * 100) / 100; };
        EXPECT_EQ(stated(p.length), row.centre) << p.length;
        EXPECT_EQ(stated(p.seamLength), row.seam) << p.seamLength;
        EXPECT_EQ(stated(p.meridianLength), row.meridian) << p.meridianLength;
        // Measured on the outline, which starts at the tip: right edge, rim
        // end, left edge.
        const std::vector<double> runs = RunsBetweenCorners(p.outline);
        ASSERT_EQ(runs.size(), 3u);
        EXPECT_NEAR(runs[0], p.seamLength, 1e-9);
        EXPECT_NEAR(runs[1], row.rimWidth, 0.01);
        EXPECT_NEAR(runs[2], p.seamLength, 1e-9);
    }
    // The chord strips' edges are the meridian to a hundredth of a unit.
    PetalOptions chord;
    chord.method = PetalMethod::Chord;
    EXPECT_NEAR(MakePetal(kDish, chord).seamLength, ArcLength(kDish, 500), 0.01);
}

TEST(WorkedFigures, PagesForThePetalOfTheExample) {
    // A 262 x 531 mm petal, 10 mm margins and overlap.
    struct Row {
        Paper paper;
        int across, down;
    };
    for (const Row& row : {Row{Paper::A4, 2, 2}, Row{Paper::Letter, 2, 3}}) {
        SCOPED_TRACE(PaperName(row.paper));
        const PageTiling t = TilePart({0, 0, 262, 531}, {row.paper, 10, 10});
        EXPECT_EQ(t.across, row.across);
        EXPECT_EQ(t.down, row.down);
        EXPECT_EQ(t.TileCount(), row.across * row.down);
    }
}
