// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The dish's figures, the table of segment end points and the result report,
// computed from the diameter, the depth or f/D, and the segment count.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/PolynomialFit.h"

namespace quorvane {

enum class InputMode { DiameterDepth, DiameterFocalRatio };

struct Point {
    double x = 0; // always a single-precision value widened to double
    double y = 0;
};

// Rows numbered from 1 in the program's texts; stored from index 0 here.
using PointTable = std::vector<Point>;

struct ParabolaModel {
    double diameter = 0;
    double depth = 0;
    double focalRatio = 0;
    double focalLength = 0;
    float area = 0;
    double volume = 0;
    double linearLength = 0;
    float xStep = 0;
    float plotExtent = 0;
    std::array<Point, 3> anchorPoints{};
    int columnWidth = 0;
    std::shared_ptr<PolynomialFit> fit;
    int segmentCount = 0;
    std::string resultReport;
};

// Everything one calculation leaves behind. `table` is empty before the
// first calculation.
struct ParabolaResults {
    ParabolaModel model;
    PointTable table;
    bool hasTable = false;
};

// Pi as the program uses it everywhere.
inline constexpr double kPi = 3.14159265358979;

// How far a calculation got. The figures of a stage are set once it is
// reached; those of the stages not reached keep their previous values.
enum class CalculateStage {
    NotStarted,
    FocalLength, // diameter, depth or f/D, focal length
    Segments,    // the segment count is settled; the points come next
    PlotExtent,  // area, fitted curve, anchor points, plot extent
    Volume,      // volume
    Table,       // the table is being filled (hasTable is set)
    Complete,    // report, linear length, segment count
};

// The focal length and the depth. `second` is the depth (whole number) in
// DiameterDepth mode and the f/D ratio in DiameterFocalRatio mode.
void CalculateFocalLength(ParabolaModel& model, double diameter, InputMode mode, double second);

// Area, fit, volume, report head, table, report rows, linear length.
// `diameterText` and `secondText` are the box texts as they stand (they size
// the report's columns). `reached` follows the stages from PlotExtent on.
// Failures propagate as RuntimeError; fields computed before the failing
// step keep their new values.
void CalculatePoints(ParabolaResults& results, int segmentCount, const std::string& diameterText,
                     const std::string& secondText, char separator, CalculateStage& reached);

// Both stages in one call.
void CalculateParabola(ParabolaResults& results, double diameter, InputMode mode, double second,
                       int segmentCount, const std::string& diameterText,
                       const std::string& secondText, char separator);

// The largest number of rows a table may hold.
inline constexpr int kPointTableRoom = 200000;

} // namespace quorvane
