// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CadPointExports.h"

#include <charconv>

#include "LineBuffer.h"
#include "core/TextCodec.h"

namespace quorvane {

void AppendStreamFile(std::string& out, const PointTable& table, char separator) {
    out.reserve(out.size() + 8 + table.size() * 40);
    out += "STREAM\r\n";
    LineBuffer line(out, separator);
    for (const Point& p : table) {
        line.General(p.x).Char(' ').General(p.y).Text("\r\n");
        line.Flush();
    }
}

void AppendTabularFile(std::string& out, const PointTable& table, std::string_view diameterText,
                       std::string_view depthText, char separator) {
    out.reserve(out.size() + 64 + table.size() * 46);
    out += "Parabola Diameter ";
    AppendWindows1252(out, diameterText);
    out += " Depth ";
    AppendWindows1252(out, depthText);
    out += "\r\n";
    LineBuffer line(out, separator);
    size_t number = 0;
    for (const Point& p : table) {
        char buf[24];
        auto res = std::to_chars(buf, buf + sizeof buf, ++number);
        line.Text({buf, static_cast<size_t>(res.ptr - buf)}).Char(' ');
        line.General(p.x).Char(' ').General(p.y).Text("\r\n");
        line.Flush();
    }
}

} // namespace quorvane
