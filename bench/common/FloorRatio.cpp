// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FloorRatio.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace quorvane::bench {

namespace {

double Seconds(benchmark::TimeUnit unit) {
    switch (unit) {
    case benchmark::kNanosecond:
        return 1e-9;
    case benchmark::kMicrosecond:
        return 1e-6;
    case benchmark::kMillisecond:
        return 1e-3;
    case benchmark::kSecond:
        return 1.0;
    }
    return 1.0;
}

double Median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Shows the runs as usual and keeps every repetition's CPU time per run
// name, and the median aggregate where the run reports only aggregates.
// CPU time (user and system, of the whole process): on a machine shared
// with other work, wall time mostly measures the others.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& r : reports) {
            if (r.error_occurred)
                continue;
            std::string key = r.run_name.function_name;
            if (!r.run_name.args.empty())
                key += "/" + r.run_name.args;
            const double t = r.GetAdjustedCPUTime() * Seconds(r.time_unit);
            if (r.run_type == Run::RT_Iteration)
                runs_[key].push_back(t);
            else if (r.aggregate_name == "median")
                medians_[key] = t;
        }
        ConsoleReporter::ReportRuns(reports);
    }

    // The median CPU time of one run, in seconds; 0 when it did not run.
    double MedianOf(const std::string& key) const {
        auto m = medians_.find(key);
        if (m != medians_.end())
            return m->second;
        auto r = runs_.find(key);
        return r == runs_.end() ? 0 : Median(r->second);
    }

private:
    std::map<std::string, std::vector<double>> runs_;
    std::map<std::string, double> medians_;
};

} // namespace

std::string TimeText(double seconds) {
    struct Scale {
        double factor;
        const char* unit;
    };
    static const Scale kScales[] = {{1, "s"}, {1e-3, "ms"}, {1e-6, "µs"}, {1e-9, "ns"}};
    for (const Scale& s : kScales) {
        if (seconds >= s.factor || s.factor == 1e-9) {
            const double v = seconds / s.factor;
            char buf[48];
            std::snprintf(buf, sizeof buf, v >= 100 ? "%.0f %s" : "%.3g %s", v, s.unit);
            return buf;
        }
    }
    return {};
}

int RunWithFloors(int argc, char** argv, const std::vector<FloorPair>& pairs) {
    std::vector<char*> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    bool interleaveGiven = false;
    for (char* a : args)
        if (std::strncmp(a, "--benchmark_enable_random_interleaving", 38) == 0)
            interleaveGiven = true;
    if (!interleaveGiven)
        args.insert(args.begin() + (args.empty() ? 0 : 1), interleave);
    int n = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data()))
        return 1;
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const char* tablePath = std::getenv("QUORVANE_BENCH_TABLE");
    std::FILE* table = tablePath && *tablePath ? std::fopen(tablePath, "a") : nullptr;
    std::printf("\n%-50s %14s %26s %8s %6s\n", "path against its floor", "project", "floor",
                "ratio", "goal");
    for (const FloorPair& p : pairs) {
        const double project = reporter.MedianOf(p.project);
        const double floor = reporter.MedianOf(p.floor);
        if (project <= 0 || floor <= 0)
            continue; // filtered out or failed
        std::string pt = TimeText(project / p.perItems);
        std::string ft = TimeText(floor / p.perItems);
        if (!p.per.empty()) {
            pt += "/" + p.per;
            ft += "/" + p.per;
        }
        if (p.floorBytes > 0) {
            char speed[48];
            std::snprintf(speed, sizeof speed, " (%.1f B/ns)", p.floorBytes / (floor * 1e9));
            ft += speed;
        }
        char ratio[32], goal[32];
        std::snprintf(ratio, sizeof ratio, "%.2f×", project / floor);
        std::snprintf(goal, sizeof goal, "≤ %.3g×", p.goal);
        std::printf("%-50s %14s %26s %8s %6s\n", p.path.c_str(), pt.c_str(), ft.c_str(), ratio,
                    goal);
        if (table)
            std::fprintf(table, "%s\t%s\t%s\t%s\t%s\t%s\t%s\n", p.path.c_str(), p.floorName.c_str(),
                         pt.c_str(), ft.c_str(), ratio, goal,
                         project / floor <= p.goal ? "met" : "not met");
    }
    if (table)
        std::fclose(table);
    return 0;
}

} // namespace quorvane::bench
