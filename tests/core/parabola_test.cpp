// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "core/NumberText.h"
#include "core/Parabola.h"
#include "core/RuntimeError.h"
#include "test_support.h"

using namespace quorvane;
using quorvane::test::ExpectRuntimeError;

namespace {

std::vector<std::string> Lines(const std::string& report) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t end = report.find("\r\n", start);
        if (end == std::string::npos) {
            out.push_back(report.substr(start));
            return out;
        }
        out.push_back(report.substr(start, end - start));
        start = end + 2;
    }
}

ParabolaResults Calculate(double d, InputMode mode, double second, int segments,
                          const std::string& dText, const std::string& sText, char sep = '.') {
    ParabolaResults r;
    CalculateParabola(r, d, mode, second, segments, dText, sText, sep);
    return r;
}

} // namespace

TEST(Parabola, Dish100By10With16Segments) {
    auto r = Calculate(100, InputMode::DiameterDepth, 10, 16, "100", "10");
    const ParabolaModel& m = r.model;
    EXPECT_DOUBLE_EQ(m.focalLength, 62.5);
    EXPECT_EQ(m.xStep, 6.25f);
    EXPECT_EQ(m.columnWidth, 8);
    EXPECT_EQ(m.segmentCount, 16);
    EXPECT_NEAR(m.volume, 39269.908, 1e-3);
    EXPECT_FLOAT_EQ(m.plotExtent, 100);
    ASSERT_EQ(r.table.size(), 17u);
    EXPECT_EQ(r.table.front().x, -50);
    EXPECT_NEAR(r.table.front().y, 10, 1e-12);
    EXPECT_EQ(r.table[8].x, 0);
    EXPECT_EQ(r.table.back().x, 50);
    EXPECT_NEAR(m.fit->Coefficient(2), 0.004, 1e-15);

    auto lines = Lines(m.resultReport);
    ASSERT_EQ(lines.size(), 8u + 17u);
    const std::vector<std::string> head = {"Linear Diam. \t102.60",   "Diameter     \t100.00",
                                           "Depth        \t10.00",    "Focal Length \t62.50",
                                           "Volume       \t39269.91", "FLength/Diam \t00.63",
                                           "Area         \t7853.98",  ""};
    for (size_t i = 0; i < head.size(); ++i)
        EXPECT_EQ(lines[i], head[i]) << i;
    EXPECT_EQ(lines[8], "x  -50.00  y   10.00  ");
    EXPECT_EQ(lines[9], "x  -43.75  y    7.66  ");
    EXPECT_EQ(lines[16], "x    0.00  y    0.00  ");
    EXPECT_EQ(lines[24], "x   50.00  y   10.00  ");
    // No line break after the last row.
    EXPECT_EQ(m.resultReport.substr(m.resultReport.size() - 2), "  ");
}

TEST(Parabola, DiameterAndFocalRatio) {
    auto r = Calculate(120, InputMode::DiameterFocalRatio, 0.45, 16, "120", "0.45");
    const ParabolaModel& m = r.model;
    EXPECT_DOUBLE_EQ(m.focalLength, 54);
    EXPECT_DOUBLE_EQ(m.focalRatio, 0.45);
    EXPECT_NEAR(m.depth, 16.6666666667, 1e-9);
    EXPECT_EQ(m.columnWidth, 9);
    auto lines = Lines(m.resultReport);
    EXPECT_EQ(lines[0], "Linear Diam. \t125.89");
    EXPECT_EQ(lines[2], "Depth        \t16.67");
    EXPECT_EQ(lines[3], "Focal Length \t54.00");
    EXPECT_EQ(lines[5], "FLength/Diam \t00.45");
    EXPECT_EQ(lines[8], "x   -60.00  y    16.67  ");
}

TEST(Parabola, DecimalSeparatorReachesEveryNumber) {
    auto r = Calculate(100, InputMode::DiameterDepth, 10, 16, "100", "10", ',');
    auto lines = Lines(r.model.resultReport);
    EXPECT_EQ(lines[0], "Linear Diam. \t102,60");
    EXPECT_EQ(lines[5], "FLength/Diam \t00,63");
    EXPECT_EQ(lines[9], "x  -43,75  y    7,66  ");
}

