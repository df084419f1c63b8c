// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/PolynomialFit.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/RuntimeError.h"

namespace quorvane {

PolynomialFit::PolynomialFit() {
    Clear();
    SetDegree(2);
}

void PolynomialFit::Clear() {
    solved_ = false;
    powerSums_.fill(0.0);
    crossSums_.fill(0.0);
    coefficients_.fill(0.0);
    count_ = 0;
}

void PolynomialFit::SetDegree(int degree) {
    if (degree < 0 || degree > kMaxDegree) {
        throw RuntimeError(
            6000,
            std::to_string(degree) +
                " is an invalid property value! Use 0<= Degree <= " + std::to_string(kMaxDegree),
            "PolynomialFit");
    }
    Clear();
    degree_ = degree;
}

int PolynomialFit::PointCount() const {
    return count_;
}

int PolynomialFit::EffectiveDegree() const {
    int count = PointCount();
    return degree_ >= count ? count - 1 : degree_;
}

void PolynomialFit::AddPoint(double x, double y) {
    solved_ = false;
    double p = 1.0;
    powerSums_[0] += 1.0;
    count_ = static_cast<int>(std::lround(powerSums_[0]));
    crossSums_[0] += y;
    for (int i = 1; i <= degree_; ++i) {
        p *= x;
        powerSums_[static_cast<size_t>(i)] += p;
        crossSums_[static_cast<size_t>(i)] += y * p;
    }
    for (int i = degree_ + 1; i <= 2 * degree_; ++i) {
        p *= x;
        powerSums_[static_cast<size_t>(i)] += p;
    }
}

double PolynomialFit::Coefficient(int exponent) {
    if (!solved_)
        Solve();
    int a = std::abs(exponent);
    if (a > EffectiveDegree())
        return 0.0;
    return coefficients_[static_cast<size_t>(a)];
}

double PolynomialFit::ValueAt(double x) {
    if (!solved_)
        Solve();
    double sum = 0.0;
    double power = 1.0;
    int n = EffectiveDegree();
    for (int i = 0; i <= n; ++i) {
        sum += coefficients_[static_cast<size_t>(i)] * power;
        power *= x;
    }
    return sum;
}

const double* PolynomialFit::SolvedCoefficients(int& degree) {
    if (!solved_)
        Solve();
    degree = EffectiveDegree();
    return solved_ ? coefficients_.data() : nullptr;
}

void PolynomialFit::Solve() {
    int n = EffectiveDegree();
    if (n < 0)
        return;
    BuildMatrix(n);
    if (!Eliminate(n)) {
        // A singular system is not passed on: drop the top coefficient's
        // row and leave the object unsolved, so the next query tries again.
        if (n >= 2) {
            coefficients_[0] = 0.0;
            --n;
            LoadRightColumn(n);
        }
    }
}

void PolynomialFit::BuildMatrix(int n) {
    for (int i = 0; i <= n; ++i) {
        auto& row = normalMatrix_[static_cast<size_t>(i)];
        for (int j = 0; j <= n; ++j)
            row[static_cast<size_t>(j)] =
                powerSums_[static_cast<size_t>(i) + static_cast<size_t>(j)];
        row[static_cast<size_t>(n) + 1] = crossSums_[static_cast<size_t>(i)];
    }
}

bool PolynomialFit::Eliminate(int n) {
    auto& m = normalMatrix_;
    auto at = [&](int r, int c) -> double& {
        return m[static_cast<size_t>(r)][static_cast<size_t>(c)];
    };
    for (int i = 0; i <= n; ++i) {
        int r = i;
        double magnitude = std::fabs(at(i, i));
        for (int j = i + 1; j <= n; ++j) {
            if (magnitude < std::fabs(at(j, i))) {
                r = j;
                magnitude = std::fabs(at(j, i));
            }
        }
        if (r > i)
            for (int k = i; k <= n + 1; ++k)
                std::swap(at(i, k), at(r, k));
        for (int j = i + 1; j <= n; ++j) {
            double d = at(j, i);
            double e = at(i, i);
            if (e == 0.0)
                return false;
            at(j, i) = 0.0;
            for (int k = i + 1; k <= n + 1; ++k)
                at(j, k) = at(j, k) - (d / e) * at(i, k);
        }
    }
    for (int row = n; row >= 0; --row) {
        double b = at(row, n + 1);
        for (int i = row + 1; i <= n; ++i)
            b -= at(row, i) * coefficients_[static_cast<size_t>(i)];
        if (at(row, row) == 0.0)
            return false;
        coefficients_[static_cast<size_t>(row)] = b / at(row, row);
    }
    solved_ = true;
    return true;
}

void PolynomialFit::LoadRightColumn(int n) {
    for (int i = 0; i <= n; ++i)
        normalMatrix_[static_cast<size_t>(i)][static_cast<size_t>(n) + 1] =
            crossSums_[static_cast<size_t>(i)];
}

} // namespace quorvane
