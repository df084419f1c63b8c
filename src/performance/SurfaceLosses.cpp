// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "performance/SurfaceLosses.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "performance/Illumination.h"
#include "performance/NumericalMethods.h"

namespace quorvane::performance {

namespace {

constexpr double kPi = 3.14159265358979323846;
const double kDbPerNeper = 10.0 / std::log(10.0); // 10 log10(e)

} // namespace

double DbFromEfficiency(double efficiency) {
    return 10.0 * std::log10(efficiency);
}

Loss RuzeLoss(double surfaceRms, double wavelength) {
    const double phase = 4.0 * kPi * surfaceRms / wavelength;
    const double exponent = phase * phase;
    return {std::exp(-exponent), 0.0 - kDbPerNeper * exponent}; // +0 dB, not -0, for none
}

Loss BlockageLoss(double blockage, double diameter) {
    const double ratio = blockage / diameter;
    const double open = 1.0 - ratio * ratio;
    const double efficiency = open * open;
    return {efficiency, DbFromEfficiency(efficiency)};
}

Loss DefocusLoss(double offset, double wavelength, double n, double rimHalfAngleDeg) {
    if (offset == 0)
        return {};
    // In u = 1 - cos(theta) the phase k offset u grows evenly across the
    // aperture: one starting panel per half turn of phase keeps each smooth.
    const double u0 = 1.0 - std::cos(RadiansFromDegrees(rimHalfAngleDeg));
    const double k = 2.0 * kPi / wavelength;
    const double halfTurns = std::abs(k * offset * u0) / kPi;
    const int panels = static_cast<int>(std::min(std::ceil(halfTurns), 1e5)) + 1;
    auto shifted = [&](double u) {
        const double phase = k * offset * u;
        return std::complex<double>(std::cos(phase), std::sin(phase)) * ApertureField(n, u);
    };
    const double plain = ApertureFieldIntegral(n, rimHalfAngleDeg);
    const std::vector<double> lobe = LobeBreaks(0.0, u0, FeedLobeWidth(n));
    std::complex<double> withError;
    if (lobe.size() == 2) {
        withError =
            IntegrateAdaptive(shifted, 0.0, u0, 1e-12, panels, panels + 2000, 1e-13 * plain);
    } else {
        // A narrow feed: the half turns' panels broken further across its lobe.
        std::vector<double> breaks = lobe;
        for (int i = 1; i < panels; ++i)
            breaks.push_back(u0 * i / panels);
        std::sort(breaks.begin(), breaks.end());
        breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
        const int count = static_cast<int>(breaks.size());
        withError = IntegrateAdaptive(shifted, breaks, 1e-12, count + 2000, 1e-13 * plain);
    }
    const double efficiency = std::min(1.0, std::norm(withError) / (plain * plain));
    return {efficiency, DbFromEfficiency(efficiency)};
}

} // namespace quorvane::performance