TEST(Parabola, SixSegmentsDriftInSinglePrecision) {
    auto r = Calculate(100, InputMode::DiameterDepth, 10, 6, "100", "10");
    EXPECT_EQ(r.model.xStep, 16.666666f);
    ASSERT_EQ(r.table.size(), 7u);
    EXPECT_LT(r.table[3].x, 0.0);
    EXPECT_GT(r.table[3].x, -1e-5);
    EXPECT_NEAR(r.table.back().x, 50, 1e-5);
    // The drifting vertex shows without a sign.
    EXPECT_EQ(Lines(r.model.resultReport)[11], "x    0.00  y    0.00  ");
}

TEST(Parabola, RowCountsNearTheLargestSegmentCounts) {
    struct Case {
        double diameter;
        int segments;
        size_t rows;
    };
    const Case cases[] = {{100, 990, 991}, {37, 990, 991},    {32766, 990, 991},
                          {100, 992, 993}, {100, 1000, 1002}, {100, 2000, 2003}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.diameter) + "/" + std::to_string(c.segments));
        std::string dText = GeneralNumberText(c.diameter, '.');
        auto r = Calculate(c.diameter, InputMode::DiameterDepth, 10, c.segments, dText, "10");
        EXPECT_EQ(r.table.size(), c.rows);
    }
    auto r = Calculate(100, InputMode::DiameterDepth, 10, 1000, "100", "10");
    EXPECT_NEAR(r.table.back().x, 50.0996, 1e-3);
}

TEST(Parabola, SecondCalculationReplacesTheTable) {
    ParabolaResults r;
    CalculateParabola(r, 100, InputMode::DiameterDepth, 10, 40, "100", "10", '.');
    CalculateParabola(r, 100, InputMode::DiameterDepth, 10, 4, "100", "10", '.');
    EXPECT_EQ(r.table.size(), 5u);
    EXPECT_EQ(Lines(r.model.resultReport).size(), 8u + 5u);
    EXPECT_EQ(r.model.segmentCount, 4);
}

TEST(Parabola, ColumnWidthFollowsTheTrimmedTexts) {
    EXPECT_EQ(Calculate(100, InputMode::DiameterDepth, 5, 4, "100", "5").model.columnWidth, 8);
    EXPECT_EQ(Calculate(100, InputMode::DiameterDepth, 5, 4, " 100 ", "5").model.columnWidth, 8);
}

TEST(Parabola, ZeroFocalRatioIsDivisionByZero) {
    ParabolaResults r;
    auto e = ExpectRuntimeError(errors::kDivisionByZero, [&] {
        CalculateParabola(r, 100, InputMode::DiameterFocalRatio, 0, 16, "100", "0", '.');
    });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Description(), "Division by zero");
    EXPECT_EQ(r.model.segmentCount, 0);
}

TEST(Parabola, NegativeFocalRatioOpensDownwards) {
    auto r = Calculate(100, InputMode::DiameterFocalRatio, -0.5, 4, "100", "-0.5");
    EXPECT_DOUBLE_EQ(r.model.focalLength, -50);
    EXPECT_DOUBLE_EQ(r.model.depth, -12.5);
    EXPECT_EQ(Lines(r.model.resultReport)[3], "Focal Length \t-50.00");
    EXPECT_NEAR(r.table.front().y, -12.5, 1e-12);
}

TEST(Parabola, ValueWiderThanItsColumnFailsAtTheRows) {
    // Short box texts make narrow columns; a tiny f/D makes a very deep dish.
    ParabolaResults r;
    ExpectRuntimeError(errors::kInvalidArgument, [&] {
        CalculateParabola(r, 9, InputMode::DiameterFocalRatio, 0.0001, 2, "9", "1", '.');
    });
    EXPECT_EQ(r.model.segmentCount, 0);
    EXPECT_GT(r.model.area, 0); // fields before the failing step keep their values
}
