// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "beampattern/FarField.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace quorvane::beampattern {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The 8-point Gauss-Legendre rule on [-1, 1] (positive nodes; symmetric).
constexpr std::array<double, 4> kNodes = {0.1834346424956498, 0.5255324099163290,
                                          0.7966664774136267, 0.9602898564975363};
constexpr std::array<double, 4> kWeights = {0.3626837833783620, 0.3137066458778873,
                                            0.2223810344533745, 0.1012285362903763};

double Radians(double degrees) {
    return degrees * kPi / 180.0;
}

} // namespace

double BesselJ0(double x) {
    const double ax = std::abs(x);
    if (ax <= 3.0) {
        const double y = (x / 3.0) * (x / 3.0);
        return 1.0 +
               y * (-2.2499997 +
                    y * (1.2656208 +
                         y * (-0.3163866 + y * (0.0444479 + y * (-0.0039444 + y * 0.0002100)))));
    }
    const double y = 3.0 / ax;
    const double f0 =
        0.79788456 +
        y * (-0.00000077 +
             y * (-0.00552740 +
                  y * (-0.00009512 + y * (0.00137237 + y * (-0.00072805 + y * 0.00014476)))));
    const double theta0 =
        ax - 0.78539816 +
        y * (-0.04166397 +
             y * (-0.00003954 +
                  y * (0.00262573 + y * (-0.00054125 + y * (-0.00029333 + y * 0.00013558)))));
    return f0 * std::cos(theta0) / std::sqrt(ax);
}

FarField::FarField(const Aperture& aperture, double widestAngleDeg, int panelsPerHalfPeriod) {
    xPerSin_ = kPi * aperture.diameterWavelengths;
    const double widest = std::clamp(widestAngleDeg, 0.0, 90.0);
    widest_ = widest;
    const double xMax = xPerSin_ * std::sin(Radians(widest));
    const double inner = std::clamp(aperture.inner, 0.0, 1.0);
    const int panels = (static_cast<int>(std::ceil(xMax * (1.0 - inner) / kPi)) + 2) *
                       std::max(1, panelsPerHalfPeriod);
    const double width = (1.0 - inner) / panels;
    // A lit spot inside the rim that forty even panels would not cover:
    // forty finer panels across it, the even ones beyond.
    const double extent = std::clamp(aperture.extent, inner, 1.0);
    const double fine = extent / (40.0 * std::max(1, panelsPerHalfPeriod));
    std::vector<std::pair<double, double>> spans; // each panel's centre and width
    auto lay = [&spans](double from, double to, int count) {
        const double each = (to - from) / count;
        for (int p = 0; p < count; ++p)
            spans.emplace_back(from + (p + 0.5) * each, each);
    };
    if (extent >= 1.0 || extent <= inner || fine >= width) {
        lay(inner, 1.0, panels);
    } else {
        lay(inner, extent, static_cast<int>(std::ceil((extent - inner) / fine)));
        lay(extent, 1.0, static_cast<int>(std::ceil((1.0 - extent) / width)));
    }
    radius_.reserve(spans.size() * 8);
    weight_.reserve(radius_.capacity());
    for (const auto& [centre, span] : spans) {
        for (int i = 0; i < 8; ++i) {
            const double node =
                (i < 4 ? -1 : 1) * kNodes[static_cast<size_t>(i < 4 ? 3 - i : i - 4)];
            const double w = kWeights[static_cast<size_t>(i < 4 ? 3 - i : i - 4)] * span / 2;
            const double t = centre + node * span / 2;
            const double phase = aperture.phase ? aperture.phase(t) : 0.0;
            radius_.push_back(t);
            weight_.push_back(w * aperture.amplitude(t) * t *
                              std::complex<double>(std::cos(phase), std::sin(phase)));
        }
    }
    for (const auto& w : weight_)
        boresight_ += w;
}

std::complex<double> FarField::At(double angleDeg) const {
    const double psi = Radians(std::min(std::abs(angleDeg), 180.0));
    const double x = xPerSin_ * std::sin(std::min(psi, kPi / 2));
    std::complex<double> sum;
    if (x == 0) {
        sum = boresight_;
    } else {
        const size_t count = radius_.size();
        double re = 0, im = 0;
        for (size_t i = 0; i < count; ++i) {
            const double j = BesselJ0(x * radius_[i]);
            re += weight_[i].real() * j;
            im += weight_[i].imag() * j;
        }
        sum = {re, im};
    }
    return sum * (0.5 * (1.0 + std::cos(psi)));
}

double FarField::RelativePower(double angleDeg) const {
    const double peak = std::norm(boresight_);
    return peak > 0 ? std::norm(At(angleDeg)) / peak : 0.0;
}

} // namespace quorvane::beampattern
