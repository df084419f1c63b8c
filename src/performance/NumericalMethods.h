#pragma once
// The two numerical tools the dish-performance figures rest on: an adaptive
// Gauss-Kronrod integral (for the aperture and defocus integrals, real or
// complex valued) and a one-dimensional maximiser (for the best feed).
#include <array>
#include <cmath>
#include <complex>
#include <functional>

namespace quorvane::performance {

// The 15-point Kronrod rule and its embedded 7-point Gauss rule on [-1, 1]:
// nodes from the outermost inwards, the last node is 0.
struct GaussKronrod15 {
    static const std::array<double, 8> nodes;
    static const std::array<double, 8> kronrodWeights;
    static const std::array<double, 4> gaussWeights; // at nodes 1, 3, 5, 7
};

namespace detail {

inline double Magnitude(double v) {
    return std::abs(v);
}
inline double Magnitude(const std::complex<double>& v) {
    return std::abs(v);
}

// One panel: the Kronrod estimate and |Kronrod - Gauss| as its error.
template <typename F> auto KronrodPanel(const F& f, double a, double b, double& error) {
    const double centre = 0.5 * (a + b);
    const double half = 0.5 * (b - a);
    const auto fc = f(centre);
    auto kronrod = fc * GaussKronrod15::kronrodWeights[7];
    auto gauss = fc * GaussKronrod15::gaussWeights[3];
    for (int i = 0; i < 7; ++i) {
        const double dx = half * GaussKronrod15::nodes[i];
        const auto sum = f(centre - dx) + f(centre + dx);
        kronrod += sum * GaussKronrod15::kronrodWeights[i];
        if (i % 2 == 1)
            gauss += sum * GaussKronrod15::gaussWeights[i / 2];
    }
    error = Magnitude((kronrod - gauss) * half);
    return kronrod * half;
}

template <typename F, typename V>
V AdaptivePanel(const F& f, double a, double b, V whole, double error, double tolerance,
                int depth) {
    if (error <= tolerance || depth <= 0)
        return whole;
    const double mid = 0.5 * (a + b);
    double leftError = 0, rightError = 0;
    const V left = KronrodPanel(f, a, mid, leftError);
    const V right = KronrodPanel(f, mid, b, rightError);
    return AdaptivePanel(f, a, mid, left, leftError, 0.5 * tolerance, depth - 1) +
           AdaptivePanel(f, mid, b, right, rightError, 0.5 * tolerance, depth - 1);
}

} // namespace detail

// The integral of f over [a, b], bisecting panels until each one's error
// estimate is below its share of `absoluteTolerance` (at most 2^maxDepth
// panels). f returns double or std::complex<double>.
template <typename F>
auto IntegrateAdaptive(const F& f, double a, double b, double absoluteTolerance,
                       int maxDepth = 24) {
    double error = 0;
    const auto whole = detail::KronrodPanel(f, a, b, error);
    return detail::AdaptivePanel(f, a, b, whole, error, absoluteTolerance, maxDepth);
}

// The 7-point Gauss-Legendre rule over [a, b] (exact for polynomials up to
// degree 13), for smooth integrands summed over many short pieces.
template <typename F> double IntegrateGauss7(const F& f, double a, double b) {
    const double centre = 0.5 * (a + b);
    const double half = 0.5 * (b - a);
    double sum = f(centre) * GaussKronrod15::gaussWeights[3];
    for (int i = 0; i < 3; ++i) {
        const double dx = half * GaussKronrod15::nodes[2 * i + 1];
        sum += (f(centre - dx) + f(centre + dx)) * GaussKronrod15::gaussWeights[i];
    }
    return sum * half;
}

// The x in [low, high] where a unimodal f is largest (Brent's method:
// golden-section steps with parabolic interpolation), to within `tolerance`.
struct Maximum {
    double x = 0;
    double value = 0;
};
Maximum MaximiseBrent(const std::function<double(double)>& f, double low, double high,
                      double tolerance);

} // namespace quorvane::performance
