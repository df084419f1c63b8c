// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame under every plot (its scales and where it maps a figure) and
// the efficiency plot's curves, which fill the scale they are drawn on.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGuiApplication>

#include "performance/Illumination.h"
#include "ui/common/PlotFrame.h"
#include "ui/performance/EfficiencyPlot.h"

namespace quorvane {
namespace {

TEST(PlotFrame, ScalesEndOnAWholeStep) {
    struct Case {
        double from, reach;
        double step, to;
        int decimals;
    } cases[] = {
        {0, 6.2, 2, 8, 0}, {0, -23.4, 5, -25, 0}, {0, 8, 2, 8, 0},     {0, 0.37, 0.1, 0.4, 1},
        {0, 12, 2, 12, 0}, {-40, 0, 10, 0, 0},    {0, 90, 20, 100, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reach);
        const PlotScale s = ScaleTo(c.from, c.reach, 6, "x");
        EXPECT_DOUBLE_EQ(s.step, c.step);
        EXPECT_NEAR(s.to, c.to, 1e-12);
        EXPECT_EQ(s.decimals, c.decimals);
    }
}

TEST(PlotFrame, MapsFiguresIntoItsBoxEitherDirection) {
    PlotScale x = ScaleTo(0, -25, 5, "taper");
    PlotScale y{-40, 0, 10, 0, 0, "dB"};
    const QFont font;
    const PlotFrame f(QRectF(0, 0, 600, 400), QFontMetricsF(font), x, y,
                      [](double v, int) { return QString::number(v); });
    const QRectF box = f.Box();
    EXPECT_TRUE(QRectF(0, 0, 600, 400).contains(box));
    EXPECT_EQ(f.At(0, 0), box.topLeft());
    EXPECT_EQ(f.At(-25, -40), box.bottomRight());
    EXPECT_DOUBLE_EQ(f.At(-12.5, -20).x(), box.center().x());
    EXPECT_DOUBLE_EQ(f.At(-5, -90).y(), box.bottom()); // held inside the scale
    const QRectF legend =
        f.LegendRect({{"one", LegendEntry::Mark::Line, QPen(), {}}, {"two", {}, {}, {}}});
    EXPECT_TRUE(box.contains(legend));
}

// The curves reach the end of the scale they are drawn on, against n and
// against the edge taper, whatever the dish and the feed in use.
TEST(EfficiencyPlot, CurvesFillTheirScale) {
    struct Case {
        double fOverD, n;
        PlotAxis axis;
    } cases[] = {
        {0.4, 2, PlotAxis::Exponent},  {0.35, 0, PlotAxis::Exponent}, {0.6, 12, PlotAxis::Exponent},
        {0.4, 2, PlotAxis::EdgeTaper}, {0.3, 7, PlotAxis::EdgeTaper}, {0.9, 1, PlotAxis::EdgeTaper},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fOverD);
        const auto data =
            PlotDataFor(c.fOverD, performance::IlluminationFor(c.fOverD, c.n), c.axis);
        ASSERT_FALSE(data.curve.empty());
        const auto& end = data.curve.back();
        if (c.axis == PlotAxis::Exponent) {
            const PlotScale s = ScaleTo(0, end.n, 6, "");
            EXPECT_NEAR(end.n, s.to, 1e-9);
            EXPECT_GE(s.to, 1.25 * c.n);
        } else {
            const PlotScale s = ScaleTo(0, end.edgeTaperDb, 6, "");
            EXPECT_NEAR(end.edgeTaperDb, s.to, 1e-6);
        }
    }
}

} // namespace
} // namespace quorvane
