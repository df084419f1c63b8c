// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/ExportFormats.h"

#include "export/CadPointExports.h"
#include "export/DxfWriter.h"
#include "export/PlotterExports.h"
#include "export/TextExports.h"

namespace quorvane {

namespace {

// CAD programs and plotters read a comma as the end of a number: their files
// always use the point, whatever the user's separator.
constexpr char kCadSeparator = '.';

// The focal length label's "0.00" text with the point.
std::string WithCadSeparator(std::string text, char separator) {
    if (separator != kCadSeparator)
        for (char& c : text)
            if (c == separator)
                c = kCadSeparator;
    return text;
}

} // namespace

void AppendExport(ExportFormat format, const ExportSource& source, std::string& out) {
    static const PointTable kNoTable;
    const PointTable& table = source.table ? *source.table : kNoTable;
    const char sep = source.separator;
    const char cad = kCadSeparator;
    switch (format) {
    case ExportFormat::Text:
        AppendTextFile(out, source.reportText);
        return;
    case ExportFormat::ExcelText:
        AppendExcelTextFile(out, table, sep);
        return;
    case ExportFormat::Stream:
        AppendStreamFile(out, table, cad);
        return;
    case ExportFormat::Tabular:
        AppendTabularFile(out, table, source.diameterText, source.depthText, cad);
        return;
    case ExportFormat::Hpgl:
        AppendHpglFile(out, table, cad);
        return;
    case ExportFormat::Plotter:
        AppendPlotterFile(out, table, WithCadSeparator(source.focalLengthText, sep), cad);
        return;
    case ExportFormat::Dxf:
        AppendDxfFile(out, table, cad);
        return;
    }
}

std::string ExportBytes(ExportFormat format, const ExportSource& source) {
    std::string out;
    AppendExport(format, source, out);
    return out;
}

} // namespace quorvane
