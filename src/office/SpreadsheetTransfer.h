// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Open Data in Microsoft Excel": the computed points go to the spreadsheet
// application, into a new workbook whose active sheet is named after the
// dish, x in column A and y in column B, row i holding table row i. The
// workbook is left open and unsaved for the user.
#include <QString>

namespace quorvane {

class MainWindowAccess;

// Whether the spreadsheet application can be started (and shut down again).
// Not installed: false, silently. Any other failure: the error box, false.
bool ExcelInstalled();

// The menu command. Without the application it shows the "Excel Not
// Installed" box and ends; a failure on the way goes to the error box and
// leaves what was done so far in the application.
void LoadDataIntoExcel(MainWindowAccess& window);

// "Parabola Diameter 48 Depth 12": the box texts as they stand, untrimmed,
// cut to the 31 characters a sheet name may have (a 1000 mm dish 156 deep
// would make 32), so that the points always reach the sheet.
QString SheetNameFor(const QString& diameterText, const QString& depthText);

inline constexpr const char* kExcelNotInstalledTitle = "Excel Not Installed";
inline constexpr const char* kExcelNotInstalledText =
    "Excel is not installed on this computer.\r\n\r\n"
    "This function will not work without a valid Microsoft Excel Installation.";

} // namespace quorvane
