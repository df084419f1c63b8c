// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Arithmetic that raises the program's run-time error instead of producing
// an infinity or a NaN. The feed calculations depend on these failures.
#include <cmath>

#include "core/RuntimeError.h"

namespace quorvane::checked {

// Any non-finite result of an operation on finite values is an overflow.
inline double Finite(double v) {
    if (!std::isfinite(v))
        RaiseOverflow();
    return v;
}
inline double Add(double a, double b) {
    return Finite(a + b);
}
inline double Sub(double a, double b) {
    return Finite(a - b);
}
inline double Mul(double a, double b) {
    return Finite(a * b);
}
inline double Div(double a, double b) {
    if (b == 0.0)
        RaiseDivisionByZero();
    return Finite(a / b);
}
inline double Sqrt(double x) {
    if (x < 0.0)
        RaiseInvalidArgument();
    return std::sqrt(x);
}
inline double Log(double x) {
    if (!(x > 0.0))
        RaiseInvalidArgument();
    return Finite(std::log(x));
}
inline double Log10(double x) {
    if (!(x > 0.0))
        RaiseInvalidArgument();
    return Finite(std::log10(x));
}
inline double Asin(double x) {
    if (!(x >= -1.0 && x <= 1.0))
        RaiseInvalidArgument();
    return std::asin(x);
}
inline double Acos(double x) {
    if (!(x >= -1.0 && x <= 1.0))
        RaiseInvalidArgument();
    return std::acos(x);
}
inline double Atan(double x) {
    return std::atan(Finite(x));
}
inline double Exp(double x) {
    return Finite(std::exp(x));
}
inline double Pow(double base, double exponent) {
    if (base == 0.0 && exponent < 0.0)
        RaiseDivisionByZero();
    if (base < 0.0 && exponent != std::floor(exponent))
        RaiseInvalidArgument();
    return Finite(std::pow(base, exponent));
}
// A double narrowed to single precision; beyond the float range is an overflow.
inline float ToSingle(double v) {
    float f = static_cast<float>(Finite(v));
    if (!std::isfinite(f))
        RaiseOverflow();
    return f;
}

} // namespace quorvane::checked
