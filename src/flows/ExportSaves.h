// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window's seven coordinate exports, each one row of a table that
// gives its extension, prompt and after-save mode, run
// through the save sequence with the matching writer.
#include <QString>

#include "export/ExportFormats.h"
#include "flows/SaveFlow.h"

namespace quorvane {

class MainWindowAccess;

struct ExportSaveSpec {
    ExportFormat format;
    const char* extension;
    const char* prompt; // nullptr: the composed prompt for the extension
    AfterSave afterSave;
};

const ExportSaveSpec& SaveSpecFor(ExportFormat format);

// The save sequence's parameters, with the default name made from the box texts.
SaveRequest SaveRequestFor(ExportFormat format, const QString& diameterText,
                           const QString& depthText);

// What the writers read from the window at this moment.
ExportSource ExportSourceFrom(MainWindowAccess& window);

// Runs the whole save of one export (menu item or button handler).
SaveResult SaveExport(MainWindowAccess& window, ExportFormat format);

} // namespace quorvane
