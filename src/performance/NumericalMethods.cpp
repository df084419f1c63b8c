// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "performance/NumericalMethods.h"

namespace quorvane::performance {

// The QUADPACK (Piessens et al.) 15-point Kronrod extension of the 7-point
// Gauss-Legendre rule.
const std::array<double, 8> GaussKronrod15::nodes = {
    0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
    0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
    0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
    0.207784955007898467600689403773245, 0.0};
const std::array<double, 8> GaussKronrod15::kronrodWeights = {
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
    0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
    0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
const std::array<double, 4> GaussKronrod15::gaussWeights = {
    0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
    0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

std::vector<double> LobeBreaks(double a, double b, double width) {
    std::vector<double> breaks{a};
    if (width > 0 && b - a > kLobeWidthsInOnePanel * width)
        for (double x = width; x < b; x *= 2)
            if (x > a)
                breaks.push_back(x);
    breaks.push_back(b);
    return breaks;
}

Maximum MaximiseBrent(const std::function<double(double)>& f, double low, double high,
                      double tolerance) {
    // Brent's minimiser (Numerical Recipes' "brent") applied to -f.
    const double golden = 0.3819660112501051;
    double a = low, b = high;
    double x = a + golden * (b - a), w = x, v = x;
    double fx = -f(x), fw = fx, fv = fx;
    double d = 0, e = 0;
    for (int iteration = 0; iteration < 200; ++iteration) {
        const double mid = 0.5 * (a + b);
        const double tol1 = tolerance + 1e-12 * std::abs(x);
        const double tol2 = 2 * tol1;
        if (std::abs(x - mid) <= tol2 - 0.5 * (b - a))
            break;
        bool goldenStep = true;
        if (std::abs(e) > tol1) {
            const double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2 * (q - r);
            if (q > 0)
                p = -p;
            q = std::abs(q);
            const double previous = e;
            e = d;
            if (std::abs(p) < std::abs(0.5 * q * previous) && p > q * (a - x) && p < q * (b - x)) {
                d = p / q;
                const double u = x + d;
                if (u - a < tol2 || b - u < tol2)
                    d = mid >= x ? tol1 : -tol1;
                goldenStep = false;
            }
        }
        if (goldenStep) {
            e = (x >= mid ? a : b) - x;
            d = golden * e;
        }
        const double u = std::abs(d) >= tol1 ? x + d : x + (d > 0 ? tol1 : -tol1);
        const double fu = -f(u);
        if (fu <= fx) {
            (u >= x ? a : b) = x;
            v = w, fv = fw;
            w = x, fw = fx;
            x = u, fx = fu;
        } else {
            (u < x ? a : b) = u;
            if (fu <= fw || w == x) {
                v = w, fv = fw;
                w = u, fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u, fv = fu;
            }
        }
    }
    return {x, -fx};
}

} // namespace quorvane::performance
