// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where in the sky a ray comes from, measured from the sun's centre: a
// pillbox (a disc of even brightness, 4.65 mrad half-angle) or the sun with
// its aureole after Buie, Monger and Dey, "Sunshape distributions for
// terrestrial solar simulations", Solar Energy 74 (2003) 113-122:
//   phi(theta) = cos(0.326 theta) / cos(0.308 theta)   theta <= 4.65 mrad
//   phi(theta) = exp(kappa) theta^gamma                4.65 < theta <= 43.6 mrad
//   kappa = 0.9 ln(13.5 chi) chi^-0.3,  gamma = 2.2 ln(0.52 chi) chi^0.43 - 0.1
// with chi the circumsolar ratio (the aureole's share of the energy within
// 43.6 mrad) and theta in mrad.
#include <cmath>
#include <cstddef>
#include <vector>

#include "solartrace/RayRandom.h"

namespace quorvane::solartrace {

inline constexpr double kSunDiscHalfAngle = 4.65e-3; // radians
inline constexpr double kAureoleHalfAngle = 43.6e-3; // radians
inline constexpr double kLeastCircumsolarRatio = 0.001;
inline constexpr double kMostCircumsolarRatio = 0.4;

// The relative radiance of the sun at `thetaMrad` from its centre for the
// circumsolar ratio `chi` (1 at the centre; 0 beyond 43.6 mrad).
double BuieRadiance(double thetaMrad, double chi);

class Sunshape {
public:
    // The pillbox sun.
    Sunshape() = default;
    // The sun of circumsolar ratio `chi`.
    explicit Sunshape(double chi);

    bool IsPillbox() const { return inverse_.empty(); }

    // One direction: the angular offset (radians) from the sun's centre as
    // a vector in the sky's plane.
    void Sample(RayRandom& random, double& ax, double& ay) const {
        double u, v, s;
        do {
            u = random.Signed();
            v = random.Signed();
            s = u * u + v * v;
        } while (s >= 1.0 || s == 0.0);
        if (inverse_.empty()) {
            ax = u * kSunDiscHalfAngle;
            ay = v * kSunDiscHalfAngle;
            return;
        }
        // s is itself uniform on (0, 1): it picks the angle from the centre,
        // (u, v) / sqrt(s) the direction.
        const double at = s * static_cast<double>(inverse_.size() - 1);
        const auto i = static_cast<std::size_t>(at);
        const double theta = i + 1 < inverse_.size()
                                 ? inverse_[i] + (at - i) * (inverse_[i + 1] - inverse_[i])
                                 : inverse_.back();
        const double scale = theta / std::sqrt(s);
        ax = u * scale;
        ay = v * scale;
    }

private:
    // Angle from the centre (radians) at equal steps of the cumulative
    // energy; empty for the pillbox.
    std::vector<double> inverse_;
};

} // namespace quorvane::solartrace
