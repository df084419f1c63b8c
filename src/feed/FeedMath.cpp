// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "feed/FeedMath.h"

#include <cmath>

#include "core/CheckedMath.h"

namespace quorvane::feed {

namespace {
double Sign(double v) {
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}
} // namespace

double Atan2(double y, double x) {
    if (x > 0)
        return checked::Atan(checked::Div(y, x));
    if (x < 0)
        return Sign(y) * (kPi - checked::Atan(std::fabs(checked::Div(y, x))));
    return Sign(y) * kPi / 2;
}

double Log10(double x) {
    return checked::Div(checked::Log(x), std::log(10.0));
}

double ArcSin(double x) {
    if (std::fabs(x) == 1.0)
        return Sign(x) * 1.5707963267949;
    return checked::Atan(checked::Div(x, checked::Sqrt(checked::Sub(1.0, checked::Mul(x, x)))));
}

double WavelengthMm(double frequencyMHz) {
    return checked::Div(kWaveSpeed, checked::Mul(1000.0, frequencyMHz));
}

double Degrees(double radians) {
    return checked::Mul(kDegreesPerRadian, radians);
}

} // namespace quorvane::feed
