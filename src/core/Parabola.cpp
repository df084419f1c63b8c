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

    std::string report;
    report.reserve(200 + static_cast<size_t>(segmentCount + 3) *
                             static_cast<size_t>(2 * m.columnWidth + 10));
    auto headLine = [&](const char* label, double value) {
        report += label;
        report += '\t';
        report += FormatFixed0000(value, separator);
        report += "\r\n";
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

    // Each row is put together in a small buffer and appended once.
    std::string slow;
    char line[256];
    auto putValue = [&](int& k, double v) {
        char num[32];
        int n = FormatFixed00Chars(v, separator, num);
        const char* text = num;
        if (n < 0) {
            FormatFixed00Into(slow, v, separator);
            text = slow.data();
            n = static_cast<int>(slow.size());
        }
        int blanks = m.columnWidth - n;
        if (blanks < 0)
            RaiseInvalidArgument(); // a value wider than its column
        if (k + blanks + n + 8 > static_cast<int>(sizeof line)) {
            report.append(line, static_cast<size_t>(k));
            k = 0;
            report.append(static_cast<size_t>(blanks), ' ');
            report.append(text, static_cast<size_t>(n));
            return;
        }
        std::memset(line + k, ' ', static_cast<size_t>(blanks));
        k += blanks;
        std::memcpy(line + k, text, static_cast<size_t>(n));
        k += n;
    };
    // `line` holds a row's bytes, never a C string.
    // NOLINTBEGIN(bugprone-not-null-terminated-result)
    try {
        for (const Point& p : table) {
            int k = 0;
            std::memcpy(line, "\r\nx", 3);
            k = 3;
            putValue(k, p.x);
            std::memcpy(line + k, "  y", 3);
            k += 3;
            putValue(k, p.y);
            std::memcpy(line + k, "  ", 2);
            k += 2;
            report.append(line, static_cast<size_t>(k));
        }
        // NOLINTEND(bugprone-not-null-terminated-result)
    } catch (const RuntimeError&) {
        // The report keeps what was built up to the failing row.
        m.resultReport = std::move(report);
        throw;
    }

    double length = 0.0;
    for (size_t i = 1; i < table.size(); ++i) {
        double dx = table[i].x - table[i - 1].x;
        double dy = table[i].y - table[i - 1].y;
        length += std::sqrt(dx * dx + dy * dy);
    }
    m.linearLength = checked::Finite(length);

    std::string first = "Linear Diam. \t" + FormatFixed0000(m.linearLength, separator) + "\r\n";
    report.insert(0, first);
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
