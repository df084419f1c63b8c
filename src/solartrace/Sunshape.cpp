// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solartrace/Sunshape.h"

#include <algorithm>
#include <cmath>

namespace quorvane::solartrace {

double BuieRadiance(double thetaMrad, double chi) {
    if (thetaMrad < 0 || thetaMrad > 43.6)
        return 0;
    if (thetaMrad <= 4.65)
        return std::cos(0.326 * thetaMrad) / std::cos(0.308 * thetaMrad);
    const double kappa = 0.9 * std::log(13.5 * chi) * std::pow(chi, -0.3);
    const double gamma = 2.2 * std::log(0.52 * chi) * std::pow(chi, 0.43) - 0.1;
    return std::exp(kappa) * std::pow(thetaMrad, gamma);
}

Sunshape::Sunshape(double chi) {
    // The energy within theta grows with phi(theta) theta d theta; the
    // radiance is integrated by the trapezoid rule on a fine grid, the disc
    // edge on a grid line, then inverted at equal steps of energy.
    constexpr int kDiscSteps = 2000;
    constexpr int kAureoleSteps = 20000;
    const double edge = 4.65;
    const double outer = 43.6;
    std::vector<double> theta, energy;
    theta.reserve(kDiscSteps + kAureoleSteps + 2);
    for (int i = 0; i <= kDiscSteps; ++i)
        theta.push_back(edge * i / kDiscSteps);
    for (int i = 1; i <= kAureoleSteps; ++i)
        theta.push_back(edge + (outer - edge) * i / kAureoleSteps);
    energy.assign(theta.size(), 0.0);
    // Just inside and just outside the disc edge the radiance jumps: each
    // interval takes the side it lies on.
    for (std::size_t i = 1; i < theta.size(); ++i) {
        const bool inDisc = theta[i] <= edge;
        auto radiance = [&](double t) {
            return inDisc ? std::cos(0.326 * t) / std::cos(0.308 * t) : BuieRadiance(t, chi);
        };
        const double a = radiance(theta[i - 1]) * theta[i - 1];
        const double b = radiance(theta[i]) * theta[i];
        energy[i] = energy[i - 1] + 0.5 * (a + b) * (theta[i] - theta[i - 1]);
    }
    const double total = energy.back();
    constexpr int kInverseSteps = 1 << 14;
    inverse_.resize(kInverseSteps + 1);
    std::size_t j = 1;
    for (int k = 0; k <= kInverseSteps; ++k) {
        const double target = total * k / kInverseSteps;
        while (j + 1 < energy.size() && energy[j] < target)
            ++j;
        const double e0 = energy[j - 1], e1 = energy[j];
        const double w = e1 > e0 ? std::clamp((target - e0) / (e1 - e0), 0.0, 1.0) : 0.0;
        inverse_[k] = (theta[j - 1] + w * (theta[j] - theta[j - 1])) * 1e-3;
    }
}

} // namespace quorvane::solartrace
