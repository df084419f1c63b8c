// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sun's trace, the program's heaviest computation. Its floor does what
// no trace can do without: the same count of random draws from the same
// generator and one ray-plane intersection per ray, nothing else. Goals:
// within 3x of the floor on one core, linear in the number of rays, 2 cores
// at least 1.8x one core, and the default trace (200000 rays, every core)
// under half a second of wall time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <thread>
#include <vector>

#include "FloorRatio.h"
#include "solartrace/RayRandom.h"
#include "solartrace/SolarTrace.h"

using namespace quorvane;
using namespace quorvane::solartrace;

namespace {

// The default trace of the window and the command line: the 1 m cooker of
// f/D 0.4, or the same built of 16 straight segments on 16 ribs with a
// slope error (every step of the trace at work).
TraceRequest Request(long long rays, bool segments, int threads = 1) {
    TraceRequest r;
    r.rays = static_cast<int>(rays);
    r.threads = threads;
    if (segments) {
        r.build = Build::Segments;
        r.slopeErrorMrad = 3;
        r.receiverDiameter = {150, LengthUnit::Millimetre};
    }
    return r;
}

// The random draws a trace makes (the same for every run of a request).
std::uint64_t DrawsOf(long long rays, bool segments) {
    static std::map<std::pair<long long, bool>, std::uint64_t> known;
    auto& draws = known[{rays, segments}];
    if (draws == 0)
        draws = TraceSun(Request(rays, segments)).Result().randomDraws;
    return draws;
}

void BM_Trace(benchmark::State& state) {
    const long long rays = state.range(0);
    const bool segments = state.range(1) != 0;
    const TraceRequest request = Request(rays, segments);
    for (auto _ : state) {
        auto outcome = TraceSun(request);
        benchmark::DoNotOptimize(outcome.Result().hits);
    }
    state.counters["rays/s"] = benchmark::Counter(static_cast<double>(rays),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}

// The same draws, in blocks with their own generators, and one ray-plane
// intersection per ray.
void BM_TraceFloor(benchmark::State& state) {
    const long long rays = state.range(0);
    const std::uint64_t draws = DrawsOf(rays, state.range(1) != 0);
    constexpr long long kBlock = 8192;
    for (auto _ : state) {
        double sum = 0;
        std::uint64_t drawn = 0;
        for (long long first = 0; first < rays; first += kBlock) {
            RayRandom random(1, static_cast<std::uint64_t>(first / kBlock));
            const long long count = std::min(kBlock, rays - first);
            for (long long n = first; n < first + count; ++n) {
                // This ray's share of the draws.
                const auto until = static_cast<std::uint64_t>(static_cast<double>(draws) *
                                                              static_cast<double>(n + 1) / rays);
                double u[4] = {0.5, 0.5, 0.5, 0.5};
                for (int k = 0; drawn < until; ++drawn, ++k)
                    u[k & 3] += random.Uniform();
                const double oz = 1.0 + u[0], dz = -1.0 - u[1];
                const double t = -oz / dz;
                sum += u[2] + t * u[3];
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["rays/s"] = benchmark::Counter(static_cast<double>(rays),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (long long rays : {50000, 200000, 800000})
        b->Args({rays, 0});
    b->Args({200000, 1});
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_Trace)->Apply(Sizes);
BENCHMARK(BM_TraceFloor)->Apply(Sizes);

// Median CPU time of the whole process (every thread) for the trace.
double ProcessCpuSeconds(const TraceRequest& request, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const std::clock_t start = std::clock();
        benchmark::DoNotOptimize(TraceSun(request).Result().hits);
        times.push_back(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Median wall time of the trace on `threads` threads.
double WallSeconds(const TraceRequest& request, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(TraceSun(request).Result().hits);
        times.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Wall time on one thread and on every core, and the default trace against
// its half second; appended to the table as "path, project, floor, ratio,
// goal" rows (the floor column: one thread, or the goal's time).
void MeasureCores() {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const double one = WallSeconds(Request(800000, false, 1), 5);
    const double all = WallSeconds(Request(800000, false, cores), 5);
    const double standard = WallSeconds(Request(200000, false, 0), 7);
    std::printf("\nwall time, 800000 rays: 1 thread %s, %d threads %s: %.2fx (goal >= 1.8x on 2)\n",
                bench::TimeText(one).c_str(), cores, bench::TimeText(all).c_str(), one / all);
    std::printf("default trace (200000 rays, every core): %s wall (goal < 500 ms), %.3g rays/s\n",
                bench::TimeText(standard).c_str(), 200000 / standard);
    // On a machine busy with other work the wall time cannot show the
    // speed-up; the CPU time of all threads shows what sharing the work
    // costs (1.00: nothing, so free cores give the full speed-up).
    const double cpuOne = ProcessCpuSeconds(Request(800000, false, 1), 5);
    const double cpuAll = ProcessCpuSeconds(Request(800000, false, cores), 5);
    std::printf("CPU time of every thread, 800000 rays: 1 thread %s, %d threads %s: %.2f of one\n",
                bench::TimeText(cpuOne).c_str(), cores, bench::TimeText(cpuAll).c_str(),
                cpuAll / cpuOne);
    const char* tablePath = std::getenv("QUORVANE_BENCH_TABLE");
    if (std::FILE* table = tablePath && *tablePath ? std::fopen(tablePath, "a") : nullptr) {
        std::fprintf(
            table,
            "solar trace on %d cores against 1 (wall, 800000 rays)\t%s\t%s\t%.2f×\t≤ %.3g×\n",
            cores, bench::TimeText(all).c_str(), bench::TimeText(one).c_str(), all / one, 1 / 1.8);
        std::fprintf(
            table,
            "solar trace on %d cores against 1 (CPU of all threads)\t%s\t%s\t%.2f×\t≤ 1.11×\n",
            cores, bench::TimeText(cpuAll).c_str(), bench::TimeText(cpuOne).c_str(),
            cpuAll / cpuOne);
        std::fprintf(table, "default solar trace, every core (wall)\t%s\t%s\t%.2f×\t≤ 1×\n",
                     bench::TimeText(standard).c_str(), bench::TimeText(0.5).c_str(),
                     standard / 0.5);
        std::fclose(table);
    }
}

} // namespace

int main(int argc, char** argv) {
    const int status =
        bench::RunWithFloors(argc, argv,
                             {{"solar trace, 50000 rays, one core", "BM_Trace/50000/0",
                               "BM_TraceFloor/50000/0", 3, 50000, "ray"},
                              {"solar trace, 200000 rays, one core", "BM_Trace/200000/0",
                               "BM_TraceFloor/200000/0", 3, 200000, "ray"},
                              {"solar trace, 800000 rays, one core", "BM_Trace/800000/0",
                               "BM_TraceFloor/800000/0", 3, 800000, "ray"},
                              {"solar trace, segments + slope error, one core", "BM_Trace/200000/1",
                               "BM_TraceFloor/200000/1", 3, 200000, "ray"}});
    if (status == 0)
        MeasureCores();
    return status;
}
