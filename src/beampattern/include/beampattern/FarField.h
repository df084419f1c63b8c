// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The far field of a circular aperture whose field depends on the radius
// only: F(psi) = integral over the open ring of A(t) exp(i phase(t))
// J0(x t) t dt, with t the radius over the aperture's radius and
// x = pi (D / lambda) sin(psi), times the Huygens factor (1 + cos psi) / 2.
//
// The quadrature: 8-point Gauss-Legendre panels, one per half period of
// J0 at the widest angle asked for (plus two), and no wider than a fortieth
// of the lit spot (Aperture::extent), laid out once; every angle
// then costs one sum. J0 comes from polynomial approximations good to
// 5e-8 (Abramowitz and Stegun 9.4.1 and 9.4.3), which bounds the field's
// error to about 1e-7 of the boresight field (below -140 dB); the
// quadrature's own error is far below that (halving the panels changes
// nothing at that level, which the tests hold).
#include <complex>
#include <functional>
#include <vector>

namespace quorvane::beampattern {

// J0(x) to within 5e-8 for every x.
double BesselJ0(double x);

struct Aperture {
    std::function<double(double)> amplitude; // A(t), t from 0 to 1
    std::function<double(double)> phase;     // radians; empty: in phase
    double inner = 0;                        // the blocked radius over the aperture's
    double diameterWavelengths = 1;          // D / lambda
    // The radius (over the aperture's) beyond which the amplitude is below
    // 1e-300 of the centre's: a narrow feed's lit spot. Panels within it
    // are at most a fortieth of it wide, so the rule resolves the spot.
    double extent = 1;
};

class FarField {
public:
    // Ready for angles up to `widestAngleDeg` off boresight (at most 90
    // degrees are integrated; beyond, the field of 90 degrees is kept
    // with the Huygens factor of the angle). `panelsPerHalfPeriod` refines
    // the rule (1 in use; 2 to check it).
    FarField(const Aperture& aperture, double widestAngleDeg, int panelsPerHalfPeriod = 1);

    // The field at `angleDeg` off boresight (same scale for every angle).
    std::complex<double> At(double angleDeg) const;
    // |F(angle)|^2 / |F(0)|^2.
    double RelativePower(double angleDeg) const;
    // The boresight field, integral of A exp(i phase) t dt.
    std::complex<double> Boresight() const { return boresight_; }
    // The widest angle the rule holds (degrees, at most 90).
    double Widest() const { return widest_; }
    // How many points the rule uses at the widest angle.
    int Points() const { return static_cast<int>(radius_.size()); }

private:
    std::vector<double> radius_;               // t of each node
    std::vector<std::complex<double>> weight_; // w A exp(i phase) t of each node
    double xPerSin_ = 0;                       // pi D / lambda
    double widest_ = 0;
    std::complex<double> boresight_;
};

} // namespace quorvane::beampattern
