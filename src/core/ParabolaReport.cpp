// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ParabolaReport.h"

#include <cmath>
#include <cstring>

#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "core/RuntimeError.h"

namespace quorvane {

std::string ReportHead(const ParabolaModel& m, char separator) {
    std::string head;
    auto headLine = [&](const char* label, double value) {
        head += label;
        head += '\t';
        head += FormatFixed0000(value, separator);
        head += "\r\n";
    };
    headLine("Diameter     ", m.diameter);
    headLine("Depth        ", m.depth);
    headLine("Focal Length ", m.focalLength);
    headLine("Volume       ", m.volume);
    headLine("FLength/Diam ", checked::Div(m.focalLength, m.diameter));
    headLine("Area         ", m.area);
    return head;
}

std::string LinearLengthLine(double length, char separator) {
    if (!std::isfinite(length))
        return std::string();
    return "Linear Diam. \t" + FormatFixed0000(length, separator) + "\r\n";
}

std::string WriteReport(const std::string& first, const std::string& head, const PointTable& table,
                        int columnWidth, char separator, std::string& shownOnFailure) {
    // Every row has the same width: "\r\nx", the x value right-aligned in
    // its column, "  y", the y value likewise, "  ". The rows are written
    // straight into the report, the numbers from their right end.
    const size_t width = static_cast<size_t>(columnWidth);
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
        shownOnFailure.assign(report, first.size(), head.size() + done * rowSize);
        throw;
    }
    return report;
}

} // namespace quorvane
