// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The losses that come on top of the feed's illumination: the surface's
// random error (Ruze), the shadow of the feed and its supports (blockage)
// and a feed moved along the axis away from the focus (defocus). Each is an
// efficiency (a fraction) and the same loss in dB (zero or negative).
// Lengths in any one unit.

namespace quorvane::performance {

struct Loss {
    double efficiency = 1;
    double db = 0;
};

// Ruze: exp(-(4 pi rms / wavelength)^2). The dB figure is computed directly
// so it stays finite where the efficiency underflows to zero.
Loss RuzeLoss(double surfaceRms, double wavelength);

// A central disc of diameter `blockage` in front of an evenly lit aperture of
// diameter `diameter`: (1 - (blockage / diameter)^2)^2. blockage < diameter.
Loss BlockageLoss(double blockage, double diameter);

// The feed `offset` away from the focus along the axis (either direction):
// the on-axis gain of the aperture field with the phase error
// k offset (1 - cos theta), relative to the field without it,
//   |integral of w(theta) exp(i k offset (1 - cos theta))|^2 / |integral of w(theta)|^2,
// with w(theta) = cos^(n/2)(theta) tan(theta/2), the aperture field of a
// cos^n feed, over theta from 0 to the rim half-angle (see ApertureField).
Loss DefocusLoss(double offset, double wavelength, double n, double rimHalfAngleDeg);

// 10 log10 of an efficiency: minus infinity for none, which the figures
// that use it refuse rather than show.
double DbFromEfficiency(double efficiency);

} // namespace quorvane::performance
