#include <gtest/gtest.h>

#include "core/Regression.h"
#include "core/RuntimeError.h"

using namespace quorvane;

TEST(Regression, ThreeRimAndVertexPointsGiveTheParabola) {
    RegressionObject r;
    r.SetDegree(3);
    r.XYAdd(-50, 10);
    r.XYAdd(0, 0);
    r.XYAdd(50, 10);
    EXPECT_EQ(r.XYCount(), 3);
    EXPECT_NEAR(r.Coeff(2), 0.004, 1e-15);
    EXPECT_NEAR(r.Coeff(1), 0.0, 1e-15);
    EXPECT_NEAR(r.Coeff(0), 0.0, 1e-12);
    EXPECT_EQ(r.Coeff(3), 0.0);
    EXPECT_EQ(r.Coeff(-2), r.Coeff(2));
    EXPECT_NEAR(r.RegVal(25), 2.5, 1e-12);
}

TEST(Regression, FewPointsLowerTheFittedDegree) {
    RegressionObject one;
    one.XYAdd(3, 7);
    EXPECT_DOUBLE_EQ(one.RegVal(-100), 7);
    EXPECT_EQ(one.Coeff(1), 0);

    RegressionObject line;
    line.XYAdd(0, 1);
    line.XYAdd(2, 5);
    EXPECT_NEAR(line.RegVal(1), 3, 1e-12);

    RegressionObject empty;
    EXPECT_EQ(empty.RegVal(5), 0);
    EXPECT_EQ(empty.Coeff(0), 0);
}

TEST(Regression, LeastSquaresAndDegreeZero) {
    RegressionObject r;
    for (double x : {-2.0, -1.0, 1.0, 3.0})
        r.XYAdd(x, x * x + 1);
    EXPECT_NEAR(r.Coeff(0), 1, 1e-9);
    EXPECT_NEAR(r.Coeff(1), 0, 1e-9);
    EXPECT_NEAR(r.Coeff(2), 1, 1e-9);

    RegressionObject mean;
    mean.SetDegree(0);
    for (double y : {1.0, 2.0, 6.0})
        mean.XYAdd(y * 10, y);
    EXPECT_NEAR(mean.RegVal(123), 3, 1e-12);
}

TEST(Regression, QueryAfterAnotherPointSolvesAgain) {
    RegressionObject r;
    r.XYAdd(0, 1);
    EXPECT_DOUBLE_EQ(r.RegVal(4), 1);
    r.XYAdd(2, 5);
    EXPECT_NEAR(r.RegVal(1), 3, 1e-12);
}

TEST(Regression, InvalidDegreeFailsWithError6000AndKeepsThePoints) {
    RegressionObject r;
    r.XYAdd(1, 1);
    r.XYAdd(2, 2);
    for (int bad : {26, -1, 30}) {
        try {
            r.SetDegree(bad);
            FAIL() << bad;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), 6000);
            EXPECT_EQ(e.Source(), "RegressionObject");
            EXPECT_EQ(e.Description(),
                      std::to_string(bad) + " is an invalid property value! Use 0<= Degree <= 25");
        }
    }
    EXPECT_EQ(r.XYCount(), 2);
    EXPECT_EQ(r.Degree(), 2);
    r.SetDegree(4);
    EXPECT_EQ(r.XYCount(), 0);
}

TEST(Regression, SingularSystemIsNotPassedOn) {
    RegressionObject r; // three points on one x: no parabola through them
    r.XYAdd(1, 1);
    r.XYAdd(1, 2);
    r.XYAdd(1, 3);
    EXPECT_NO_THROW(r.RegVal(1));
    EXPECT_NO_THROW(r.Coeff(0));
}
