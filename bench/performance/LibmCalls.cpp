// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LibmCalls.h"

#include <vector>

namespace {

enum class Fn { Atan, Cabs, Cos, Exp, Log, Log10, Pow, Sin, Sincos, Sqrt, Tan };

struct Call {
    Fn fn;
    double a, b;
};

std::vector<Call>& Calls() {
    static std::vector<Call> calls;
    return calls;
}

bool recording = false;

void Note(Fn fn, double a, double b = 0) {
    if (recording)
        Calls().push_back({fn, a, b});
}

} // namespace

// The wrappers the linker puts between the performance code and the maths
// library (--wrap), and the library's own functions behind them.
// NOLINTBEGIN(readability-identifier-naming,bugprone-reserved-identifier)
extern "C" {
double __real_atan(double);
double __real_cabs(__complex__ double);
double __real_cos(double);
double __real_exp(double);
double __real_log(double);
double __real_log10(double);
double __real_pow(double, double);
double __real_sin(double);
void __real_sincos(double, double*, double*);
double __real_sqrt(double);
double __real_tan(double);

double __wrap_atan(double x) {
    Note(Fn::Atan, x);
    return __real_atan(x);
}
double __wrap_cabs(__complex__ double z) {
    Note(Fn::Cabs, __real__ z, __imag__ z);
    return __real_cabs(z);
}
double __wrap_cos(double x) {
    Note(Fn::Cos, x);
    return __real_cos(x);
}
double __wrap_exp(double x) {
    Note(Fn::Exp, x);
    return __real_exp(x);
}
double __wrap_log(double x) {
    Note(Fn::Log, x);
    return __real_log(x);
}
double __wrap_log10(double x) {
    Note(Fn::Log10, x);
    return __real_log10(x);
}
double __wrap_pow(double x, double y) {
    Note(Fn::Pow, x, y);
    return __real_pow(x, y);
}
double __wrap_sin(double x) {
    Note(Fn::Sin, x);
    return __real_sin(x);
}
void __wrap_sincos(double x, double* s, double* c) {
    Note(Fn::Sincos, x);
    __real_sincos(x, s, c);
}
double __wrap_sqrt(double x) {
    Note(Fn::Sqrt, x);
    return __real_sqrt(x);
}
double __wrap_tan(double x) {
    Note(Fn::Tan, x);
    return __real_tan(x);
}
}

namespace quorvane::bench {

bool& Recording() {
    return recording;
}

void ClearLibmCalls() {
    Calls().clear();
}

std::size_t LibmCallCount() {
    return Calls().size();
}

double ReplayLibmCalls() {
    double sum = 0;
    for (const Call& c : Calls()) {
        switch (c.fn) {
        case Fn::Atan:
            sum += __real_atan(c.a);
            break;
        case Fn::Cabs: {
            __complex__ double z;
            __real__ z = c.a;
            __imag__ z = c.b;
            sum += __real_cabs(z);
            break;
        }
        case Fn::Cos:
            sum += __real_cos(c.a);
            break;
        case Fn::Exp:
            sum += __real_exp(c.a);
            break;
        case Fn::Log:
            sum += __real_log(c.a);
            break;
        case Fn::Log10:
            sum += __real_log10(c.a);
            break;
        case Fn::Pow:
            sum += __real_pow(c.a, c.b);
            break;
        case Fn::Sin:
            sum += __real_sin(c.a);
            break;
        case Fn::Sincos: {
            double s = 0, co = 0;
            __real_sincos(c.a, &s, &co);
            sum += s + co;
            break;
        }
        case Fn::Sqrt:
            sum += __real_sqrt(c.a);
            break;
        case Fn::Tan:
            sum += __real_tan(c.a);
            break;
        }
    }
    return sum;
}

} // namespace quorvane::bench
// NOLINTEND(readability-identifier-naming,bugprone-reserved-identifier)
