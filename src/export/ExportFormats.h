// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The seven coordinate exports of the main window as one enumeration, so
// the GUI, quorvane-cli and the benchmarks pick a writer the same way.
#include <string>

#include "core/Parabola.h"

namespace quorvane {

enum class ExportFormat { Text, ExcelText, Stream, Tabular, Hpgl, Plotter, Dxf };

inline constexpr ExportFormat kAllExportFormats[] = {
    ExportFormat::Text, ExportFormat::ExcelText, ExportFormat::Stream, ExportFormat::Tabular,
    ExportFormat::Hpgl, ExportFormat::Plotter,   ExportFormat::Dxf};

// What the writers read. Texts are UTF-8, as the boxes and the label show them.
struct ExportSource {
    const PointTable* table = nullptr;
    std::string diameterText;    // txtDiameter
    std::string depthText;       // txtDepth (the f/D in that input mode)
    std::string focalLengthText; // lblFocalLength, the "0.00" form
    std::string reportText;      // Text1
    // The user's decimal separator, for the text and spreadsheet text files.
    // The CAD point, HP-GL/2, plotter and DXF files always write '.'.
    char separator = '.';
};

// Appends the format's bytes to `out`; may raise RuntimeError after
// appending part of them.
void AppendExport(ExportFormat format, const ExportSource& source, std::string& out);

// The whole file as bytes.
std::string ExportBytes(ExportFormat format, const ExportSource& source);

} // namespace quorvane
