// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The numerical tools the dish-performance figures rest on: a globally
// adaptive Gauss-Kronrod integral (for the aperture and defocus integrals,
// real or complex valued), a fixed 7-point Gauss rule, and a one-dimensional
// maximiser (for the best feed).
#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <vector>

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

template <typename V> struct Panel {
    double a;
    double b;
    V value;
    double error;
    bool operator<(const Panel& other) const { return error < other.error; }
};

} // namespace detail

// The integral of f from breaks.front() to breaks.back() to the relative
// accuracy `relativeTolerance` (or the absolute `absoluteFloor`, whichever is
// looser). Globally adaptive: starting from the panels between consecutive
// breaks (in rising order), the panel with the largest error estimate is
// halved until the summed estimate meets the tolerance, the errors reach the
// rounding level, or `maxPanels` panels are in use (which bounds the work
// for any input). f returns double or std::complex<double>.
template <typename F>
auto IntegrateAdaptive(const F& f, const std::vector<double>& breaks, double relativeTolerance,
                       int maxPanels = 2000, double absoluteFloor = 0) {
    using V = decltype(f(breaks.front()));
    const int initialPanels = std::max(static_cast<int>(breaks.size()) - 1, 1);
    maxPanels = std::max(maxPanels, initialPanels);
    std::vector<detail::Panel<V>> heap;
    heap.reserve(static_cast<size_t>(maxPanels));
    V total{};
    double error = 0;
    for (int i = 0; i < initialPanels; ++i) {
        const double lo = breaks[static_cast<size_t>(i)];
        const double hi = breaks[std::min(static_cast<size_t>(i) + 1, breaks.size() - 1)];
        double e = 0;
        const V value = detail::KronrodPanel(f, lo, hi, e);
        heap.push_back({lo, hi, value, e});
        total += value;
        error += e;
    }
    std::make_heap(heap.begin(), heap.end());
    for (;;) {
        const double magnitude = detail::Magnitude(total);
        const double tolerance = std::max(relativeTolerance * magnitude, absoluteFloor);
        const double rounding = 50 * std::numeric_limits<double>::epsilon() * magnitude;
        if (error <= tolerance || heap.front().error <= rounding ||
            heap.size() >= static_cast<size_t>(maxPanels))
            break;
        std::pop_heap(heap.begin(), heap.end());
        const detail::Panel<V> worst = heap.back();
        heap.pop_back();
        const double mid = 0.5 * (worst.a + worst.b);
        double leftError = 0, rightError = 0;
        const V left = detail::KronrodPanel(f, worst.a, mid, leftError);
        const V right = detail::KronrodPanel(f, mid, worst.b, rightError);
        total += left + right - worst.value;
        error += leftError + rightError - worst.error;
        heap.push_back({worst.a, mid, left, leftError});
        std::push_heap(heap.begin(), heap.end());
        heap.push_back({mid, worst.b, right, rightError});
        std::push_heap(heap.begin(), heap.end());
    }
    // The sum again from the panels: the running total gathers rounding.
    V sum{};
    for (const auto& panel : heap)
        sum += panel.value;
    return sum;
}

// The same over [a, b] starting from `initialPanels` equal panels.
template <typename F>
auto IntegrateAdaptive(const F& f, double a, double b, double relativeTolerance,
                       int initialPanels = 1, int maxPanels = 2000, double absoluteFloor = 0) {
    initialPanels = std::max(initialPanels, 1);
    std::vector<double> breaks;
    breaks.reserve(static_cast<size_t>(initialPanels) + 1);
    breaks.push_back(a);
    for (int i = 1; i < initialPanels; ++i)
        breaks.push_back(a + (b - a) * i / initialPanels);
    breaks.push_back(b);
    return IntegrateAdaptive(f, breaks, relativeTolerance, maxPanels, absoluteFloor);
}

// Where to break [a, b] for an integrand whose peak lies at 0 or below a
// and falls there at least as fast as exp(-x / width) or exp(-x^2 / 2 width^2)
// (a narrow feed's lobe): a, every width * 2^j inside (a, b), then b, so that
// no starting panel is so wide that all its points miss the lobe. A range no
// longer than kLobeWidthsInOnePanel widths needs no breaks: {a, b}.
inline constexpr double kLobeWidthsInOnePanel = 32;
std::vector<double> LobeBreaks(double a, double b, double width);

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
