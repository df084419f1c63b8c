// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Parabola.h"

#include <cmath>

#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "core/ParabolaReport.h"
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

namespace {

// Area, the fitted curve through the rim and the vertex, the plot's extent
// and the volume, in that order.
void CalculateShape(ParabolaModel& m, char separator, CalculateStage& reached) {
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
}

// The segment end points from rim to rim on the fitted curve. This and
// SegmentsLength stay out of line: inlined into CalculatePoints, GCC keeps
// their running values on the stack and the calculation takes a fifth
// longer (bench_core, 2000 segments).
[[gnu::noinline]] void FillTable(ParabolaResults& results, int segmentCount,
                                 CalculateStage& reached) {
    ParabolaModel& m = results.model;
    m.xStep =
        checked::ToSingle(checked::Div(m.anchorPoints[2].x - m.anchorPoints[0].x, segmentCount));

    // The running x is accumulated in single precision: the row count near
    // the largest segment counts depends on that drift.
    PointTable& table = results.table;
    // The room of the last calculation is reused unless it is far too large.
    const size_t room = static_cast<size_t>(segmentCount) + 8;
    if (table.capacity() / 4 > room)
        PointTable().swap(table);
    table.clear();
    table.reserve(room);
    results.hasTable = true;
    reached = CalculateStage::Table;
    float x = static_cast<float>(m.anchorPoints[0].x);
    const float bound = static_cast<float>(1.002 * m.anchorPoints[2].x);
    PolynomialFit& fit = *m.fit;
    int degree = 0;
    const double* solved = fit.SolvedCoefficients(degree);
    if (!solved || degree != 2) {
        while (x <= bound) {
            if (table.size() >= static_cast<size_t>(kPointTableRoom))
                throw RuntimeError(errors::kSubscriptOutOfRange, errors::kSubscriptOutOfRangeText);
            double xd = static_cast<double>(x);
            table.push_back(Point{xd, checked::Finite(fit.ValueAt(xd))});
            x = x + m.xStep;
        }
        return;
    }
    // Three anchor points: the fit is a quadratic, evaluated here as ValueAt
    // does it (the same operations in the same order, so the same bits).
    const double c0 = solved[0], c1 = solved[1], c2 = solved[2];
    const float step = m.xStep;
    while (x <= bound) {
        if (table.size() >= static_cast<size_t>(kPointTableRoom))
            throw RuntimeError(errors::kSubscriptOutOfRange, errors::kSubscriptOutOfRangeText);
        const double xd = static_cast<double>(x);
        double sum = 0.0;
        sum += c0 * 1.0;
        double power = 1.0 * xd;
        sum += c1 * power;
        power *= xd;
        sum += c2 * power;
        table.push_back(Point{xd, checked::Finite(sum)});
        x = x + step;
    }
}

// The sum of the straight segments between consecutive points.
[[gnu::noinline]] double SegmentsLength(const PointTable& table) {
    double length = 0.0;
    for (size_t i = 1; i < table.size(); ++i) {
        double dx = table[i].x - table[i - 1].x;
        double dy = table[i].y - table[i - 1].y;
        length += std::sqrt(dx * dx + dy * dy);
    }
    return length;
}

} // namespace

void CalculatePoints(ParabolaResults& results, int segmentCount, const std::string& diameterText,
                     const std::string& secondText, char separator, CalculateStage& reached) {
    ParabolaModel& m = results.model;
    CalculateShape(m, separator, reached);
    m.columnWidth =
        std::max(TextLength(TrimBlanks(diameterText)), TextLength(TrimBlanks(secondText))) + 5;
    const std::string head = ReportHead(m, separator);
    FillTable(results, segmentCount, reached);

    // The length is summed before the rows are written, so that its line can
    // go first; a length that overflows fails only after the rows, as the
    // rows' own failures come first.
    const double length = SegmentsLength(results.table);
    std::string report = WriteReport(LinearLengthLine(length, separator), head, results.table,
                                     m.columnWidth, separator, m.resultReport);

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
