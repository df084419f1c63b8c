// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flows/ExportSaves.h"

#include "flows/MainWindowAccess.h"

namespace quorvane {

namespace {

const ExportSaveSpec kSpecs[] = {
    {ExportFormat::Text, ".txt", "Please Enter the Filename (ending with \".txt\")",
     AfterSave::AskToView},
    {ExportFormat::ExcelText, ".txt", "Please Enter the Excel Text Filename (ending with \".txt\")",
     AfterSave::Confirm},
    {ExportFormat::Stream, ".stm", "Please Enter the STREAM Filename (ending with \".stm\")",
     AfterSave::ConfirmAndOpen},
    {ExportFormat::Tabular, "_acad.txt", "Please Enter the Filename (ending with \"_acad.txt\")",
     AfterSave::ConfirmAndOpen},
    {ExportFormat::Hpgl, ".hpg", nullptr, AfterSave::ConfirmAndOpen},
    {ExportFormat::Plotter, ".plt", nullptr, AfterSave::ConfirmAndOpen},
    {ExportFormat::Dxf, ".dxf", nullptr, AfterSave::ConfirmAndOpen},
};

} // namespace

const ExportSaveSpec& SaveSpecFor(ExportFormat format) {
    for (const auto& s : kSpecs)
        if (s.format == format)
            return s;
    return kSpecs[0];
}

SaveRequest SaveRequestFor(ExportFormat format, const QString& diameterText,
                           const QString& depthText) {
    const ExportSaveSpec& row = SaveSpecFor(format);
    const QString extension = QString::fromUtf8(row.extension);
    SaveRequest r;
    r.defaultName = DefaultFileName(diameterText, depthText, extension);
    r.extension = extension;
    r.prompt = row.prompt ? QString::fromUtf8(row.prompt) : ComposedPrompt(extension);
    r.afterSave = row.afterSave;
    return r;
}

ExportSource ExportSourceFrom(MainWindowAccess& window) {
    ExportSource s;
    s.table = &window.State().results.table;
    s.diameterText = window.DiameterText().toStdString();
    s.depthText = window.DepthText().toStdString();
    s.focalLengthText = window.FocalLengthCaption().toStdString();
    s.reportText = window.ReportText().toStdString();
    s.separator = window.DecimalSeparator();
    return s;
}

SaveResult SaveExport(MainWindowAccess& window, ExportFormat format) {
    const SaveRequest request = SaveRequestFor(format, window.DiameterText(), window.DepthText());
    // The texts are read when the file is written, after the two boxes.
    return RunSaveSequence(window, request, [&](std::string& out) {
        AppendExport(format, ExportSourceFrom(window), out);
    });
}

} // namespace quorvane
