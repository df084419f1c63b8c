// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The small functions both feed calculations share. Each failure (a log of
// a number not above 0, an arc sine outside -1..1, an overflow) raises the
// program's run-time error, so no infinity or NaN ever reaches a text.
#include "core/Parabola.h" // kPi

namespace quorvane::feed {

inline constexpr double kDegreesPerRadian = 57.29578;
// The figure the wavelength formula uses (299792456, not 299792458).
inline constexpr double kWaveSpeed = 299792456;

// Two-argument arc tangent, y first, in radians:
//   x > 0: atan(y / x); x < 0: sign(y) * (pi - atan(|y / x|)), so y = 0 gives 0;
//   x = 0: sign(y) * pi / 2.
double Atan2(double y, double x);

// ln(x) / ln(10); x not above 0 fails.
double Log10(double x);

// Arc sine: sign(x) * 1.5707963267949 for |x| = 1, otherwise
// atan(x / sqrt(1 - x^2)); |x| above 1 fails.
double ArcSin(double x);

// Wavelength in millimetres for a frequency in MHz.
double WavelengthMm(double frequencyMHz);

// Radians to degrees with the program's factor.
double Degrees(double radians);

} // namespace quorvane::feed
