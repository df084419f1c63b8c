// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The spreadsheet application, reached through the few operations the
// program uses on it: create an instance, show it, add a workbook, name its
// active sheet, fill cells one by one, fit columns, quit, and let go of it.
//
// Failures are RuntimeErrors carrying the number and description that the
// error box shows. errors::kCannotCreateObject (429) means that no instance
// can be created at all: the application is not installed.
//
// The office subsystem provides the real implementation (LibreOffice Calc)
// and a scripted one for tests; installing one works like InstallPlatform.
#include <QString>
#include <memory>

namespace quorvane {

class SpreadsheetSheet {
public:
    virtual ~SpreadsheetSheet() = default;
    // The tab's name; the application may refuse a name.
    virtual void SetName(const QString& name) = 0;
    // Rows and columns are numbered from 1 (column 1 is A).
    virtual void SetCellValue(int row, int column, double value) = 0;
    // Widens or narrows the column to its contents.
    virtual void AutoFitColumn(int column) = 0;
};

class SpreadsheetApplication {
public:
    virtual ~SpreadsheetApplication() = default;
    virtual void Quit() = 0;
    virtual void SetVisible(bool visible) = 0;
    // A new workbook without a template; its first sheet becomes the active sheet.
    virtual void AddWorkbook() = 0;
    // The active sheet of the active workbook; valid while the instance lives.
    virtual SpreadsheetSheet& ActiveSheet() = 0;
    // Lets go of the instance. A visible instance keeps running for the user
    // with its unsaved workbooks; a hidden one goes away with them. A second
    // call does nothing.
    virtual void Release() = 0;
};

class SpreadsheetAutomation {
public:
    virtual ~SpreadsheetAutomation() = default;
    // An instance created by its programmatic identifier ("Excel.Application").
    virtual std::unique_ptr<SpreadsheetApplication> CreateObject(const QString& programmaticId) = 0;
    // A fresh, still hidden instance of the application's own class.
    virtual std::unique_ptr<SpreadsheetApplication> NewApplication() = 0;
    // The pause the transfer makes between steps.
    virtual void Sleep(int milliseconds) = 0;
};

namespace detail {
inline SpreadsheetAutomation*& InstalledSpreadsheet() {
    static SpreadsheetAutomation* installed = nullptr;
    return installed;
}
} // namespace detail

// Installs `s` (not owned; nullptr returns to the real application) and
// returns the previous one.
inline SpreadsheetAutomation* InstallSpreadsheet(SpreadsheetAutomation* s) {
    SpreadsheetAutomation* previous = detail::InstalledSpreadsheet();
    detail::InstalledSpreadsheet() = s;
    return previous;
}
// The installed spreadsheet automation, or nullptr when none is installed.
inline SpreadsheetAutomation* InstalledSpreadsheet() {
    return detail::InstalledSpreadsheet();
}

} // namespace quorvane
