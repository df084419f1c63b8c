// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "office/OfficeServices.h"

#include "QtPrinting.h"
#include "office/CalcSpreadsheet.h"

namespace quorvane {

SpreadsheetAutomation& Spreadsheet() {
    if (SpreadsheetAutomation* installed = InstalledSpreadsheet())
        return *installed;
    static CalcSpreadsheet calc;
    return calc;
}

PrinterAccess& Printers() {
    if (PrinterAccess* installed = InstalledPrinters())
        return *installed;
    static QtPrinting desktop;
    return desktop;
}

} // namespace quorvane
