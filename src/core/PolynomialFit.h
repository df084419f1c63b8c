// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Least-squares polynomial fit held as running sums. Points are added one at
// a time; the normal equations are solved lazily on the first query after a
// change, by Gaussian elimination with partial pivoting.
#include <array>

namespace quorvane {

class PolynomialFit {
public:
    static constexpr int kMaxDegree = 25;

    PolynomialFit();

    // Forgets every point.
    void Clear();
    int Degree() const { return degree_; }
    // Raises error 6000 (source "PolynomialFit") outside 0..25; a valid
    // value forgets every point first.
    void SetDegree(int degree);
    int PointCount() const;
    void AddPoint(double x, double y);
    double Coefficient(int exponent);
    double ValueAt(double x);
    // The coefficients from the constant term up, solving first when
    // needed; null while the points leave the system unsolved. `degree`
    // is then the highest exponent. ValueAt(x) is the sum, from the
    // constant term up, of each coefficient times the running power of x.
    const double* SolvedCoefficients(int& degree);

private:
    int EffectiveDegree() const;
    void Solve();
    void BuildMatrix(int n);
    bool Eliminate(int n);
    void LoadRightColumn(int n);

    int degree_ = 2;
    bool solved_ = false;
    int count_ = 0; // PowerSums[0] as a whole number
    std::array<double, 2 * kMaxDegree + 1> powerSums_{};
    std::array<double, kMaxDegree + 1> crossSums_{};
    std::array<std::array<double, kMaxDegree + 2>, kMaxDegree + 1> normalMatrix_{};
    std::array<double, kMaxDegree + 1> coefficients_{};
};

} // namespace quorvane
