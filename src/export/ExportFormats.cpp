#include "export/ExportFormats.h"

#include "export/CadPointExports.h"
#include "export/DxfWriter.h"
#include "export/PlotterExports.h"
#include "export/TextExports.h"

namespace quorvane {

void AppendExport(ExportFormat format, const ExportSource& source, std::string& out) {
    static const PointTable kNoTable;
    const PointTable& table = source.table ? *source.table : kNoTable;
    const char sep = source.separator;
    switch (format) {
    case ExportFormat::Text:
        AppendTextFile(out, source.reportText);
        return;
    case ExportFormat::ExcelText:
        AppendExcelTextFile(out, table, sep);
        return;
    case ExportFormat::Stream:
        AppendStreamFile(out, table, sep);
        return;
    case ExportFormat::Tabular:
        AppendTabularFile(out, table, source.diameterText, source.depthText, sep);
        return;
    case ExportFormat::Hpgl:
        AppendHpglFile(out, table, sep);
        return;
    case ExportFormat::Plotter:
        AppendPlotterFile(out, table, source.focalLengthText, sep);
        return;
    case ExportFormat::Dxf:
        AppendDxfFile(out, table, sep);
        return;
    }
}

std::string ExportBytes(ExportFormat format, const ExportSource& source) {
    std::string out;
    AppendExport(format, source, out);
    return out;
}

} // namespace quorvane
