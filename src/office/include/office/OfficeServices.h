// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The spreadsheet application and the printers the office commands use:
// the installed ones (tests install scripted ones), otherwise the desktop's.
#include "platform/Printing.h"
#include "platform/Spreadsheet.h"

namespace quorvane {

SpreadsheetAutomation& Spreadsheet();
PrinterAccess& Printers();

} // namespace quorvane
