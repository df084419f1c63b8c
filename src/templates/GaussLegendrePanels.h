// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Composite five-point Gauss-Legendre integration: smooth integrands of the
// template calculations come out to about twelve digits with a few panels.
#include <array>

namespace quorvane::templates {

// Calls visit(x, weight) for every node of `panels` equal panels on [a, b];
// the sum of weight * g(x) approximates the integral of g.
template <typename Visit> void ForEachGaussNode(double a, double b, int panels, Visit visit) {
    static constexpr std::array<double, 5> kNodes = {-0.9061798459386640, -0.5384693101056831, 0.0,
                                                     0.5384693101056831, 0.9061798459386640};
    static constexpr std::array<double, 5> kWeights = {0.2369268850561891, 0.4786286704993665,
                                                       0.5688888888888889, 0.4786286704993665,
                                                       0.2369268850561891};
    const double width = (b - a) / panels;
    for (int p = 0; p < panels; ++p) {
        const double mid = a + (p + 0.5) * width;
        for (size_t k = 0; k < kNodes.size(); ++k)
            visit(mid + kNodes[k] * width / 2, kWeights[k] * width / 2);
    }
}

} // namespace quorvane::templates
