#pragma once
// The dish's figures, the table of segment end points and the result report,
// computed from the diameter, the depth or f/D, and the segment count.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Regression.h"

namespace quorvane {

enum class InputMode { DiameterDepth, DiamfoverD };

struct Point {
    double x = 0; // always a single-precision value widened to double
    double y = 0;
};

// Rows numbered from 1 in the program's texts; stored from index 0 here.
using PointTable = std::vector<Point>;

struct ParabolaModel {
    double Diameter = 0;
    double Depth = 0;
    double FocalRatio = 0;
    double FocalLength = 0;
    float Area = 0;
    double Volume = 0;
    double LinearLength = 0;
    float XStep = 0;
    float PlotExtent = 0;
    std::array<Point, 3> AnchorPoints{};
    int ColumnWidth = 0;
    std::shared_ptr<RegressionObject> Regression;
    int SegmentCount = 0;
    std::string ResultReport;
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

// Step 1: focal length and depth. `second` is the depth (whole number) in
// DiameterDepth mode and the f/D ratio in DiamfoverD mode.
void CalculateFocalLength(ParabolaModel& model, double diameter, InputMode mode, double second);

// Steps 2 to 13: area, fit, volume, report head, table, report rows, linear
// length. `diameterText` and `secondText` are the box texts as they stand
// (they size the report's columns). Failures propagate as RuntimeError;
// fields computed before the failing step keep their new values.
void CalculatePoints(ParabolaResults& results, int segmentCount, const std::string& diameterText,
                     const std::string& secondText, char separator = '.');

// Both stages in one call.
void CalculateParabola(ParabolaResults& results, double diameter, InputMode mode, double second,
                       int segmentCount, const std::string& diameterText,
                       const std::string& secondText, char separator = '.');

// The largest number of rows a table may hold.
inline constexpr int kPointTableRoom = 200000;

} // namespace quorvane
