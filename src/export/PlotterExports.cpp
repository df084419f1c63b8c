#include "export/PlotterExports.h"

#include "core/NumberText.h"
#include "core/RuntimeError.h"
#include "core/TextCodec.h"

namespace quorvane {

namespace {

[[noreturn]] void RaiseMissingRow() {
    throw RuntimeError(errors::kSubscriptOutOfRange, errors::kSubscriptOutOfRangeText);
}

void AppendGeneralPair(std::string& out, const Point& p, char separator) {
    AppendGeneralNumberText(out, p.x, separator);
    out += ',';
    AppendGeneralNumberText(out, p.y, separator);
}

void AppendFixedPair(std::string& out, const Point& p, char separator) {
    out += FormatFixed00(p.x, separator);
    out += ' ';
    out += FormatFixed00(p.y, separator);
}

} // namespace

void AppendHpglFile(std::string& out, const PointTable& table, char separator) {
    out.reserve(out.size() + 48 + table.size() * 42);
    out += "EcE\r\nEc&0B\r\nIN;\r\nSP1;\r\n";
    if (table.size() < 2)
        RaiseMissingRow();
    out += "PA";
    AppendGeneralPair(out, table[0], separator);
    out += ";PD";
    AppendGeneralPair(out, table[1], separator);
    out += "\r\n";
    for (size_t r = 2; r < table.size(); ++r) {
        out += "PD";
        AppendGeneralPair(out, table[r], separator);
        out += "\r\n";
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
    out += Utf8ToWindows1252(focalLengthText);
    out += ";\r\nCI0.2\r\n";
}

} // namespace quorvane
