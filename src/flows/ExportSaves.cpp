// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flows/ExportSaves.h"

#include "flows/MainWindowAccess.h"

namespace quorvane {

SaveRequest SaveRequestFor(ExportFormat format, const ExportSource& source) {
    const ExportRow& row = ExportRowFor(format);
    const QString extension = QString::fromUtf8(row.extension);
    SaveRequest r;
    r.defaultName = QString::fromStdString(row.defaultName(source, row.extension));
    r.extension = extension;
    r.prompt = row.prompt ? QString::fromUtf8(row.prompt) : ComposedPrompt(extension);
    r.afterSave = row.afterSave;
    return r;
}

ExportSource CalculatedExportSource(MainWindowAccess& window) {
    const AppState& state = window.State();
    ExportSource source =
        ExportSourceOf(state.results, state.calculatedTexts, state.calculatedSeparator);
    // The report box is the user's to edit; the text file holds it as it is.
    source.reportText = window.ReportText().toStdString();
    return source;
}

SaveResult SaveExport(MainWindowAccess& window, ExportFormat format) {
    const ExportSource source = CalculatedExportSource(window);
    return RunSaveSequence(window, SaveRequestFor(format, source),
                           [&](std::string& out) { AppendExport(format, source, out); });
}

} // namespace quorvane
