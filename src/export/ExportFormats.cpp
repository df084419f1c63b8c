// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/ExportFormats.h"

#include "core/NumberText.h"
#include "export/CadPointExports.h"
#include "export/DxfWriter.h"
#include "export/PlotterExports.h"
#include "export/TextExports.h"
#include "settings/InputValuesFile.h"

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

const PointTable& TableOf(const ExportSource& source) {
    static const PointTable kNoTable;
    return source.table ? *source.table : kNoTable;
}

void WriteText(const ExportSource& s, std::string& out) {
    AppendTextFile(out, s.reportText);
}
void WriteExcelText(const ExportSource& s, std::string& out) {
    AppendExcelTextFile(out, TableOf(s), s.separator);
}
void WriteStream(const ExportSource& s, std::string& out) {
    AppendStreamFile(out, TableOf(s), kCadSeparator);
}
void WriteTabular(const ExportSource& s, std::string& out) {
    AppendTabularFile(out, TableOf(s), s.diameterText, s.depthText, kCadSeparator);
}
void WriteHpgl(const ExportSource& s, std::string& out) {
    AppendHpglFile(out, TableOf(s), kCadSeparator);
}
void WritePlotter(const ExportSource& s, std::string& out) {
    AppendPlotterFile(out, TableOf(s), WithCadSeparator(s.focalLengthText, s.separator),
                      kCadSeparator);
}
void WriteDxf(const ExportSource& s, std::string& out) {
    AppendDxfFile(out, TableOf(s), kCadSeparator);
}
void WriteInputValues(const ExportSource& s, std::string& out) {
    out += FormatInputValuesFile(s.diameterText, s.depthText, s.pointsText);
}

std::string InputValuesFileName(const ExportSource& s, std::string_view) {
    return DefaultInputValuesFileName(s.diameterText, s.depthText, s.pointsText);
}

constexpr ExportRow kRows[] = {
    {ExportFormat::Text, "text", ".txt", "Please Enter the Filename (ending with \".txt\")",
     "mnuFileSaveTxtFile", "Save Data to Ascii Text (.txt) File", 1, AfterSave::AskToView,
     ParabolaFileName, WriteText},
    {ExportFormat::ExcelText, "excel-text", ".txt",
     "Please Enter the Excel Text Filename (ending with \".txt\")", "mnuSaveDataToExcelTxtFile",
     "Save Data to Excel (.txt) File", 6, AfterSave::Confirm, ParabolaFileName, WriteExcelText},
    {ExportFormat::Stream, "stream", ".stm",
     "Please Enter the STREAM Filename (ending with \".stm\")", "mnuFileSaveStreamFile",
     "Save Data to ACAD STREAM (.stm) File", 2, AfterSave::ConfirmAndOpen, ParabolaFileName,
     WriteStream},
    {ExportFormat::Tabular, "tabular", "_acad.txt",
     "Please Enter the Filename (ending with \"_acad.txt\")", "mnuFileSaveTabularFile",
     "Save Data to ACAD TABULAR Data (.txt) File", 3, AfterSave::ConfirmAndOpen, ParabolaFileName,
     WriteTabular},
    {ExportFormat::Hpgl, "hpgl", ".hpg", nullptr, "mnuFileSaveHPGL2File",
     "Save Data to HPGL2 (.hpg) File", 7, AfterSave::ConfirmAndOpen, ParabolaFileName, WriteHpgl},
    {ExportFormat::Plotter, "plt", ".plt", nullptr, "mnuFileSaveCorelDrawFile",
     "Save Data to CorelDraw (.plt) File", 4, AfterSave::ConfirmAndOpen, ParabolaFileName,
     WritePlotter},
    {ExportFormat::Dxf, "dxf", ".dxf", nullptr, "mnuFileSaveDXFFile",
     "Save Data to DXF (.dxf) File", 5, AfterSave::ConfirmAndOpen, ParabolaFileName, WriteDxf},
    {ExportFormat::InputValues, "inputs", ".txt", nullptr, "mnuFileSaveInputValues",
     "Save Input Values to Text (.txt) File", 0, AfterSave::Confirm, InputValuesFileName,
     WriteInputValues},
};

} // namespace

std::span<const ExportRow> ExportTable() {
    return kRows;
}

const ExportRow& ExportRowFor(ExportFormat format) {
    for (const ExportRow& row : kRows)
        if (row.id == format)
            return row;
    return kRows[0];
}

const ExportRow* ExportRowNamed(std::string_view commandName) {
    for (const ExportRow& row : kRows)
        if (commandName == row.commandName)
            return &row;
    return nullptr;
}

ExportSource ExportSourceOf(const ParabolaResults& results, const InputTexts& texts,
                            char separator) {
    ExportSource s;
    s.table = &results.table;
    s.diameterText = texts.diameter;
    s.depthText = texts.depth;
    s.pointsText = texts.points;
    s.focalLengthText = FormatFixed00(results.model.focalLength, separator);
    s.reportText = results.model.resultReport;
    s.separator = separator;
    return s;
}

std::string ParabolaFileName(const ExportSource& source, std::string_view extension) {
    std::string name = "Parabola Diameter ";
    name.append(source.diameterText).append(" Depth ").append(source.depthText).append(extension);
    return name;
}

void AppendExport(ExportFormat format, const ExportSource& source, std::string& out) {
    ExportRowFor(format).write(source, out);
}

std::string ExportBytes(ExportFormat format, const ExportSource& source) {
    std::string out;
    AppendExport(format, source, out);
    return out;
}

} // namespace quorvane
