// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Parabola.h"

#include <cmath>
#include <cstring>

#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "core/RuntimeError.h"

namespace quorvane {

namespace {

// Characters of a UTF-8 text (the box texts are counted as the user sees them).
int TextLength(std::string_view text) {
    int n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

} // namespace

void CalculateFocalLength(ParabolaModel& model, double diameter, InputMode mode, double second) {
    model.diameter = diameter;
    if (mode == InputMode::DiameterDepth) {
        model.depth = second;
        model.focalLength =
            checked::Div(checked::Mul(diameter, diameter), checked::Mul(16.0, second));
    } else {
        model.focalRatio = second;
        model.focalLength = checked::Mul(second, diameter);
        model.depth =
            checked::Div(checked::Mul(diameter, diameter), checked::Mul(model.focalLength, 16.0));
    }
}

void CalculatePoints(ParabolaResults& results, int segmentCount, const std::string& diameterText,
                     const std::string& secondText, char separator, CalculateStage& reached) {
    ParabolaModel& m = results.model;
    const double d = m.diameter;
    const double half = d / 2.0;

    m.area = checked::ToSingle(kPi * (half * half));

    m.fit = std::make_shared<PolynomialFit>();
    m.fit->SetDegree(3);
    m.anchorPoints = {Point{-half, m.depth}, Point{0.0, 0.0}, Point{half, m.depth}};
    for (const Point& p : m.anchorPoints)
        m.fit->AddPoint(p.x, p.y);

    float extent = d > m.depth ? checked::ToSingle(d) : checked::ToSingle(m.depth);
    std::string focalText = FormatFixed00(m.focalLength, separator);
    if (auto shown = ParseNumericText(focalText, separator)) {
        float focal = checked::ToSingle(*shown);
        if (focal > extent)
            extent = focal;
    }
    m.plotExtent = extent;
    reached = CalculateStage::PlotExtent;

    m.volume = checked::Finite(kPi * (half * half) * m.depth / 2.0);
    reached = CalculateStage::Volume;

    m.columnWidth =
        std::max(TextLength(TrimBlanks(diameterText)), TextLength(TrimBlanks(secondText))) + 5;

    // The report's head: six lines, behind the first one (the linear length),
    // which comes last but stands first.
    std::string head;
    auto headLine = [&](const char* label, double value) {
        head += label;
        head += '\t';
        head += FormatFixed0000(value, separator);
        head += "\r\n";
    };
    headLine("Diameter     ", d);
    headLine("Depth        ", m.depth);
    headLine("Focal Length ", m.focalLength);
    headLine("Volume       ", m.volume);
    headLine("FLength/Diam ", checked::Div(m.focalLength, d));
    headLine("Area         ", m.area);

    m.xStep =
        checked::ToSingle(checked::Div(m.anchorPoints[2].x - m.anchorPoints[0].x, segmentCount));

    // The running x is accumulated in single precision: the row count near
    // the largest segment counts depends on that drift.
    PointTable& table = results.table;
    table.clear();
    table.shrink_to_fit();
    table.reserve(static_cast<size_t>(segmentCount) + 8);
    results.hasTable = true;
    reached = CalculateStage::Table;
    float x = static_cast<float>(m.anchorPoints[0].x);
    const float bound = static_cast<float>(1.002 * m.anchorPoints[2].x);
    PolynomialFit& fit = *m.fit;
    while (x <= bound) {
        if (table.size() >= static_cast<size_t>(kPointTableRoom))
            throw RuntimeError(errors::kSubscriptOutOfRange, errors::kSubscriptOutOfRangeText);
        double xd = static_cast<double>(x);
        table.push_back(Point{xd, checked::Finite(fit.ValueAt(xd))});
        x = x + m.xStep;
    }

    // The length is summed before the rows are written, so that its line can
    // go first; a length that overflows fails only after the rows, as the
    // rows' own failures come first.
    double length = 0.0;
    for (size_t i = 1; i < table.size(); ++i) {
        double dx = table[i].x - table[i - 1].x;
        double dy = table[i].y - table[i - 1].y;
        length += std::sqrt(dx * dx + dy * dy);
    }
    std::string first;
    if (std::isfinite(length))
        first = "Linear Diam. \t" + FormatFixed0000(length, separator) + "\r\n";

    // Every row has the same width: "\r\nx", the x value right-aligned in
    // its column, "  y", the y value likewise, "  ". The rows are written
    // straight into the report, the numbers from their right end.
    const size_t width = static_cast<size_t>(m.columnWidth);
    const size_t rowSize = 2 * width + 8;
    const size_t rowsAt = first.size() + head.size();
    std::string report(rowsAt + table.size() * rowSize, ' ');
    std::memcpy(report.data(), first.data(), first.size());
    std::memcpy(report.data() + first.size(), head.data(), head.size());
    // Values below `fits` (rounded, with a sign) always fit their column and
    // are written in place; others go through a buffer and are checked.
    double fits = 0;
    if (width >= 13)
        fits = 1e9; // every value the fast form writes
    else if (width >= 5)
        fits = std::pow(10.0, static_cast<double>(width - 4)) - 1;
    std::string slow;
    // Writes `v` right-aligned in the `width` characters that end at `end`.
    auto putValue = [&](char* end, double v) {
        if (std::fabs(v) < fits && FormatFixed00Backward(v, separator, end) >= 0)
            return;
        char buf[32];
        int n = FormatFixed00Backward(v, separator, buf + sizeof buf);
        const char* text = buf + sizeof buf - n;
        if (n < 0) {
            FormatFixed00Into(slow, v, separator);
            text = slow.data();
            n = static_cast<int>(slow.size());
        }
        if (static_cast<size_t>(n) > width)
            RaiseInvalidArgument(); // a value wider than its column
        std::memcpy(end - n, text, static_cast<size_t>(n));
    };
    char* row = report.data() + rowsAt;
    size_t done = 0;
    try {
        // A row's bytes, never a C string.
        // NOLINTBEGIN(bugprone-not-null-terminated-result)
        for (const Point& p : table) {
            std::memcpy(row, "\r\nx", 3);
            std::memcpy(row + 3 + width, "  y", 3);
            std::memcpy(row + 6 + 2 * width, "  ", 2);
            // NOLINTEND(bugprone-not-null-terminated-result)
            putValue(row + 3 + width, p.x);
            putValue(row + 6 + 2 * width, p.y);
            row += rowSize;
            ++done;
        }
    } catch (const RuntimeError&) {
        // The report keeps the head and the rows up to the failing one.
        m.resultReport.assign(report, first.size(), head.size() + done * rowSize);
        throw;
    }

    m.linearLength = checked::Finite(length);
    m.resultReport = std::move(report);
    m.segmentCount = segmentCount;
    reached = CalculateStage::Complete;
}

void CalculateParabola(ParabolaResults& results, double diameter, InputMode mode, double second,
                       int segmentCount, const std::string& diameterText,
                       const std::string& secondText, char separator) {
    CalculateFocalLength(results.model, diameter, mode, second);
    CalculateStage reached = CalculateStage::FocalLength;
    CalculatePoints(results, segmentCount, diameterText, secondText, separator, reached);
}

} // namespace quorvane
