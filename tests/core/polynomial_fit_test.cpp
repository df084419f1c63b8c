// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/PolynomialFit.h"
#include "core/RuntimeError.h"
#include "test_support.h"

using namespace quorvane;
using quorvane::test::ExpectRuntimeError;

TEST(Regression, ThreeRimAndVertexPointsGiveTheParabola) {
    PolynomialFit r;
    r.SetDegree(3);
    r.AddPoint(-50, 10);
    r.AddPoint(0, 0);
    r.AddPoint(50, 10);
    EXPECT_EQ(r.PointCount(), 3);
    EXPECT_NEAR(r.Coefficient(2), 0.004, 1e-15);
    EXPECT_NEAR(r.Coefficient(1), 0.0, 1e-15);
    EXPECT_NEAR(r.Coefficient(0), 0.0, 1e-12);
    EXPECT_EQ(r.Coefficient(3), 0.0);
    EXPECT_EQ(r.Coefficient(-2), r.Coefficient(2));
    EXPECT_NEAR(r.ValueAt(25), 2.5, 1e-12);
}

TEST(Regression, FewPointsLowerTheFittedDegree) {
    PolynomialFit one;
    one.AddPoint(3, 7);
    EXPECT_DOUBLE_EQ(one.ValueAt(-100), 7);
    EXPECT_EQ(one.Coefficient(1), 0);

    PolynomialFit line;
    line.AddPoint(0, 1);
    line.AddPoint(2, 5);
    EXPECT_NEAR(line.ValueAt(1), 3, 1e-12);

    PolynomialFit empty;
    EXPECT_EQ(empty.ValueAt(5), 0);
    EXPECT_EQ(empty.Coefficient(0), 0);
}

TEST(Regression, LeastSquaresAndDegreeZero) {
    PolynomialFit r;
    for (double x : {-2.0, -1.0, 1.0, 3.0})
        r.AddPoint(x, x * x + 1);
    EXPECT_NEAR(r.Coefficient(0), 1, 1e-9);
    EXPECT_NEAR(r.Coefficient(1), 0, 1e-9);
    EXPECT_NEAR(r.Coefficient(2), 1, 1e-9);

    PolynomialFit mean;
    mean.SetDegree(0);
    for (double y : {1.0, 2.0, 6.0})
        mean.AddPoint(y * 10, y);
    EXPECT_NEAR(mean.ValueAt(123), 3, 1e-12);
}

TEST(Regression, QueryAfterAnotherPointSolvesAgain) {
    PolynomialFit r;
    r.AddPoint(0, 1);
    EXPECT_DOUBLE_EQ(r.ValueAt(4), 1);
    r.AddPoint(2, 5);
    EXPECT_NEAR(r.ValueAt(1), 3, 1e-12);
}

TEST(Regression, InvalidDegreeFailsWithError6000AndKeepsThePoints) {
    PolynomialFit r;
    r.AddPoint(1, 1);
    r.AddPoint(2, 2);
    for (int bad : {26, -1, 30}) {
        SCOPED_TRACE(bad);
        auto e = ExpectRuntimeError(6000, [&] { r.SetDegree(bad); });
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Source(), "PolynomialFit");
        EXPECT_EQ(e->Description(),
                  std::to_string(bad) + " is an invalid property value! Use 0<= Degree <= 25");
    }
    EXPECT_EQ(r.PointCount(), 2);
    EXPECT_EQ(r.Degree(), 2);
    r.SetDegree(4);
    EXPECT_EQ(r.PointCount(), 0);
}

TEST(Regression, SingularSystemIsNotPassedOn) {
    PolynomialFit r; // three points on one x: no parabola through them
    r.AddPoint(1, 1);
    r.AddPoint(1, 2);
    r.AddPoint(1, 3);
    EXPECT_NO_THROW(r.ValueAt(1));
    EXPECT_NO_THROW(r.Coefficient(0));
}
