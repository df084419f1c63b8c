// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The worked figures of the build templates, to the digits they are stated
// with: a dish of diameter 1000 and focal length 400 (depth 156.25), 12
// petals unless a row says otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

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
    const RibPattern rib = MakeRib(kDish, o, '.');
    return wantX ? rib.topEdge.back().x : rib.topEdge.back().y;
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
        {"cone rim half-width", [] { return PetalHalfWidth(kDish, PetalMethod::Cone, 12, 500); },
         129.83, 2},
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
