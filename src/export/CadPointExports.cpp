#include "export/CadPointExports.h"

#include <charconv>

#include "core/NumberText.h"
#include "core/TextCodec.h"

namespace quorvane {

void AppendStreamFile(std::string& out, const PointTable& table, char separator) {
    out.reserve(out.size() + 8 + table.size() * 40);
    out += "STREAM\r\n";
    for (const Point& p : table) {
        AppendGeneralNumberText(out, p.x, separator);
        out += ' ';
        AppendGeneralNumberText(out, p.y, separator);
        out += "\r\n";
    }
}

void AppendTabularFile(std::string& out, const PointTable& table, std::string_view diameterText,
                       std::string_view depthText, char separator) {
    out.reserve(out.size() + 64 + table.size() * 46);
    out += "Parabola Diameter ";
    out += Utf8ToWindows1252(diameterText);
    out += " Depth ";
    out += Utf8ToWindows1252(depthText);
    out += "\r\n";
    size_t row = 0;
    for (const Point& p : table) {
        char buf[24];
        auto res = std::to_chars(buf, buf + sizeof buf, ++row);
        out.append(buf, res.ptr);
        out += ' ';
        AppendGeneralNumberText(out, p.x, separator);
        out += ' ';
        AppendGeneralNumberText(out, p.y, separator);
        out += "\r\n";
    }
}

} // namespace quorvane
