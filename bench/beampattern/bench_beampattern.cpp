// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The beam pattern the Dish Performance window redraws on every change.
// Goal: a full pattern (boresight to 30 beamwidths, 1201 angles) with its
// beamwidths, null, sidelobe and gain under 20 ms, for a small dish and a
// large one (the quadrature's work grows with the angle's reach in
// wavelengths, which 30 beamwidths holds about fixed).
#include <benchmark/benchmark.h>

#include "beampattern/BeamPattern.h"

using namespace quorvane;

namespace {

beampattern::PatternRequest Request(double diameter, double mhz) {
    beampattern::PatternRequest r;
    r.dish.diameter = diameter;
    r.dish.focalLength = 0.4 * diameter;
    r.dish.frequencyMhz = mhz;
    r.dish.blockage = 0.1 * diameter;
    r.dish.defocus = 2;
    r.strutCount = 3;
    r.strutWidth = {10, LengthUnit::Millimetre};
    return r;
}

// 600 mm at 2442 MHz (5 wavelengths: the pattern runs to 180 degrees) and
// at 10368 MHz; 3 m at 10368 MHz (104 wavelengths).
void BM_FullPattern(benchmark::State& state) {
    const double diameter = state.range(0) == 2 ? 3000 : 600;
    const double mhz = state.range(0) == 0 ? 2442 : 10368;
    const auto request = Request(diameter, mhz);
    for (auto _ : state)
        benchmark::DoNotOptimize(beampattern::CalculatePattern(request));
}
BENCHMARK(BM_FullPattern)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The pattern to 90 degrees every 0.05 degree on the 3 m dish: the widest
// reach the window offers.
void BM_WidePattern(benchmark::State& state) {
    auto request = Request(3000, 10368);
    request.toAngle = 90;
    request.step = 0.05;
    for (auto _ : state)
        benchmark::DoNotOptimize(beampattern::CalculatePattern(request));
}
BENCHMARK(BM_WidePattern)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
