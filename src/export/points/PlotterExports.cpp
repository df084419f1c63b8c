// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlotterExports.h"

#include "LineBuffer.h"
#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "core/TextCodec.h"

namespace quorvane {

namespace {

[[noreturn]] void RaiseMissingRow() {
    throw RuntimeError(errors::kSubscriptOutOfRange, errors::kSubscriptOutOfRangeText);
}

// The "0.00" form into `at` (room for kNumberTextRoom characters) where it is
// short, into `slow` otherwise; returns the text.
std::string_view Fixed00(double value, char separator, char* at, std::string& slow) {
    const int n = FormatFixed00Chars(value, separator, at);
    if (n >= 0)
        return {at, static_cast<size_t>(n)};
    FormatFixed00Into(slow, value, separator);
    return slow;
}

// "x y" in the "0.00" form.
void AppendFixedPair(std::string& out, const Point& p, char separator) {
    char buf[kNumberTextRoom];
    std::string slow;
    out += Fixed00(p.x, separator, buf, slow);
    out += ' ';
    out += Fixed00(p.y, separator, buf, slow);
}

} // namespace

void AppendHpglFile(std::string& out, const PointTable& table, char separator) {
    out.reserve(out.size() + 48 + table.size() * 42);
    out += "EcE\r\nEc&0B\r\nIN;\r\nSP1;\r\n";
    if (table.size() < 2)
        RaiseMissingRow();
    LineBuffer line(out, separator);
    line.Text("PA").General(table[0].x).Char(',').General(table[0].y);
    line.Text(";PD").General(table[1].x).Char(',').General(table[1].y).Text("\r\n");
    line.Flush();
    for (size_t r = 2; r < table.size(); ++r) {
        line.Text("PD").General(table[r].x).Char(',').General(table[r].y).Text("\r\n");
        line.Flush();
    }
    out += "Ec%0A;\r\nEcE\r\n";
}

void AppendPlotterFile(std::string& out, const PointTable& table, std::string_view focalLengthText,
                       char separator) {
    out.reserve(out.size() + 48 + table.size() * 24);
    out += "IN;\r\nSP1;\r\nLT;\r\n";
    if (table.empty())
        RaiseMissingRow();
    out += "PU";
    AppendFixedPair(out, table[0], separator);
    out += ";\r\n";
    for (size_t r = 1; r < table.size(); ++r) {
        out += "PD";
        AppendFixedPair(out, table[r], separator);
        out += ";\r\n";
    }
    out += "PU0 ";
    AppendWindows1252(out, focalLengthText);
    out += ";\r\nCI0.2\r\n";
}

} // namespace quorvane
