// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Each benchmark program measures, in the same run, the cheapest thing that
// produces the same output as one of the program's paths (its floor), and
// prints the two medians of CPU time and their ratio. The machine is shared,
// so only the ratio of figures taken side by side means much.
#include <string>
#include <utility>
#include <vector>

namespace quorvane::bench {

struct FloorPair {
    FloorPair(std::string path, std::string floorName, std::string project, std::string floor,
              double goal, double perItems = 1, std::string per = {}, double floorBytes = 0)
        : path(std::move(path)), floorName(std::move(floorName)), project(std::move(project)),
          floor(std::move(floor)), goal(goal), perItems(perItems), per(std::move(per)),
          floorBytes(floorBytes) {}

    // A pair whose floor is named in its path text or the program's notes.
    FloorPair(std::string path, std::string project, std::string floor, double goal,
              double perItems = 1, std::string per = {})
        : FloorPair(std::move(path), "named in the benchmark program", std::move(project),
                    std::move(floor), goal, perItems, std::move(per)) {}

    std::string path;      // what is measured, as the table names it
    std::string floorName; // what its floor does, as the table names it
    std::string project;   // benchmark of the program's path: "BM_Name" or "BM_Name/arg"
    std::string floor;     // benchmark of its floor
    double goal;           // the ratio aimed at
    double perItems;       // figures are divided by this many items...
    std::string per;       // ...and shown per this word ("iteration"); empty: per run
    double floorBytes;     // bytes the floor moves a run: its speed is shown beside it
};

// Runs the registered benchmarks with their repetitions interleaved at
// random (the load of the machine falls on a path and its floor alike),
// then prints one line per pair. With QUORVANE_BENCH_TABLE naming a file,
// each pair is also appended there as one tab-separated row "path, floor
// name, project figure, floor figure, ratio, goal, met" (`make bench` prints
// them at the end).
int RunWithFloors(int argc, char** argv, const std::vector<FloorPair>& pairs);

// A figure in seconds as a short text with its unit: "81.3 µs".
std::string TimeText(double seconds);

} // namespace quorvane::bench
