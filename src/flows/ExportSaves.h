// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The saves of the export table's rows (export/ExportFormats.h): each runs
// the save sequence with its row's extension, prompt, default name and
// after-save mode, and writes what the last completed calculation left.
#include "export/ExportFormats.h"
#include "flows/SaveFlow.h"

namespace quorvane {

class MainWindowAccess;

// The save sequence's parameters of a row, for this source.
SaveRequest SaveRequestFor(ExportFormat format, const ExportSource& source);

// What the saves write: the results and the texts of the last completed
// calculation (State()), and the report box as the user may have edited it.
ExportSource CalculatedExportSource(MainWindowAccess& window);

// Runs the whole save of one row (menu item or button handler).
SaveResult SaveExport(MainWindowAccess& window, ExportFormat format);

} // namespace quorvane
